/*
 * Switches the covering canvas and the turning icon together. Calls are not counted: one Hide ends
 * the indicator however often Show ran before.
 */
#include "pointsystem/screens/common/loading_screen.h"

#include "kit/scene/game_object.h"

namespace zorbel::screens {

void LoadingScreen::Show() {
  if (_parentCanvas) _parentCanvas->SetActive(true);
  if (_loadingIcon) _loadingIcon->Play();
}

void LoadingScreen::Hide() {
  if (_parentCanvas) _parentCanvas->SetActive(false);
  if (_loadingIcon) _loadingIcon->Stop();
}

bool LoadingScreen::IsShown() const { return _parentCanvas && _parentCanvas->ActiveSelf(); }

}  // namespace zorbel::screens
