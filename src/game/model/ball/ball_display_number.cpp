#include "game/model/ball/ball_display_number.h"

#include <cmath>
#include <limits>

namespace zorbel {

std::string BallDisplayNumber::GetStr(int level) const {
  std::string text = _list.GetDisplayName(level);
  if (!text.empty()) return text;
  return std::to_string(GetInt(level));
}

int BallDisplayNumber::GetInt(int level) {
  double value = std::pow(2.0, static_cast<double>(level) + 1.0);
  // A plain cast of an out-of-range double is undefined; saturate instead.
  constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
  if (value >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace zorbel
