/*
 * Passes mission keys from the code that reports an event to its subscribers, over two separate
 * streams, so a listener to one hears nothing from the other. Only the key travels; a listener
 * needing the count must read it elsewhere.
 */
#pragma once
// Mission display events (see IAdvanceMissionPresenter).
#include "kit/stream/subject.h"
#include "shared/mission/i_advance_mission_presenter.h"

namespace zorbel {

class AdvanceMissionPresenter : public IAdvanceMissionPresenter {
 public:
  void AdvancedMission(const std::string& key) override { _advancedMission.OnNext(key); }
  const kit::Observable<std::string>& ObservableAdvancedMission() const override { return _advancedMission; }
  void UpdateInfo(const std::string& key) override { _updateInfo.OnNext(key); }
  const kit::Observable<std::string>& ObservableUpdateInfo() const override { return _updateInfo; }

 private:
  kit::Subject<std::string> _advancedMission;
  kit::Subject<std::string> _updateInfo;
};

}  // namespace zorbel
