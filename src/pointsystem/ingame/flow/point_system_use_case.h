#pragma once
// The common shape of a point-service use case: publish the loading start,
// send, and wait (one check per frame) until the client calls back or the
// token is cancelled. The client never calls back on a failure; a re-send
// through its Retry that succeeds calls back late, and the use case's work
// then still runs. Callbacks that arrive after the use case is gone do nothing.
#include <functional>
#include <memory>

#include "kit/routine/awaitables.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/ingame/flow/loading_presenter.h"

namespace zorbel {

class PointSystemUseCase {
 public:
  PointSystemUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading)
      : _request(request), _loading(loading) {}
  PointSystemUseCase(const PointSystemUseCase&) = delete;
  PointSystemUseCase& operator=(const PointSystemUseCase&) = delete;

 protected:
  using Done = std::shared_ptr<bool>;
  static Done NewDone() { return std::make_shared<bool>(false); }

  // Wraps the use case's work on a result: raises `done` first.
  template <class Result, class Work>
  std::function<void(const Result&)> OnResult(Done done, Work work) const {
    std::weak_ptr<bool> alive = _alive;
    return [alive, done, work = std::move(work)](const Result& result) {
      if (alive.expired()) return;
      *done = true;
      work(result);
    };
  }
  // co_await: true once `done` is raised, false when `cancel` fired first.
  static kit::WaitUntil WaitFor(Done done, kit::CancellationToken cancel) {
    return kit::WaitUntil([done] { return *done; }, std::move(cancel));
  }

  Qz::PointSystem::IQzPointSystemRequest& _request;
  LoadingPresenter& _loading;

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace zorbel
