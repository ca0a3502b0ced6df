#include "ads/trap/trap_ad_view.h"

#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {

void TrapAdView::Close() {
  if (_closed) return;  // a second tap before the canvas is gone
  _closed = true;
  _onClosed.OnNext({});
  kit::SceneManager::Main().Destroy(&gameObject());
}

void TrapAdView::OnDestroy() {
  if (_closed) return;
  _closed = true;
  _onClosed.OnNext({});
}

}  // namespace zorbel
