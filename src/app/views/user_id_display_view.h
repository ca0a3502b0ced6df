#pragma once
// Shows the player's point-service user id followed by "00000" once, when
// the view starts (the id the support desk asks for).
#include "kit/scene/component.h"
#include "pointsystem/ingame/flow/i_user_controller.h"

namespace kit {
class UiText;
}

namespace zorbel {

class UserIdDisplayView : public kit::Component {
 public:
  static constexpr const char* AddStr = "00000";
  // The controller must outlive the view; the text is the view's own.
  UserIdDisplayView(const IUserController& user, kit::UiText* text) : _user(user), userIdText(text) {}
  void Start() override;

 private:
  const IUserController& _user;
  kit::UiText* userIdText;
};

}  // namespace zorbel
