#pragma once
// Mission display events: a count may have changed, or a task's text must be rebuilt.
#include <string>

#include "kit/stream/observable.h"

namespace zorbel {

class IAdvanceMissionPresenter {
 public:
  virtual ~IAdvanceMissionPresenter() = default;
  virtual void AdvancedMission(const std::string& key) = 0;
  virtual const kit::Observable<std::string>& ObservableAdvancedMission() const = 0;
  virtual void UpdateInfo(const std::string& key) = 0;
  virtual const kit::Observable<std::string>& ObservableUpdateInfo() const = 0;
};

}  // namespace zorbel
