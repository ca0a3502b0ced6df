#pragma once
// A fixed run of missions and how far it got: ProgressStep indexes the
// current mission and equals the number of ids once the run is complete.
#include <cstddef>
#include <vector>

namespace zorbel::screens {

class MissionSequence {
 public:
  void Initialize(std::vector<int> ids, int currentIndex) {
    _missionIds = std::move(ids);
    _progressStep = currentIndex;
  }
  const std::vector<int>& MissionIds() const { return _missionIds; }
  int ProgressStep() const { return _progressStep; }
  int Count() const { return static_cast<int>(_missionIds.size()); }
  // Only while not completed (and the step is not negative).
  int CurrentMissionId() const { return _missionIds[static_cast<std::size_t>(_progressStep)]; }
  bool HasCurrent() const { return _progressStep >= 0 && _progressStep < Count(); }
  bool HasNext() const { return _progressStep < Count() - 1; }
  bool IsCompleted() const { return _progressStep >= Count(); }
  void Progress() { ++_progressStep; }
  void Reset() { _progressStep = 0; }

 private:
  std::vector<int> _missionIds;
  int _progressStep = 0;
};

}  // namespace zorbel::screens
