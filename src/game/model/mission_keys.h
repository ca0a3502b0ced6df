/*
 * String keys shared by the code that reports puzzle progress and the mission services that look
 * it up, so both sides must use identical text.
 */
#pragma once
// Mission keys the puzzle advances.
namespace zorbel::PuzzleMissionKey {

inline constexpr const char* MERGE_BALL = "merge_ball";
inline constexpr const char* MAKE_BALL = "make_ball";
inline constexpr const char* USE_HAMMER = "use_hammer";
inline constexpr const char* USE_HEART = "use_heart";
inline constexpr const char* USE_CHANGE = "use_change";
inline constexpr const char* USE_FAN = "use_fan";
inline constexpr const char* FIRST_MERGE_BALL = "first_merge_ball";

}  // namespace zorbel::PuzzleMissionKey
