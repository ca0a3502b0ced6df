#pragma once
// The rows of the point-history list: approved entries only, in the server's
// order, each as "<action_date> 獲得 <point>ポイント".
#include <string>
#include <vector>

#include "pointsystem/client/point/point_history.h"

namespace zorbel {

class PointHistoryRows {
 public:
  static std::vector<std::string> Of(const std::vector<Qz::PointSystem::PointHistory::PointHistoryResult>& results) {
    std::vector<std::string> rows;
    for (const auto& entry : results) {
      if (entry.status != "approval") continue;
      rows.push_back(entry.action_date + " 獲得 " + std::to_string(entry.point) + "ポイント");
    }
    return rows;
  }
};

}  // namespace zorbel
