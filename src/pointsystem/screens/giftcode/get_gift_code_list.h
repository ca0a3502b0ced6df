/*
 * The codes are not returned: Drive gives a status, and readers take the list from the entity
 * after Ok.
 */
#pragma once
// Fetches the gift codes into an entity given at construction (newest first).
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/giftcode/gift_code_list_service.h"

namespace zorbel::screens {

class IGetGiftCodeListInputPort {
 public:
  virtual ~IGetGiftCodeListInputPort() = default;
  virtual kit::Task<PsResult> Drive(kit::CancellationToken token) = 0;
};

class GetGiftCodeList : public IGetGiftCodeListInputPort {
 public:
  GetGiftCodeList(Qz::PointSystem::IQzPointSystemRequest& request, const IPsClock& clock, GiftCodeListEntity& entity)
      : _request(request), _service(clock), _entity(entity) {}
  kit::Task<PsResult> Drive(kit::CancellationToken token) override;

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  // Receives the clock at construction; this class keeps no reference of its own to it.
  GiftCodeListService _service;
  // Owned elsewhere and must outlive this object, as must the request, since a running Drive uses
  // both.
  GiftCodeListEntity& _entity;
};

}  // namespace zorbel::screens
