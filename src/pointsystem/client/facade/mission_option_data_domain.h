#pragma once
// Makes the attempt keys of mission actions: random UUID texts.
#include <memory>
#include <string>

namespace Qz::PointSystem {

class IMissionOptionDataDomain {
 public:
  virtual ~IMissionOptionDataDomain() = default;
  virtual std::string Create() const = 0;
};

class MissionOptionDataDomain : public IMissionOptionDataDomain {
 public:
  std::string Create() const override;
};

class MissionOptionDataMaker {
 public:
  std::shared_ptr<MissionOptionDataDomain> Make() const { return std::make_shared<MissionOptionDataDomain>(); }
};

}  // namespace Qz::PointSystem
