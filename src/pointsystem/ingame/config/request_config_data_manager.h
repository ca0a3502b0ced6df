#pragma once
// Fetches the settings sheet "config_<name>.json" from the data host once per
// run and hands it to ConfigManager. After one success every later request
// answers at once with the first time stamp and downloads nothing.
#include <functional>
#include <string>

#include "kit/scene/singleton.h"
#include "pointsystem/ingame/config/request_data_manager.h"

namespace zorbel {

class ConfigManager;

class RequestConfigDataManager : public kit::Singleton<RequestConfigDataManager> {
 public:
  // Downloads through `downloads` into `config`; both outlive this.
  RequestConfigDataManager(RequestDataManager& downloads, ConfigManager& config)
      : _downloads(downloads), _config(config) {}

  using Success = std::function<void(DateTime)>;
  using Failed = std::function<void()>;

  void Request(const std::string& fileType, Success success, Failed failed);

  // Base address + application identifier without ".dev" and dots +
  // "/config_" + file type + ".json?nocache=" + the current millisecond.
  static std::string SheetUrl(const std::string& base_url, const std::string& app_identifier,
                              const std::string& fileType, int millisecond);
  // The identifier as the data host names its folders: ".dev" and every "." removed.
  static std::string HostFolderOf(const std::string& app_identifier);

  bool AlreadyLoaded() const { return _alreadyLoaded; }

 private:
  RequestDataManager& _downloads;
  ConfigManager& _config;
  bool _alreadyLoaded = false;
  DateTime _lastGetTimeStamp{};
};

}  // namespace zorbel
