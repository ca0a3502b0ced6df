#pragma once
// The component of a trap canvas: it reports that it is on screen when it
// starts, and its close control reports the close and removes the canvas.
#include "kit/scene/component.h"
#include "kit/stream/subject.h"

namespace zorbel {

class TrapAdView : public kit::Component {
 public:
  void Start() override { _onShowed.OnNext({}); }
  // The close control.
  void Close();
  // Gone with its scene without a close: reported as closed all the same.
  void OnDestroy() override;

  const kit::Observable<kit::Unit>& OnShowed() const { return _onShowed; }
  const kit::Observable<kit::Unit>& OnClosed() const { return _onClosed; }

 private:
  kit::Subject<kit::Unit> _onShowed, _onClosed;
  bool _closed = false;
};

}  // namespace zorbel
