/*
 * Passes registration, lookup and reset through to a provider it does not own, so other users of
 * that provider see the same records. The provider must outlive the controller.
 */
#pragma once
// Registers the progress records of the rows on show in the provider.
#include "pointsystem/ingame/mission/mission_progress_provider.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"

namespace zorbel {

class MissionProgressDataRegisterController : public IMissionProgressDataRegisterController {
 public:
  explicit MissionProgressDataRegisterController(MissionProgressProvider& provider) : _provider(provider) {}

  void Register(std::shared_ptr<BaseMissionProgressData> record) override { _provider.Register(std::move(record)); }
  void Reset() override { _provider.Reset(); }
  int GetOptionValue(const std::string& key) const override {
    auto record = _provider.Get(key);
    return record ? record->OptionValue() : -1;
  }
  // Returns a copy of the list that shares ownership of the records, so a caller can keep
  // iterating while Register or Reset changes the provider.
  std::vector<std::shared_ptr<BaseMissionProgressData>> RegisteredRecords() const override {
    return _provider.Records();
  }

 private:
  MissionProgressProvider& _provider;
};

}  // namespace zorbel
