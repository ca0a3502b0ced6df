#pragma once
// The registry of live ball views by identifier, in registration order.
// Holds no ownership: a view unregisters itself (through its presenter)
// before its object is destroyed.
#include <string>
#include <utility>
#include <vector>

#include "game/model/ball/ball_transform.h"
#include "game/model/ball/i_ball_view.h"

namespace zorbel {

class BallViewProvider {
 public:
  using Entry = std::pair<std::string, IBallView*>;

  // A duplicate identifier is ignored.
  void Register(const std::string& uuid, IBallView* view);
  // Absent identifiers are ignored.
  void Remove(const std::string& uuid);
  // Empty for an empty or unknown identifier.
  BallTransform GetBallTransform(const std::string& uuid) const;
  IBallView* GetView(const std::string& uuid) const;
  int GetBallsCount() const { return static_cast<int>(_ballViewDict.size()); }
  const std::vector<Entry>& BallViewDict() const { return _ballViewDict; }

 private:
  std::vector<Entry> _ballViewDict;
};

}  // namespace zorbel
