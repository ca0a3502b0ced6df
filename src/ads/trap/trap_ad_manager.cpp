#include "ads/trap/trap_ad_manager.h"

#include "kit/log/log.h"
#include "kit/routine/awaitables.h"

namespace zorbel {
namespace {

kit::Routine CreateAfter(double seconds, TrapAdManager& manager) {
  co_await kit::WaitRealSeconds(seconds);
  manager.Create();
}

}  // namespace

bool TrapAdManager::ShowTrapWithCheck() {
  ++_callCount;
  if (_callCount < _trapStatus.FirstCount) return false;
  if (!HasOverCount()) return false;
  StartRoutine(CreateAfter(_trapStatus.Delay, *this));
  _willShow = true;
  return true;
}

bool TrapAdManager::HasOverCount() const {
  if (_callCount == _trapStatus.FirstCount) return true;
  if (_trapStatus.Interval <= 0) return false;
  return (_callCount - _trapStatus.FirstCount) % _trapStatus.Interval == 0;
}

void TrapAdManager::Create() {
  _willShow = false;
  if (_view) return;  // one trap at a time: the one on screen stands for this one
  TrapAdView* view = _template ? _template() : nullptr;
  if (!view) {
    kit::log::Warning("ads: no trap canvas in this scene; the trap is skipped");
    return;
  }
  _view = view;
  ++_shownCount;
  _viewSubscriptions += view->OnShowed().Subscribe([this](const kit::Unit&) { Show(); });
  _viewSubscriptions += view->OnClosed().Subscribe([this](const kit::Unit&) { Close(); });
}

void TrapAdManager::Close() {
  _view = nullptr;
  _viewSubscriptions.Clear();
  _onClosed.OnNext({});
}

}  // namespace zorbel
