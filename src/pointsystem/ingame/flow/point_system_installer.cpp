#include "pointsystem/ingame/flow/point_system_installer.h"

#include "app/app_context.h"
#include "app/build_settings.h"
#include "pointsystem/ingame/mission/mission_key.h"

namespace zorbel {

PointSystemOptions PointSystemOptions::From(const BuildSettings& build, const AppContext& context) {
  PointSystemOptions options;
  options.data_dir = context.data_dir;
  options.save_password = build.save_password.empty() ? build.application_identifier : build.save_password;
  options.is_development = build.is_development;
  options.sheet.data_host_base_url = build.data_host_base_url;
  options.sheet.application_identifier = build.application_identifier;
  options.sheet.version = build.version;
  options.sheet.data_dir = context.data_dir;
  return options;
}

PointSystemInstaller::PointSystemInstaller(PointSystemClient client, const ConfigManager& config,
                                           const ILocalClock& clock, PointSystemOptions options)
    : _client(client),
      _config(config),
      _clock(clock),
      _isDevelopment(options.is_development),
      _saveFile(options.data_dir, options.save_password, options.save_file),
      _missionDataManager(options.sheet, config, clock, options.fetch) {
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
