#pragma once
// The mission keys: one per kind of puzzle event that missions count. Each
// key of All() gets an advance operation when the point system is built.
#include <array>
#include <string_view>

namespace zorbel::MissionKey {

inline constexpr const char* SAMPLE_A = "sample_a";
inline constexpr const char* SAMPLE_B = "sample_b";
inline constexpr const char* MERGE_BALL = "merge_ball";
inline constexpr const char* MAKE_BALL = "make_ball";
inline constexpr const char* USE_HAMMER = "use_hammer";
inline constexpr const char* USE_HEART = "use_heart";
inline constexpr const char* USE_CHANGE = "use_change";
inline constexpr const char* USE_FAN = "use_fan";
inline constexpr const char* FIRST_SHOOT_BALL = "first_shoot_ball";
inline constexpr const char* FIRST_MERGE_BALL = "first_merge_ball";

// Every key above, in declaration order.
inline constexpr std::array<const char*, 10> All() {
  return {SAMPLE_A,  SAMPLE_B,   MERGE_BALL, MAKE_BALL,        USE_HAMMER,
          USE_HEART, USE_CHANGE, USE_FAN,    FIRST_SHOOT_BALL, FIRST_MERGE_BALL};
}

}  // namespace zorbel::MissionKey
