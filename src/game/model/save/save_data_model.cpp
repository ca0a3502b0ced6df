#include "game/model/save/save_data_model.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"

namespace zorbel {

void SaveDataModel::Save(const std::vector<BallSaveData>& list) {
  BallSaveDataList wrapper;
  wrapper.target = list;
  kit::PlayerPrefs::SetString(kSaveKey, kit::ToJson(wrapper));
  kit::PlayerPrefs::Save();
}

std::vector<BallSaveData> SaveDataModel::Load() const {
  std::string text = kit::PlayerPrefs::GetString(kSaveKey, "");
  if (text.empty()) return {};
  BallSaveDataList wrapper;
  std::string error;
  if (!kit::FromJson(text, wrapper, &error)) {
    // Starting fresh would overwrite it at the first save: keep it in the
    // log, escaped, as far as a real board goes (40 balls are about 4 KB).
    kit::log::Error("Error: the saved board is unreadable (%s); starting a fresh board. Stored text: %s", error.c_str(),
                    kit::log::Excerpt(text, 8192).c_str());
    return {};
  }
  return wrapper.target.value_or(std::vector<BallSaveData>{});
}

}  // namespace zorbel
