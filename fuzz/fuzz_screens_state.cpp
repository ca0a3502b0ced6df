// The screens package's stored state: the mission sequences' steps as the
// key-value store may hold them after any earlier run or damage (any type,
// any text, any key), then read into the sequences of the shipped asset,
// the current missions asked for, advanced, stored and reset.
//
// Input: records of a type byte, a key and a value (each ended by NUL); a
// key is taken whole, or by a low type byte as a sequence of the asset.
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "kit/json/json_record.h"
#include "kit/prefs/player_prefs.h"
#include "kit/prefs/prefs_store.h"
#include "kit_logs.h"
#include "pointsystem/screens/mission/initialize_mission.h"
#include "pointsystem/screens/mission/mission_service.h"
#include "pointsystem/screens/mission/reset_mission_sequence.h"

namespace {

using namespace zorbel::screens;

MissionSettingsSO Asset() {
  std::ifstream in(ZORBEL_SOURCE_DIR "/assets/pointscreens/production/mission.json");
  std::stringstream text;
  text << in.rdbuf();
  auto json = kit::ParseJson(text.str());
  if (!json) zorbel::fuzz::Fail("the shipped mission asset does not parse");
  return MissionSettingsSO::From(*json);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  kit::PlayerPrefs::UseInMemory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const MissionSettingsSO asset = Asset();
  kit::PlayerPrefs::DeleteAll();
  zorbel::fuzz::Input in(data, size);
  while (!in.Rest().empty()) {
    const std::uint8_t type = in.Byte();
    std::string key(in.Field());
    const std::string value(in.Field());
    const auto& sequences = asset.MissionSequences();
    if (type < 0x20 && !sequences.empty()) key = sequences[type % sequences.size()]._key;
    kit::PlayerPrefs::Store().SetFromText(MissionRepository::kKeyPrefix + key, value,
                                          static_cast<kit::PrefsType>(type % 3));
  }
  MissionRepository repository(asset);
  MissionSettings settings;
  InitializeMission(settings, repository).Drive();
  for (auto& [key, sequence] : settings.Sequences()) {
    if (sequence.ProgressStep() < 0 || sequence.ProgressStep() > sequence.Count())
      zorbel::fuzz::Fail("a stored step outside its sequence");
    if (MissionService::CurrentMissionOf(settings, key)) {
      sequence.Progress();
      repository.SaveProgressStep(key, sequence.ProgressStep());
    }
  }
  ResetMissionSequence(settings, repository).Drive(asset.MissionSequences().empty() ? "" : asset.MissionSequences()[0]._key);
  return 0;
}
