/*
 * At its start the component gives a presenter the balance of that moment as the baseline and
 * listens to it for lost claims. Each one fills whichever texts exist, and only then is the popup
 * shown, so it does not open with old values.
 */
#include "pointsystem/ingame/view/point_get_failed_popup.h"

#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/i_user_controller.h"
#include "pointsystem/ingame/point/point_get_failed_check_presenter.h"
#include "ui/base_popup_view.h"

namespace zorbel {

PointGetFailedPopup::PointGetFailedPopup(Services services, Parts parts) : _services(services), _parts(parts) {}

// Defined here because unique_ptr needs the presenter's full type to delete it, and the header
// only declares it.
PointGetFailedPopup::~PointGetFailedPopup() = default;

void PointGetFailedPopup::Start() {
  _check = std::make_unique<PointGetFailedCheckPresenter>(_services.userData, _services.claims, _services.clock,
                                                          _services.user.GetUserPoint());
  _subscription = _check->ObservableLostClaim().Subscribe([this](const LostClaim& claim) {
    if (_parts.numberText) _parts.numberText->text = claim.NumberText;
    if (_parts.idText) _parts.idText->text = claim.IdText;
    if (_parts.timeText) _parts.timeText->text = claim.TimeText;
    if (_parts.popup) _parts.popup->Show();
  });
}

// The subscription ends before the presenter it listens to is freed.
void PointGetFailedPopup::OnDestroy() {
  _subscription.Dispose();
  _check.reset();
}

}  // namespace zorbel
