#pragma once
// Lists the player's point history (unfiltered; the list shows approvals only).
#include "pointsystem/ingame/exchange/point_history_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class PointHistoryUseCase : public PointSystemUseCase {
 public:
  using Results = PointHistoryPresenter::Results;
  PointHistoryUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                      PointHistoryPresenter& presenter)
      : PointSystemUseCase(request, loading), _presenter(presenter) {}

  kit::Task<bool> Drive(kit::CancellationToken cancel) {
    _loading.LoadStart();
    Done done = NewDone();
    _request.SendPointHistory(OnResult<Results>(done, [this](const Results& r) {
      _loading.Complete();
      _presenter.HistoryLoadComplete(r);
    }));
    co_return co_await WaitFor(done, std::move(cancel));
  }

 private:
  PointHistoryPresenter& _presenter;
};

}  // namespace zorbel
