#pragma once
// The request types the driver can send, in the order of their names.
#include <array>
#include <optional>
#include <string_view>

namespace Qz::PointSystem::Sample {

enum class SampleRequestTypes {
  AppInfo = 0,
  UserRegister = 1,
  UserInfo = 2,
  MissionGet = 3,
  MissionAction = 4,
  MissionComplete = 5,
  MissionFailed = 6,
  PointHistory = 7,
  ExchangeHistory = 8,
  ExchangeInfoList = 9,
  ExchangeInfoDetail = 10,
  ExchangePoint = 11,
  ExchangeCode = 12,
  ExpiredDueDate = 13,
  MessageList = 14,
};

// Indexed by the type's value.
inline constexpr std::array<std::string_view, 15> kDisplayedNames = {
    "AppInfo",       "UserRegister",   "UserInfo",        "MissionGet",       "MissionAction",      "MissionComplete",
    "MissionFailed", "PointHistory",   "ExchangeHistory", "ExchangeInfoList", "ExchangeInfoDetail", "ExchangePoint",
    "ExchangeCode",  "ExpiredDueDate", "MessageList"};

inline std::string_view DisplayedName(SampleRequestTypes type) { return kDisplayedNames[static_cast<int>(type)]; }

}  // namespace Qz::PointSystem::Sample
