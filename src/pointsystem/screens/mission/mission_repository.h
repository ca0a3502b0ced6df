/*
 * Gives the mission code one place for what the sequences are (the asset, fixed once constructed)
 * and how far they got (steps in the store). Steps pass through unchecked; InitializeMission
 * brings them into range when it loads them.
 */
#pragma once
// The sequences asset and each sequence's stored step (key-value store,
// "QZPS_MISSION_PROGRESS_" + key; missing reads as 0).
#include <string>

#include "pointsystem/screens/mission/mission_settings_so.h"

namespace zorbel::screens {

class IMissionRepository {
 public:
  virtual ~IMissionRepository() = default;
  virtual const MissionSettingsSO& GetMissionSettingsSO() const = 0;
  virtual int GetProgressStep(const std::string& key) const = 0;
  virtual void SaveProgressStep(const std::string& key, int step) = 0;
};

class MissionRepository : public IMissionRepository {
 public:
  // Part of the stored keys: changing it makes existing progress read as 0.
  static constexpr const char* kKeyPrefix = "QZPS_MISSION_PROGRESS_";
  explicit MissionRepository(MissionSettingsSO settings) : _settings(std::move(settings)) {}
  // The reference points into this repository and is valid only as long as it lives.
  const MissionSettingsSO& GetMissionSettingsSO() const override { return _settings; }
  int GetProgressStep(const std::string& key) const override;
  void SaveProgressStep(const std::string& key, int step) override;

 private:
  MissionSettingsSO _settings;
};

}  // namespace zorbel::screens
