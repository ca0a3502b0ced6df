#pragma once
// The balance on the game screen: the last balance the server reported in
// decimal followed by a suffix ("pt"), set when the view starts and on every
// new balance.
#include <string>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class IUserController;
class UserDataPresenter;

class PointDisplayView : public kit::Component {
 public:
  // Both must outlive the view; `text` is in its tree.
  PointDisplayView(const IUserController& user, const UserDataPresenter& userData, kit::UiText* text,
                   std::string suffix = "pt")
      : _user(user), _userData(userData), _text(text), _suffix(std::move(suffix)) {}

  void Start() override;

 private:
  void SetPoint(int point);

  const IUserController& _user;
  const UserDataPresenter& _userData;
  kit::UiText* _text;
  std::string _suffix;
  kit::Subscription _subscription;
};

}  // namespace zorbel
