#pragma once
// The launch scene's consent launcher: when it wakes it runs the start-up
// consent sequence of the run's consent and publishes OnLaunched when it
// has completed.
#include "kit/scene/component.h"
#include "kit/stream/subject.h"

namespace zorbel {

class ConsentRuntime;

class AppLauncher : public kit::Component {
 public:
  explicit AppLauncher(ConsentRuntime& consent) : _consent(consent) {}
  void Awake() override;
  const kit::Observable<kit::Unit>& OnLaunched() const { return _onLaunched; }
  bool IsLaunched() const { return _launched; }

 private:
  void OnInitialized();
  ConsentRuntime& _consent;
  kit::Subject<kit::Unit> _onLaunched;
  bool _launched = false;
};

}  // namespace zorbel
