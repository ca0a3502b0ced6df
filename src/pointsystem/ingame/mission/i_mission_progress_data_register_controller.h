#pragma once
// The progress records of the missions on show.
#include <memory>
#include <string>

namespace zorbel {

class BaseMissionProgressData;

class IMissionProgressDataRegisterController {
 public:
  virtual ~IMissionProgressDataRegisterController() = default;
  virtual void Register(std::shared_ptr<BaseMissionProgressData> record) = 0;
  virtual void Reset() = 0;
  // The option value of the record registered for `key`, or -1 when none is.
  virtual int GetOptionValue(const std::string& key) const = 0;
};

}  // namespace zorbel
