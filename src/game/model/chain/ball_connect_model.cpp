/*
 * Keeps the drawn chain as an ordered list plus an index from ball to position, and derives merge
 * levels from it. A touch first tries to cut the chain back, then to extend it; both paths change
 * list and index together. Levels are recomputed from the whole chain on request, so a cut needs
 * no further bookkeeping.
 */
#include "game/model/chain/ball_connect_model.h"

#include <algorithm>

namespace zorbel {

bool BallConnectModel::TryAddList(const std::string& uuid, bool isInRange) {
  if (uuid.empty()) return false;
  std::shared_ptr<IBallModel> model = _provider.Find(uuid);
  if (!model) return false;
  // Tried before the range test, so that a distant chain ball can still cut the chain.
  if (BackTrack(model.get())) return false;
  if (_connectList.empty()) {
    Append(std::move(model));
    return true;
  }
  if (!isInRange || !FitsLevel(*model)) return false;
  Append(std::move(model));
  return true;
}

void BallConnectModel::Append(std::shared_ptr<IBallModel> model) {
  // Must precede the move, which empties model; the old size is the new ball's index.
  _positions[model.get()] = _connectList.size();
  _connectList.push_back(std::move(model));
}

bool BallConnectModel::BackTrack(const IBallModel* model) {
  auto found = _positions.find(model);
  if (found == _positions.end()) return false;
  // Touching B in A, B, C, D drops C and D; their keys go first, while the list still holds the
  // balls.
  for (std::size_t i = found->second + 1; i < _connectList.size(); ++i) _positions.erase(_connectList[i].get());
  _connectList.resize(found->second + 1);
  return true;
}

bool BallConnectModel::FitsLevel(const IBallModel& model) const {
  int d = model.Level() - _connectList.back()->Level();
  if (d == 0) return true;
  // A chain starts with two balls of one level before it may climb.
  return d == 1 && _connectList.size() >= 2;
}

bool BallConnectModel::InAdvanceTable(int runLength) {
  return std::find(std::begin(kAdvanceTable), std::end(kAdvanceTable), runLength) != std::end(kAdvanceTable);
}

// Levels 3, 3, 3, 3, 4 give 3, 4, 5, 5, 6: a run of four is not in the table, and a climb adds
// one.
int BallConnectModel::GetAdvanceLevel(int index, int curLevel) const {
  if (index <= 0) return curLevel;
  auto at = [this](int i) { return _connectList[static_cast<std::size_t>(i)]->Level(); };
  int level = at(index);
  if (level > at(index - 1)) return curLevel + 1;
  int run = 0;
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
