#include "pointsystem/ingame/view/point_get_popup_check_view.h"

#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/i_user_controller.h"
#include "pointsystem/ingame/point/point_get_check_presenter.h"
#include "ui/base_popup_view.h"

namespace zorbel {
namespace {

// False while the popup's canvas is switched off: a screen over the game
// (the slot) has its own word for the gain, announced there already.
bool CanvasShown(kit::GameObject& object) {
  kit::GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  const auto* canvas = root->GetComponent<kit::Canvas>();
  return !canvas || canvas->enabled;
}

}  // namespace

PointGetPopupCheckView::PointGetPopupCheckView(const IUserController& user, const UserDataPresenter& userData,
                                               BasePopupView* popup, kit::UiText* text)
    : _user(user), _userData(userData), _popup(popup), _text(text) {}

// Kept out of the header, where the presenter's type is incomplete and unique_ptr could not delete
// it.
PointGetPopupCheckView::~PointGetPopupCheckView() = default;

void PointGetPopupCheckView::Start() {
  _check = std::make_unique<PointGetCheckPresenter>(_userData, _user.GetUserPoint());
  _subscription = _check->ObservablePointGained().Subscribe([this](const int& balance) {
    if (!CanvasShown(gameObject())) return;
    if (_text) _text->text = PointGetCheckPresenter::GainText(balance);
    if (_popup) _popup->Show();
  });
}

void PointGetPopupCheckView::OnDestroy() {
  _subscription.Dispose();
  _check.reset();
}

}  // namespace zorbel
