/*
 * Makes the key of a mission attempt as a new UUID on each call.
 */
#include "pointsystem/client/facade/mission_option_data_domain.h"

#include "kit/util/uuid.h"

namespace Qz::PointSystem {

std::string MissionOptionDataDomain::Create() const { return kit::NewUuid(); }

}  // namespace Qz::PointSystem
