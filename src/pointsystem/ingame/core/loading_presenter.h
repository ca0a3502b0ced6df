#pragma once
// Start and end of every point-service request: the loading popup shows in between.
#include "kit/stream/subject.h"

namespace zorbel {

class LoadingPresenter {
 public:
  void LoadStart() { _loadStart.OnNext({}); }
  void Complete() { _complete.OnNext({}); }
  const kit::Observable<kit::Unit>& ObservableLoadStart() const { return _loadStart; }
  const kit::Observable<kit::Unit>& ObservableComplete() const { return _complete; }

 private:
  kit::Subject<kit::Unit> _loadStart;
  kit::Subject<kit::Unit> _complete;
};

}  // namespace zorbel
