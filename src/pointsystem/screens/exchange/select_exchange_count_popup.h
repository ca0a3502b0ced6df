#pragma once
// Chooses how many gift units to take: plus and minus within what the
// balance pays for (at most 10), then exchange emits (item id, count x face
// value) when the count is above 0; the popup hides in every case. While the
// count is 0 the exchange button looks disabled and takes no tap, and the
// hint says what to do (or that the balance does not pay for one unit); a
// plus that cannot add says why.
#include <string>
#include <utility>

#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/popup_base.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class SelectExchangeCountPopup : public PopupBase {
 public:
  static constexpr int kMaxCount = 10;
  struct Parts {
    kit::Button* exChangeButton = nullptr;
    kit::Button* closeButton = nullptr;
    kit::Button* plusButton = nullptr;
    kit::Button* minusButton = nullptr;
    kit::UiText* desc = nullptr;
    kit::UiText* count = nullptr;
    kit::UiText* hint = nullptr;  // optional
  };
  explicit SelectExchangeCountPopup(Parts parts) : _parts(parts) {}

  void Initialize() override;
  using PopupBase::Show;
  void Show(int exchangeInfoId, const std::string& name, int faceValue, int currentPoint);
  void Plus();
  void Minus();
  void Exchange();
  int Count() const;
  const kit::Observable<std::pair<int, int>>& OnExchange() const { return _onExchange; }

  // The count after one plus.
  static int PlusCount(int count, int currentPoint, int faceValue);
  // The hint under the count: why a plus could not add, or what to do at 0.
  static std::string HintText(int count, int currentPoint, int faceValue, bool plusRefused);

 private:
  void SetCount(int count, bool plusRefused = false);

  Parts _parts;
  int _exchangeInfoId = 0;
  int _currentPoint = 0;
  int _faceValue = 0;
  kit::Subject<std::pair<int, int>> _onExchange;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
