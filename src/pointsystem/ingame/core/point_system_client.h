#pragma once
// The point-service client component, seen through its three interfaces.
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"

namespace zorbel {

struct PointSystemClient {
  Qz::PointSystem::IQzPointSystem& system;
  Qz::PointSystem::IQzPointSystemRequest& request;
  Qz::PointSystem::IQzPointSystemErrorTrigger& errors;
};

}  // namespace zorbel
