#pragma once
// The point-gain popup: on every new balance above the last one seen (the
// first comparison is with the balance when the view starts) it shows the
// new balance as "<balance>pt" in its popup; a gain made while its canvas is
// switched off (the slot's prize, announced by the slot) is only remembered.
#include <memory>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class BasePopupView;
class IUserController;
class PointGetCheckPresenter;
class UserDataPresenter;

class PointGetPopupCheckView : public kit::Component {
 public:
  // `user` and `userData` must outlive the view; `popup` and `text` are in its tree.
  PointGetPopupCheckView(const IUserController& user, const UserDataPresenter& userData, BasePopupView* popup,
                         kit::UiText* text);
  ~PointGetPopupCheckView() override;

  void Start() override;
  void OnDestroy() override;

 private:
  const IUserController& _user;
  const UserDataPresenter& _userData;
  BasePopupView* _popup;
  kit::UiText* _text;
  std::unique_ptr<PointGetCheckPresenter> _check;
  kit::Subscription _subscription;
};

}  // namespace zorbel
