#pragma once
// The progress records of the missions on show.
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

class BaseMissionProgressData;

class IMissionProgressDataRegisterController {
 public:
  virtual ~IMissionProgressDataRegisterController() = default;
  virtual void Register(std::shared_ptr<BaseMissionProgressData> record) = 0;
  virtual void Reset() = 0;
  // The option value of the record registered for `key`, or -1 when none is.
  virtual int GetOptionValue(const std::string& key) const = 0;

  // The registered records in registration order (none by default).
  virtual std::vector<std::shared_ptr<BaseMissionProgressData>> RegisteredRecords() const { return {}; }

  // The first registered record of class T (for example the make-ball
  // record), or nullptr. T's header must be included by the caller.
  template <class T>
  std::shared_ptr<T> GetSpecialMissionProgressData() const {
    for (const auto& record : RegisteredRecords()) {
      if (auto special = std::dynamic_pointer_cast<T>(record)) return special;
    }
    return nullptr;
  }
};

}  // namespace zorbel
