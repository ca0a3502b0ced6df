#pragma once
// Fetches the user information and refreshes the balance only.
#include "pointsystem/screens/user/ready_qzps_user.h"

namespace zorbel::screens {

class ISyncQzpsUser {
 public:
  virtual ~ISyncQzpsUser() = default;
  virtual kit::Task<PsResult> Drive(kit::CancellationToken token) = 0;
};

class SyncQzpsUser : public ISyncQzpsUser {
 public:
  SyncQzpsUser(QzpsUserEntity& entity, Qz::PointSystem::IQzPointSystemRequest& request,
               Qz::PointSystem::IQzPointSystem& pointSystem)
      : _entity(entity), _request(request), _pointSystem(pointSystem) {}
  // Without a client token the client sends nothing: this waits until cancelled.
  kit::Task<PsResult> Drive(kit::CancellationToken token) override;

 private:
  QzpsUserEntity& _entity;
  Qz::PointSystem::IQzPointSystemRequest& _request;
  [[maybe_unused]] Qz::PointSystem::IQzPointSystem& _pointSystem;
};

}  // namespace zorbel::screens
