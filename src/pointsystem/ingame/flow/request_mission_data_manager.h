#pragma once
// The mission sheet: downloaded once per run from the data host, cached in
// "<data dir>/Mission/data.json", converted into the mission map (with the
// first-day filter) and then trimmed to the missions the server offers.
//
// Lives for the run (owned by the point system's composition root).
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/mission/mission_get.h"
#include "shared/time/i_local_clock.h"
#include "pointsystem/ingame/config/request_data_manager.h"
#include "pointsystem/ingame/core/mission_data_map.h"

namespace zorbel {

class ConfigManager;

class RequestMissionDataManager {
 public:
  using Success = std::function<void(DateTime)>;
  using Failed = std::function<void()>;
  // One GET: calls `success(server time, body)` or `failed()` later.
  using Fetch = std::function<void(const std::string& url, RequestDataManager::Success, RequestDataManager::Failed)>;

  struct Settings {
    std::string data_host_base_url;      // ends in "/"
    std::string application_identifier;  // e.g. "com.example.zorbel"
    std::string version;                 // application version, e.g. "1.0.0"
    std::string data_dir;                // persistent data folder, ends in "/"
  };

  static constexpr const char* kFirstLaunchKey = "PointSystem_FirstLaunch";
  // The largest cached sheet read back (16 MiB); a larger file is set aside.
  static constexpr std::size_t kMaxCacheBytes = 16u << 20;

  // `fetch` is the download (the app hands the game's download utility); left
  // empty, every download fails with a logged line. Config and clock must
  // outlive this.
  RequestMissionDataManager(Settings settings, const ConfigManager& config, const ILocalClock& clock, Fetch fetch = {});

  // Downloads sheet "mission_<fileType>_<version>.json" unless already loaded
  // (then calls `success` at once with the first time stamp).
  void Request(const std::string& fileType, Success success, Failed failed);
  // Keeps only rows whose MissionID the server offers, with the server's point.
  void CombineMissionData(const std::vector<Qz::PointSystem::MissionGet::MissionGetResult>& serverResults);

  const MissionDataMap& MissionDatas() const { return _missionDatas; }
  bool AlreadyLoaded() const { return _alreadyLoaded; }
  bool HasCombined() const { return _hasCombined; }
  const kit::Observable<kit::Unit>& OnLoaded() const { return _onLoaded; }
  const kit::Observable<kit::Unit>& OnCombined() const { return _onCombined; }

  // The sheet name (from the settings sheet) goes in percent-encoded.
  std::string SheetUrl(const std::string& fileType) const;
  std::string CacheFilePath() const { return _settings.data_dir + "Mission/data.json"; }

 private:
  // False, with nothing stored or marked, when the body is not a sheet.
  bool OnDownloaded(DateTime stamp, const std::string& body);
  static bool IsSheet(const std::string& body, std::string& error);
  bool WriteCache(const std::string& body) const;
  std::string ReadCache(const std::string& fallback) const;
  void Convert(const std::string& text);
  bool KeepRow(const LoadMissionData& row, bool isFirstDay) const;

  Settings _settings;
  const ConfigManager& _config;
  const ILocalClock& _clock;
  Fetch _fetch;
  bool _alreadyLoaded = false;
  bool _hasCombined = false;
  DateTime _lastGetTimeStamp{};
  MissionDataMap _missionDatas;
  kit::Subject<kit::Unit> _onLoaded;
  kit::Subject<kit::Unit> _onCombined;
};

}  // namespace zorbel
