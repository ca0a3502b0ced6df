/*
 * Resets the step in memory and in the store together, so that the running session and the next
 * load agree. It works from the loaded sequences: before InitializeMission has run, both forms do
 * nothing.
 */
#pragma once
// Puts sequences back to their first mission (step 0, stored).
#include <string>

#include "pointsystem/screens/mission/mission_repository.h"
#include "pointsystem/screens/mission/mission_settings.h"

namespace zorbel::screens {

class IResetMissionSequence {
 public:
  virtual ~IResetMissionSequence() = default;
  virtual void Drive() = 0;
  virtual void Drive(const std::string& key) = 0;
};

class ResetMissionSequence : public IResetMissionSequence {
 public:
  ResetMissionSequence(MissionSettings& settings, IMissionRepository& repository)
      : _settings(settings), _repository(repository) {}
  void Drive() override {
    // Goes by the held sequences, not by the store: a stored step whose key is no longer in the
    // asset stays as it is.
    for (auto& [key, sequence] : _settings.Sequences()) {
      sequence.Reset();
      _repository.SaveProgressStep(key, 0);
    }
  }
  // A key that is not held changes nothing.
  void Drive(const std::string& key) override {
    if (MissionSequence* sequence = _settings.Find(key)) {
      // Makes a completed sequence playable again, since its step is back below the number of ids.
      sequence->Reset();
      _repository.SaveProgressStep(key, 0);
    }
  }

 private:
  MissionSettings& _settings;
  IMissionRepository& _repository;
};

}  // namespace zorbel::screens
