/*
 * Separates the controller from the client: the controller sees only IShowGiftCodeListInputPort,
 * while ShowGiftCodeList joins request, list service and presenter behind it. Request, clock and
 * presenter are held by reference, so they must outlive this object and any Drive still waiting.
 */
#pragma once
// Fetches the gift codes and shows those of the last 30 days, newest first.
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/giftcode/gift_code_list_service.h"
#include "pointsystem/screens/giftcode/ps_gift_code_presenter.h"

namespace zorbel::screens {

class IShowGiftCodeListInputPort {
 public:
  virtual ~IShowGiftCodeListInputPort() = default;
  virtual kit::Task<PsResult> Drive(kit::CancellationToken token) = 0;
};

class ShowGiftCodeList : public IShowGiftCodeListInputPort {
 public:
  ShowGiftCodeList(Qz::PointSystem::IQzPointSystemRequest& request, const IPsClock& clock,
                   IPsGiftCodePresenter& presenter)
      : _request(request), _service(clock), _presenter(presenter) {}
  // Ok does not promise any codes: the presenter is also called with an empty list when nothing
  // passes the date filter.
  kit::Task<PsResult> Drive(kit::CancellationToken token) override;

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  GiftCodeListService _service;
  IPsGiftCodePresenter& _presenter;
};

}  // namespace zorbel::screens
