#pragma once
// The board in the key-value store: one JSON text under "BallSaveData",
// replaced as a whole on every save.
#include <vector>

#include "game/model/save/ball_save_data.h"

namespace zorbel {

class SaveDataModel {
 public:
  static constexpr const char* kSaveKey = "BallSaveData";

  // Stores the list and flushes the store to disk.
  void Save(const std::vector<BallSaveData>& list);
  // The stored board; empty when nothing usable is stored (nothing yet, no
  // "target", or text that is not JSON, which is logged with the text).
  std::vector<BallSaveData> Load() const;
};

}  // namespace zorbel
