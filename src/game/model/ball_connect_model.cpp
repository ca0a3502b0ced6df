/*
 * Builds the chain of selected balls and works out the level reached at each link. TryAddList
 * extends the chain or cuts it back; GetConnectList then walks it from the front, carrying a
 * running level that GetAdvanceLevel raises by at most one per ball.
 */
#include "game/model/ball_connect_model.h"

#include <algorithm>

namespace zorbel {

bool BallConnectModel::TryAddList(const std::string& uuid, bool isInRange) {
  if (uuid.empty()) return false;
  std::shared_ptr<IBallModel> model = _provider.Find(uuid);
  if (!model) return false;
  // Runs before the range test, so going back works at any distance. The result is false although
  // the chain may have become shorter.
  if (BackTrack(model.get())) return false;
  if (_connectList.empty()) {
    _connectList.push_back(std::move(model));
    return true;
  }
  if (!isInRange || !FitsLevel(*model)) return false;
  _connectList.push_back(std::move(model));
  return true;
}

bool BallConnectModel::BackTrack(const IBallModel* model) {
  auto it = std::find_if(_connectList.begin(), _connectList.end(), [&](const auto& m) { return m.get() == model; });
  if (it == _connectList.end()) return false;
  // In a chain A, B, C, D, touching B leaves A, B; touching D removes nothing.
  _connectList.erase(it + 1, _connectList.end());
  return true;
}

// Needs a non-empty chain because of back(); TryAddList accepts the first ball before calling
// this.
bool BallConnectModel::FitsLevel(const IBallModel& model) const {
  int d = model.Level() - _connectList.back()->Level();
  if (d == 0) return true;
  // A chain starts with two balls of one level before it may climb.
  return d == 1 && _connectList.size() >= 2;
}

bool BallConnectModel::InAdvanceTable(int runLength) {
  return std::find(std::begin(kAdvanceTable), std::end(kAdvanceTable), runLength) != std::end(kAdvanceTable);
}

int BallConnectModel::GetAdvanceLevel(int index, int curLevel) const {
  if (index <= 0) return curLevel;
  auto at = [this](int i) { return _connectList[static_cast<std::size_t>(i)]->Level(); };
  int level = at(index);
  // A climb raises the running level, not the ball's own: a ball of level 4 after one of level 3
  // turns a running 5 into 6.
  if (level > at(index - 1)) return curLevel + 1;
  int run = 0;
  // Counts equal levels backwards, this ball included: for 3, 3, 4, 4 the run at index 3 is 2.
  for (int i = index; i >= 0 && at(i) == level; --i) ++run;
  return InAdvanceTable(run) ? curLevel + 1 : curLevel;
}

BallConnectList BallConnectModel::GetConnectList() const {
  BallConnectList list;
  if (_connectList.empty()) return list;
  int curLevel = _connectList.front()->Level();
  for (std::size_t i = 0; i < _connectList.size(); ++i) {
    curLevel = GetAdvanceLevel(static_cast<int>(i), curLevel);
    list.push_back(BallConnectMessage{_connectList[i]->Uuid(), curLevel, {}});
  }
  return list;
}

}  // namespace zorbel
