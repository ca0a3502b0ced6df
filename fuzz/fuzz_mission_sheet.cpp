// The mission sheet: any text as the data host's answer, written to the
// cache of a fresh data folder and converted into the mission map, which is
// then trimmed to a server list as at start-up.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "kit_logs.h"
#include "kit/json/json_record.h"
#include "pointsystem/client/shared/api_result_dto.h"
#include "pointsystem/ingame/flow/request_mission_data_manager.h"
#include "shared/config/config_manager.h"

namespace {

struct FixedClock : zorbel::ILocalClock {
  TimePoint Now() const override { return TimePoint(std::chrono::seconds(1767225600)); }
};

std::filesystem::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  folder = std::filesystem::temp_directory_path() / ("zorbel-fuzz-mission-sheet-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  zorbel::ConfigManager config;
  FixedClock clock;
  zorbel::RequestMissionDataManager::Settings settings{"http://127.0.0.1/", "com.example.zorbel", "1.0.0",
                                                       folder.string() + "/"};
  zorbel::RequestMissionDataManager sheet(
      settings, config, clock,
      [&body](const std::string&, zorbel::RequestDataManager::Success success, zorbel::RequestDataManager::Failed) {
        success(zorbel::DateTime{}, body);
      });
  sheet.Request("prd_and", {}, {});
  static const auto offered = [] {
    Qz::PointSystem::Shared::ApiResultDto<std::vector<Qz::PointSystem::MissionGet::MissionGetResult>> answer;
    kit::FromJson(R"({"data":[{"mission_id":101,"point":5},{"mission_id":201,"point":10}]})", answer);
    return answer.data;
  }();
  sheet.CombineMissionData(offered);
  return 0;
}
