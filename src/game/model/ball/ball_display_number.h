#pragma once
// How a level is shown: 2^(level+1), unless the display list gives a text.
#include <string>

#include "game/model/ball/ball_display_number_list.h"

namespace zorbel {

class BallDisplayNumber {
 public:
  explicit BallDisplayNumber(BallDisplayNumberList list) : _list(std::move(list)) {}

  // The text on a ball, in popups and in the chain preview.
  std::string GetStr(int level) const;
  // 2^(level+1) as a 32-bit signed integer, saturated at 2^31 - 1 (level 30 on).
  static int GetInt(int level);

 private:
  BallDisplayNumberList _list;
};

}  // namespace zorbel
