#pragma once
// What a record's state checks compare: the board's balls (level, place,
// frozen), score, lowest spawn level, items, the point balance, the
// missions' counters, the scenes and the slot's phase and plays.
#include <nlohmann/json.hpp>

#include "kit/automation/automation_channel.h"

namespace zorbel {

// `channel` carries the game's state providers (AddGameStateProviders).
nlohmann::ordered_json RecordStateSummary(kit::AutomationChannel& channel);

}  // namespace zorbel
