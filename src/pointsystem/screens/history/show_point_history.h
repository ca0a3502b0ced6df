#pragma once
// The app's expiry days, then the approved missions (lapsed when older than
// the expiry), then the exchanges, one request after the other.
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/history/ps_point_history_presenter.h"

namespace zorbel::screens {

class IShowPointHistory {
 public:
  virtual ~IShowPointHistory() = default;
  virtual kit::Task<PsResult> Drive(kit::CancellationToken token) = 0;
};

class ShowPointHistory : public IShowPointHistory {
 public:
  ShowPointHistory(Qz::PointSystem::IQzPointSystemRequest& request, const IPsClock& clock,
                   IPsPointHistoryPresenter& presenter)
      : _request(request), _clock(clock), _presenter(presenter) {}
  kit::Task<PsResult> Drive(kit::CancellationToken token) override;

  // "獲得" while `now` is not later than the date plus the expiry days, else "失効".
  static const char* EarnedStatus(IPsClock::TimePoint date, int expiredDays, IPsClock::TimePoint now);

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  const IPsClock& _clock;
  IPsPointHistoryPresenter& _presenter;
};

}  // namespace zorbel::screens
