#pragma once
// The point history's status filter values of mission entries.
namespace zorbel::screens {

struct MissionStatus {
  static constexpr const char* Occurrence = "occurrence";
  static constexpr const char* Approval = "approval";
  static constexpr const char* Rejection = "rejection";
};

}  // namespace zorbel::screens
