/*
 * Fetches the mission sheet, checks its shape and fills the mission map, then trims that map
 * against the server's answer. A fetched body passes through the shape check, the cache write and
 * read-back, and the conversion to rows before subscribers hear of the load. Combining has to come
 * after that: done earlier, it would trim an empty map, and rows appended later would carry no
 * server point. The loaded and combined flags are each set before their event fires, so a
 * subscriber that asks during the event sees the new state.
 */
#include "pointsystem/ingame/flow/request_mission_data_manager.h"

#include "kit/log/log.h"
#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"
#include "pointsystem/ingame/common/percent_encoding.h"

#include <cstdio>
#include <filesystem>

#include "kit/prefs/player_prefs.h"
#include "pointsystem/ingame/config/request_config_data_manager.h"
#include "shared/config/config_manager.h"

namespace zorbel {

RequestMissionDataManager::RequestMissionDataManager(Settings settings, const ConfigManager& config,
                                                     const ILocalClock& clock, Fetch fetch)
    : _settings(std::move(settings)), _config(config), _clock(clock), _fetch(std::move(fetch)) {
  // Tests the member, since the parameter has already been moved from.
  if (!_fetch) {
    _fetch = [](const std::string& url, RequestDataManager::Success, RequestDataManager::Failed failed) {
      kit::log::Error("mission sheet: no download for %s", url.c_str());
      if (failed) failed();
    };
  }
}

std::string RequestMissionDataManager::SheetUrl(const std::string& fileType) const {
  // Leaves 0 to 999 for a present-day clock: 1700000000123 ms gives nocache=123. The value can
  // repeat between requests.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(_clock.Now().time_since_epoch()).count() % 1000;
  return _settings.data_host_base_url + RequestConfigDataManager::HostFolderOf(_settings.application_identifier) +
         "/mission_" + PercentEncode(fileType) + "_" + _settings.version + ".json?nocache=" + std::to_string(ms);
}

void RequestMissionDataManager::Request(const std::string& fileType, Success success, Failed failed) {
  if (_alreadyLoaded) {
    if (success) success(_lastGetTimeStamp);
    return;
  }
  _fetch(
      SheetUrl(fileType),
      [this, success, failed](DateTime stamp, const std::string& body) {
        // A body that is not a sheet (a portal's page, a cut-off file) is a
        // failed download: the Load scene offers a retry.
        if (!OnDownloaded(stamp, body)) {
          if (failed) failed();
          return;
        }
        if (success) success(stamp);
      },
      [failed] {
        if (failed) failed();
      });
}

// A JSON object whose "MissionList" is a list (of any rows, possibly none).
bool RequestMissionDataManager::IsSheet(const std::string& body, std::string& error) {
  auto json = kit::ParseJson(body, &error);
  if (!json) return false;
  auto list = json->is_object() ? json->find("MissionList") : json->end();
  // The object test comes first, so a top-level array or number is refused before the list
  // iterator is looked at.
  if (!json->is_object() || list == json->end() || !list->is_array()) {
    error = "no MissionList";
    return false;
  }
  return true;
}

bool RequestMissionDataManager::OnDownloaded(DateTime stamp, const std::string& body) {
  std::string error;
  if (!IsSheet(body, error)) {
    kit::log::Warning("mission sheet: the download is not a mission sheet (%s): %s; the cached file is kept",
                      error.c_str(), kit::log::Excerpt(body).c_str());
    return false;
  }
  // Nothing above this point changes state, so a refused body leaves the object ready for another
  // Request.
  _lastGetTimeStamp = stamp;
  bool cached = WriteCache(body);
  _alreadyLoaded = true;
  // The map is filled before the event because PointSystemView may combine inside its handler. If
  // the cache write failed, the body in memory is converted instead.
  Convert(cached ? ReadCache(body) : body);
  _onLoaded.OnNext({});
  return true;
}

bool RequestMissionDataManager::WriteCache(const std::string& body) const {
  std::filesystem::path path = CacheFilePath();
  // A sheet larger than the cache is read back would only be set aside.
  if (body.size() > kMaxCacheBytes) {
    kit::log::Warning("mission sheet: %zu bytes, more than the %zu cached; not cached", body.size(), kMaxCacheBytes);
    return false;
  }
  std::string error;
  if (!kit::DataFolder::PrepareStoreFolder(path.parent_path(), &error) || !kit::DataFile::Replace(path, body, &error)) {
    kit::log::Error("mission sheet: cannot replace %s: %s", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

std::string RequestMissionDataManager::ReadCache(const std::string& fallback) const {
  kit::DataFileRead read = kit::DataFile::ReadOrSetAside(CacheFilePath(), kMaxCacheBytes, "mission sheet");
  return read.status == kit::DataFileStatus::Read ? read.bytes : fallback;
}

// With the config switch on, the first day shows only first-day rows and later days only the
// others. With it off, first-day rows never show and the others show every day.
bool RequestMissionDataManager::KeepRow(const LoadMissionData& row, bool isFirstDay) const {
  const bool useFirstDay = _config.GetUseFirstDayMission();
  if (row.FirstDayMission) return isFirstDay && useFirstDay;
  return !isFirstDay || !useFirstDay;
}

void RequestMissionDataManager::Convert(const std::string& text) {
  LoadMissionDataList sheet;
  std::string error;
  if (!kit::FromJson(text, sheet, &error)) {
    kit::log::Warning("mission sheet: unreadable (%s); no missions", error.c_str());
    return;
  }
  // A missing key counts as the first day; PointSystemView stores 1 once it sees that the date has
  // changed.
  const bool isFirstDay = kit::PlayerPrefs::GetInt(kFirstLaunchKey, 0) == 0;
  for (const LoadMissionData& row : sheet.MissionList) {
    if (!KeepRow(row, isFirstDay)) continue;
    MissionData data;
    data.MissionNumber = row.Number;
    data.DisplayText = row.DisplayText;
    data.Value1 = row.Value1;
    data.Value2 = row.Value2;
    data.MissionID = row.MissionID;
    data.IsFirstDayMission = row.FirstDayMission;
    _missionDatas.Append(row.Key, std::move(data));
  }
}

void RequestMissionDataManager::CombineMissionData(
    const std::vector<Qz::PointSystem::MissionGet::MissionGetResult>& serverResults) {
  // The pointer refers into serverResults, so it is good only during this call. On duplicate ids
  // the first entry wins.
  auto pointOf = [&](int missionId) -> const int* {
    for (const auto& server : serverResults) {
      if (server.mission_id == missionId) return &server.point;
    }
    return nullptr;
  };
  for (auto& [key, rows] : _missionDatas.Entries()) {
    // Runs backwards so that an erase moves only rows already visited. With ids 7, 8, 9 and a
    // server offering 7 and 9, index 1 is erased, 9 slides into it, and index 0 is next. The order
    // of the kept rows matters: PointSystemView picks the current mission by using the completed
    // count as an index.
    for (auto i = rows.size(); i-- > 0;) {
      const int* point = pointOf(rows[i].MissionID);
      if (!point) {
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      rows[i].Point = *point;
    }
  }
  // Keys are dropped after the loop, not while their entries are being walked. An empty server
  // list leaves no keys at all.
  _missionDatas.RemoveEmptyKeys();
  _hasCombined = true;
  _onCombined.OnNext({});
}

}  // namespace zorbel
