/*
 * Hands the options to the members that need them, then registers one advance use case for each
 * non-empty mission key.
 */
#include "pointsystem/ingame/flow/point_system_installer.h"

#include "shared/mission/mission_key.h"

namespace zorbel {

PointSystemInstaller::PointSystemInstaller(PointSystemClient client, const ConfigManager& config,
                                           const ILocalClock& clock, PointSystemOptions options)
    : _client(client),
      _config(config),
      _clock(clock),
      _isDevelopment(options.is_development),
      _saveFile(options.data_dir, options.save_password, options.save_file),
      _missionDataManager(options.sheet, config, clock, options.fetch) {
  // Done in the body because it uses the progress repository and provider, which are built after
  // the members listed above.
  RegisterAdvanceUseCases();
}

void PointSystemInstaller::RegisterAdvanceUseCases() {
  for (const char* key : MissionKey::All()) {
    if (std::string(key).empty()) continue;
    _advanceUseCaseProvider.Register(std::make_unique<AdvanceMissionUseCaseProvider::UseCase>(
        key, _missionProgressRepository, _missionProgressProvider));
  }
}

}  // namespace zorbel
