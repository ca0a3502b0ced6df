/*
 * Declares the registration step as an interface with its implementation, so callers such as the
 * user controller depend on Drive alone. The implementation sends through the request object and
 * writes into an entity it does not own, where the id and balance can be read afterwards.
 */
#pragma once
// Registers (or re-identifies) the user and takes id and balance from the answer.
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/user/qzps_user_entity.h"

namespace zorbel::screens {

class IReadyQzpsUser {
 public:
  virtual ~IReadyQzpsUser() = default;
  virtual kit::Task<PsResult> Drive(kit::CancellationToken token) = 0;
};

class ReadyQzpsUser : public IReadyQzpsUser {
 public:
  ReadyQzpsUser(QzpsUserEntity& entity, Qz::PointSystem::IQzPointSystemRequest& request,
                Qz::PointSystem::IQzPointSystem& pointSystem)
      : _entity(entity), _request(request), _pointSystem(pointSystem) {}
  // Ok means both id and balance were stored; Cancelled means the entity was left as it was.
  kit::Task<PsResult> Drive(kit::CancellationToken token) override;

 private:
  QzpsUserEntity& _entity;
  Qz::PointSystem::IQzPointSystemRequest& _request;
  [[maybe_unused]] Qz::PointSystem::IQzPointSystem& _pointSystem;
};

}  // namespace zorbel::screens
