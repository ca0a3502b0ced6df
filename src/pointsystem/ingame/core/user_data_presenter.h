#pragma once
// The player's balance as the server last reported it, and the end of each registration.
#include "kit/stream/subject.h"

namespace zorbel {

class UserDataPresenter {
 public:
  void ChangedPoint(int point) { _changedPoint.OnNext(point); }
  void CompleteInitialize() { _initUser.OnNext({}); }
  // Every registration publishes the balance, also when it did not change.
  const kit::Observable<int>& ObservableChangedPoint() const { return _changedPoint; }
  const kit::Observable<kit::Unit>& ObservableInitUser() const { return _initUser; }

 private:
  kit::Subject<int> _changedPoint;
  kit::Subject<kit::Unit> _initUser;
};

}  // namespace zorbel
