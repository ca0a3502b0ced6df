#pragma once
// The status words of the point history.
namespace zorbel::screens {

struct RecordStatusName {
  static constexpr const char* Lapse = "失効";
  static constexpr const char* Acquisition = "獲得";
  static constexpr const char* Exchange = "交換";
};

}  // namespace zorbel::screens
