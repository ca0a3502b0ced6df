/*
 * Stores a ball's state and stores before publishing, so LevelUp's subscribers already read the
 * new Level().
 */
#include "game/model/ball/ball_model.h"

namespace zorbel {

void BallModel::Init(const std::string& uuid, int level) {
  _uuid = uuid;
  _level = level;
}

void BallModel::LevelUp(int newLevel, bool isLast) {
  _level = newLevel;
  _levelUp.OnNext(LevelUpMessage{_uuid, newLevel, isLast});
}

}  // namespace zorbel
