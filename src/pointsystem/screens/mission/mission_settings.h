#pragma once
// The sequences of the run, by key.
#include <map>
#include <string>

#include "pointsystem/screens/mission/mission_sequence.h"

namespace zorbel::screens {

class MissionSettings {
 public:
  // False (and nothing added) for a key already held.
  bool Add(const std::string& key, MissionSequence sequence) {
    return _missionSequences.emplace(key, std::move(sequence)).second;
  }
  MissionSequence* Find(const std::string& key) {
    auto it = _missionSequences.find(key);
    return it == _missionSequences.end() ? nullptr : &it->second;
  }
  const std::map<std::string, MissionSequence>& Sequences() const { return _missionSequences; }
  std::map<std::string, MissionSequence>& Sequences() { return _missionSequences; }

 private:
  std::map<std::string, MissionSequence> _missionSequences;
};

}  // namespace zorbel::screens
