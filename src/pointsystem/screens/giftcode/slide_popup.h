#pragma once
// A how-to guide of pages: next and back step through them, close hides.
// Only the current page is shown; next is shown unless on the last page,
// back when on the last page or past the first.
#include <vector>

#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/popup_base.h"

namespace kit {
class Button;
class GameObject;
}  // namespace kit

namespace zorbel::screens {

class SlidePopup : public PopupBase {
 public:
  struct Parts {
    kit::Button* nextButton = nullptr;
    kit::Button* backButton = nullptr;
    kit::Button* closeButton = nullptr;
    std::vector<kit::GameObject*> images;
  };
  explicit SlidePopup(Parts parts) : _parts(std::move(parts)) {}

  void Initialize() override;
  void Show() override;
  void Hide() override;
  void Progress();
  void Back();
  void Close() { Hide(); }
  int CurrentIndex() const { return _currentIndex; }

 private:
  void UpdatePage();
  void CentreButtons();

  Parts _parts;
  int _currentIndex = 0;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
