#include "game/model/game_config.h"

#include "shared/config/config_manager.h"

namespace zorbel {

GameConfig GameConfig::FromSettings(const ConfigManager* settings) {
  GameConfig config;
  // No settings sheet (tests, or the app quitting): the built-in values.
  if (settings) {
    config.ConnectableDistance = settings->GetConnectDistance();
  }
  return config;
}

}  // namespace zorbel
