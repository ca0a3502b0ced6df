#pragma once
// A popup with a title and a message; a tap on the background hides it.
// Hiding clears both texts and gives the box back the size it had at
// initialisation.
#include "kit/math/vec.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/popup_base.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class IGenericPopup {
 public:
  virtual ~IGenericPopup() = default;
  virtual void Show(const std::string& title, const std::string& message) = 0;
  virtual void Show(const std::string& title, const std::string& message, kit::Vec2 size) = 0;
};

class GenericPopup : public PopupBase, public IGenericPopup {
 public:
  struct Parts {
    kit::UiText* title = nullptr;
    kit::UiText* message = nullptr;
    kit::Button* backgroundButton = nullptr;
    kit::GameObject* popupBgRect = nullptr;
  };
  explicit GenericPopup(Parts parts) : _parts(parts) {}

  void Initialize() override;
  using PopupBase::Show;
  void Show(const std::string& title, const std::string& message) override;
  void Show(const std::string& title, const std::string& message, kit::Vec2 size) override;
  void Hide() override;

  kit::Vec2 DefaultSize() const { return _defaultSize; }

 private:
  Parts _parts;
  kit::Vec2 _defaultSize{};
  kit::Subscription _backgroundSubscription;
};

}  // namespace zorbel::screens
