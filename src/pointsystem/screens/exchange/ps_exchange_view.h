/*
 * One component serves two interfaces: the presenter fills it through IPsExchangeView, and
 * IGuidelineTrigger exposes the campaign button alone. Awake must run before taps reach the
 * streams, and Show supplies the data those taps use.
 */
#pragma once
// The exchange screen: the balance, the three platform panels, the count
// popup, and the gift-code, point-history, campaign and back buttons.
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/exchange/i_ps_exchange_view.h"
#include "pointsystem/screens/exchange/platform_content.h"
#include "pointsystem/screens/exchange/select_exchange_count_popup.h"

namespace zorbel::screens {

class PsExchangeView : public kit::Component, public IPsExchangeView, public IGuidelineTrigger {
 public:
  // Widgets held as plain pointers; Awake and Show skip those that are null.
  struct Parts {
    kit::UiText* currentPointText = nullptr;
    PlatformContent* amazonContent = nullptr;
    PlatformContent* rakutenContent = nullptr;
    PlatformContent* paypayContent = nullptr;
    kit::Button* giftCodeButton = nullptr;
    kit::Button* pointHistoryButton = nullptr;
    kit::Button* backButton = nullptr;
    kit::Button* aboutCampaignButton = nullptr;
    SelectExchangeCountPopup* selectExchangeCountPopup = nullptr;
  };
  explicit PsExchangeView(Parts parts) : _parts(parts) {}
  void Awake() override;

  const kit::Observable<kit::Unit>& OnBack() const override { return _onBack; }
  const kit::Observable<kit::Unit>& OnGiftCode() const override { return _onGiftCode; }
  // Belongs to neither interface, so a listener needs this class itself.
  const kit::Observable<kit::Unit>& OnPointHistory() const { return _onPointHistory; }
  const kit::Observable<std::pair<int, int>>& OnExchange() const override { return _onExchange; }
  const kit::Observable<kit::Unit>& OnGuideline() const override { return _onGuideline; }
  // [Amazon, Rakuten, PayPay] and the balance.
  void Show(const std::vector<ExchangeInfoDto>& dto, int currentPoint) override;
  int CurrentPoint() const { return _currentPoint; }

 private:
  Parts _parts;
  // The balance from the last Show, 0 before the first; the count popup uses it to limit the
  // count.
  int _currentPoint = 0;
  kit::Subject<kit::Unit> _onBack, _onGiftCode, _onPointHistory, _onGuideline;
  // Carries the item id and the total points: 3 units of 500 arrive as 1500.
  kit::Subject<std::pair<int, int>> _onExchange;
  // Declared after the subjects, so it is destroyed before them, while the targets of its
  // callbacks still exist.
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
