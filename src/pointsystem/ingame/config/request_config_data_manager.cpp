/*
 * Builds the sheet's address from the build settings and the file type, downloads it, and passes
 * the body to the configuration. A stored flag and time stamp let requests after a success skip
 * the download; a failure leaves both untouched, so the next request tries again.
 */
#include "pointsystem/ingame/config/request_config_data_manager.h"

#include <chrono>

#include "pointsystem/ingame/common/percent_encoding.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

int CurrentMillisecond() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // The remainder, 0 to 999, is taken before the cast because the full count would not fit an int.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

// `what` must not be empty: find would then match forever.
void RemoveAll(std::string& s, const std::string& what) {
  for (auto pos = s.find(what); pos != std::string::npos; pos = s.find(what)) s.erase(pos, what.size());
}

}  // namespace

std::string RequestConfigDataManager::HostFolderOf(const std::string& app_identifier) {
  std::string id = app_identifier;
  // Must precede the removal of dots: "com.foo.dev" gives "comfoo", while the reverse order would
  // leave "comfoodev".
  RemoveAll(id, ".dev");
  RemoveAll(id, ".");
  return id;
}

std::string RequestConfigDataManager::SheetUrl(const std::string& base_url, const std::string& app_identifier,
                                               const std::string& fileType, int millisecond) {
  // The name comes from the remote configuration: it may name a sheet, not
  // another folder, query or host.
  return base_url + HostFolderOf(app_identifier) + "/config_" + PercentEncode(fileType) +
         ".json?nocache=" + std::to_string(millisecond);
}

void RequestConfigDataManager::Request(const std::string& fileType, Success success, Failed failed) {
  if (_alreadyLoaded) {
    if (success) success(_lastGetTimeStamp);
    return;
  }
  const BuildSettings& build = BuildSettings::Current();
  std::string url = SheetUrl(build.data_host_base_url, build.application_identifier, fileType, CurrentMillisecond());
  _downloads.Request(
      url,
      [this, success](DateTime stamp, const std::string& body) {
        // Stamp and flag are set before the callback, so a request made inside it is answered at
        // once.
        _lastGetTimeStamp = stamp;
        _alreadyLoaded = true;
        _config.SetJson(body);
        if (success) success(stamp);
      },
      [failed] {
        if (failed) failed();
      });
}

}  // namespace zorbel
