#pragma once
// The chain being drawn and its rules: two or more balls of one level, then
// balls of the last ball's level or exactly one level higher, each within
// reach of the one before.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/ball/ball_model_provider.h"
#include "game/model/chain/i_ball_connect_presenter.h"

namespace zorbel {

class BallConnectModel {
 public:
  // Run lengths of equal levels at which the merged level rises once more.
  static constexpr int kAdvanceTable[] = {2, 3, 5, 9, 15, 22, 30, 40};

  explicit BallConnectModel(BallModelProvider& provider) : _provider(provider) {}

  // Whether the ball was appended. Touching a ball already in the chain cuts
  // the chain back to it (and answers false).
  bool TryAddList(const std::string& uuid, bool isInRange);
  void ClearList() {
    _connectList.clear();
    _positions.clear();
  }
  // One entry per chain ball with its advance level; transforms left empty.
  BallConnectList GetConnectList() const;
  // The advance level at `index`, given `curLevel`, the advance level before it
  // (the first ball's level for index 0).
  int GetAdvanceLevel(int index, int curLevel) const;

  std::size_t Count() const { return _connectList.size(); }
  const std::shared_ptr<IBallModel>& Last() const { return _connectList.back(); }

 private:
  bool BackTrack(const IBallModel* model);
  void Append(std::shared_ptr<IBallModel> model);
  bool FitsLevel(const IBallModel& model) const;
  static bool InAdvanceTable(int runLength);

  std::vector<std::shared_ptr<IBallModel>> _connectList;
  // Where each chain ball stands in _connectList, so that a touch finds its
  // ball in constant time whatever the chain's length.
  std::unordered_map<const IBallModel*, std::size_t> _positions;
  BallModelProvider& _provider;
};

}  // namespace zorbel
