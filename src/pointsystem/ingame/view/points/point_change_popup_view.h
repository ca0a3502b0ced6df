#pragma once
// The exchange popup: the player's balance, the three brand buttons and the
// popup's own error popup. The header drops in 0.6 s after the popup opens
// and the close button grows in after 0.8 s; both leave over 0.2 s when it
// closes. The brand buttons can be tapped only while the balance is at least
// 100 (checked when the popup is made and every time it opens).
//
// Each answer to an exchange's availability replays the popup's show
// animation; a refusal while the player has 100 points or more also opens
// the error popup. The PayPay button's frame is hidden when the settings
// sheet asks for it.
//
// Header positions are anchored y in canvas units from the popup's centre,
// y down (negative is higher). Animations count real time.
#include <vector>

#include "kit/stream/subscription.h"
#include "pointsystem/ingame/exchange/exchange_info_presenter.h"
#include "pointsystem/ingame/flow/i_user_controller.h"
#include "pointsystem/ingame/core/user_data_presenter.h"
#include "ui/base_popup_view.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel {

class ConfigManager;
class ExchangePointView;

struct PointChangePopupDeps {
  const IUserController& user;
  const UserDataPresenter& userData;
  const ExchangeInfoPresenter& exchangeInfo;
  const ConfigManager& config;
  ExchangePointView* exchangePoint = nullptr;  // stops a pending exchange on close
};

class PointChangePopupView : public BasePopupView {
 public:
  static constexpr float kHeaderShownY = -661;
  static constexpr float kHeaderHiddenY = -1000;
  static constexpr float kHeaderDelay = 0.6f;
  static constexpr float kCloseButtonDelay = 0.8f;
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kLeaveSeconds = 0.2f;
  static constexpr float kCloseSeconds = 0.3f;

  // Parts of the popup, set by the scene's builder; all belong to its tree.
  kit::GameObject* header = nullptr;
  kit::GameObject* closeButton = nullptr;
  std::vector<kit::Button*> exchangeButtons;
  kit::UiText* faceValueText = nullptr;
  kit::UiText* balanceText = nullptr;
  BasePopupView* errorPopup = nullptr;
  kit::GameObject* payPayFrame = nullptr;

  // Everything in `deps` must outlive the popup.
  explicit PointChangePopupView(const PointChangePopupDeps& deps) : _deps(deps) {}

  void Init() override;
  void Show() override;
  void Close();

  bool ExchangeButtonsEnabled() const { return _buttonsEnabled; }

 private:
  void OnEnableExchange(bool enable);
  void UpdateExchangeButtons();
  void ShowBalance(int point);

  PointChangePopupDeps _deps;
  kit::SubscriptionBag _subscriptions;
  bool _buttonsEnabled = false;
};

}  // namespace zorbel
