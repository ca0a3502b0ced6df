#pragma once
#include <vector>

#include "game/model/save/ball_save_data.h"

namespace zorbel {

class ISaveDataPresenter {
 public:
  virtual ~ISaveDataPresenter() = default;
  // Stores every registered ball.
  virtual void Save() = 0;
  // The stored board; empty means a fresh board.
  virtual std::vector<BallSaveData> Load() = 0;
};

}  // namespace zorbel
