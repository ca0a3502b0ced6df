#pragma once
// The advance operations of the mission keys, in registration order.
#include <memory>
#include <string>
#include <vector>

#include "pointsystem/ingame/mission/advance_mission_use_case.h"

namespace zorbel {

class AdvanceMissionUseCaseProvider {
 public:
  using UseCase = AdvanceMissionUseCase<std::string>;

  void Register(std::unique_ptr<UseCase> useCase) { _useCases.push_back(std::move(useCase)); }
  // The first use case of `key`, or nullptr.
  UseCase* GetAdvanceUseCase(const std::string& key) const {
    for (const auto& useCase : _useCases) {
      if (useCase->Key() == key) return useCase.get();
    }
    return nullptr;
  }
  std::size_t Count() const { return _useCases.size(); }

 private:
  std::vector<std::unique_ptr<UseCase>> _useCases;
};

}  // namespace zorbel
