#pragma once
// The point history's mission status filter values.
namespace zorbel::screens {

struct MissionStatusName {
  static constexpr const char* Occurrence = "occurrence";
  static constexpr const char* Approval = "approval";
  static constexpr const char* Rejection = "rejection";
};

}  // namespace zorbel::screens
