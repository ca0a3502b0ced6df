#pragma once
// Stand-ins for the mission services until the in-game point system provides
// them: each call writes one "[provisional]" line to stderr.
#include <string>

#include "kit/stream/subject.h"
#include "shared/mission/i_advance_mission_controller.h"
#include "shared/mission/i_advance_mission_presenter.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"

namespace zorbel {

class ProvisionalAdvanceMissionController : public IAdvanceMissionController {
 public:
  void Advance(const std::string& key, int advance) override;
};

class ProvisionalAdvanceMissionPresenter : public IAdvanceMissionPresenter {
 public:
  void AdvancedMission(const std::string& key) override;
  const kit::Observable<std::string>& ObservableAdvancedMission() const override { return _advanced; }
  void UpdateInfo(const std::string& key) override;
  const kit::Observable<std::string>& ObservableUpdateInfo() const override { return _updateInfo; }

 private:
  kit::Subject<std::string> _advanced;
  kit::Subject<std::string> _updateInfo;
};

// No mission is on show: no option values.
class ProvisionalMissionProgressDataRegisterController : public IMissionProgressDataRegisterController {
 public:
  void Register(std::shared_ptr<BaseMissionProgressData> record) override;
  void Reset() override;
  int GetOptionValue(const std::string& key) const override;
};

}  // namespace zorbel
