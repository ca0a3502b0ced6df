#pragma once
// The option data of each actioned mission, by sheet number, in the key-value
// store under "MissionActionKey" + number; "" when none or after a failure report.
#include <string>

namespace zorbel {

class MissionActionRepository {
 public:
  static constexpr const char* kKeyPrefix = "MissionActionKey";
  static std::string KeyOf(int missionNumber) { return kKeyPrefix + std::to_string(missionNumber); }

  std::string GetOptionData(int missionNumber) const;
  // Stores and saves the store, so the attempt is known after a kill.
  void SaveOptionData(int missionNumber, const std::string& optionData);
};

}  // namespace zorbel
