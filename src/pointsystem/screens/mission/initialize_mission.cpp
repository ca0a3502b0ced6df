/*
 * Fills the shared MissionSettings from the asset and the stored steps; the sequence forms of the
 * mission calls find nothing until this has run.
 */
#include "pointsystem/screens/mission/initialize_mission.h"

#include <algorithm>

#include "kit/log/log.h"

namespace zorbel::screens {

void InitializeMission::Drive() {
  for (const auto& entry : _repository.GetMissionSettingsSO().MissionSequences()) {
    int count = static_cast<int>(entry._missionIds.size());
    // With three ids, a stored 7 becomes 3 (complete) and -1 becomes 0. The corrected step is not
    // written back. An entry without ids gets step 0 of 0 and so counts as complete at once.
    int step = std::clamp(_repository.GetProgressStep(entry._key), 0, count);
    MissionSequence sequence;
    sequence.Initialize(entry._missionIds, step);
    if (!_settings.Add(entry._key, std::move(sequence))) {
      kit::log::Error("point screens: mission sequence \"%s\" is given twice; the second is ignored",
                      entry._key.c_str());
    }
  }
}

}  // namespace zorbel::screens
