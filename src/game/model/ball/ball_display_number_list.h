#pragma once
// The settings asset "BallDisplayNumberList": texts shown on balls whose
// number is not written as a plain decimal (levels 30 and up do not fit).
#include <string>
#include <tuple>
#include <vector>

#include "kit/json/json_record.h"

namespace zorbel {

struct DisplayNumber {
  int Level = 0;
  std::string DisplayText;
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("Level", &DisplayNumber::Level),
                                                      kit::JsonField("DisplayText", &DisplayNumber::DisplayText));
};

struct BallDisplayNumberList {
  static constexpr const char* kAssetName = "BallDisplayNumberList";

  std::vector<DisplayNumber> DisplayNumbers;
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("DisplayNumbers", &BallDisplayNumberList::DisplayNumbers));

  // Text of the first entry for `level`; empty when none matches.
  std::string GetDisplayName(int level) const;

  // Reads `<assets_dir>/game/BallDisplayNumberList.json`. A missing or broken
  // file is logged and gives an empty list (plain numbers, saturated from
  // level 30 on).
  static BallDisplayNumberList Load(const std::string& assets_dir);
};

}  // namespace zorbel
