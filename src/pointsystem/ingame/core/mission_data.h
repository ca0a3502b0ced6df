#pragma once
// The mission sheet: one row per mission of the studio's sheet ("MissionList"),
// and the in-memory row the game keeps after conversion.
#include <string>
#include <tuple>
#include <vector>

#include "kit/json/json_record.h"

namespace zorbel {

// One row of the sheet file, under its JSON field names.
struct LoadMissionData {
  int Number = 0;
  std::string Key;
  std::string DisplayText;
  int Value1 = 0;
  int Value2 = 0;
  int MissionID = 0;
  bool FirstDayMission = false;
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("Number", &LoadMissionData::Number), kit::JsonField("Key", &LoadMissionData::Key),
      kit::JsonField("DisplayText", &LoadMissionData::DisplayText), kit::JsonField("Value1", &LoadMissionData::Value1),
      kit::JsonField("Value2", &LoadMissionData::Value2), kit::JsonField("MissionID", &LoadMissionData::MissionID),
      kit::JsonField("FirstDayMission", &LoadMissionData::FirstDayMission));
};

struct LoadMissionDataList {
  std::vector<LoadMissionData> MissionList;
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("MissionList", &LoadMissionDataList::MissionList));
};

// A kept row. Point is the server's reward, 0 until combined with the server list.
struct MissionData {
  int MissionNumber = 0;
  std::string DisplayText;
  int Value1 = 0;
  int Value2 = 0;
  int MissionID = 0;
  int Point = 0;
  bool IsFirstDayMission = false;
};

}  // namespace zorbel
