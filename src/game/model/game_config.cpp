#include "game/model/game_config.h"

#include "pointsystem/ingame/config/config_manager.h"

namespace zorbel {

GameConfig GameConfig::FromSettings() {
  GameConfig config;
  // Null only while the app is quitting; the built-in value is good enough then.
  if (const ConfigManager* settings = ConfigManager::Instance()) {
    config.ConnectableDistance = settings->GetConnectDistance();
  }
  return config;
}

}  // namespace zorbel
