#pragma once
// The lost-claim popup: a claim the server accepted followed by a balance
// refresh that left the balance as it was. Shows the claimed mission's
// "No." and "ID:" texts and the time of the claim ("yyyy/MM/dd HH:mm").
// The first comparison is with the balance when the view starts.
#include <memory>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class BasePopupView;
class ILocalClock;
class IUserController;
class MissionCompletePresenter;
class PointGetFailedCheckPresenter;
class UserDataPresenter;

class PointGetFailedPopup : public kit::Component {
 public:
  struct Services {
    const IUserController& user;
    const UserDataPresenter& userData;
    const MissionCompletePresenter& claims;
    const ILocalClock& clock;
  };
  // The popup's parts, in its tree; any text may be null.
  struct Parts {
    BasePopupView* popup = nullptr;
    kit::UiText* numberText = nullptr;
    kit::UiText* idText = nullptr;
    kit::UiText* timeText = nullptr;
  };

  // Everything in `services` must outlive the view.
  PointGetFailedPopup(Services services, Parts parts);
  ~PointGetFailedPopup() override;

  void Start() override;
  void OnDestroy() override;

 private:
  Services _services;
  Parts _parts;
  std::unique_ptr<PointGetFailedCheckPresenter> _check;
  kit::Subscription _subscription;
};

}  // namespace zorbel
