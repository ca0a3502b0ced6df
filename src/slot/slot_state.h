#pragma once
// The slot's part of the automation "state": null while no slot is open,
// else {"phase", "count", "result", "reel_angles", "result_text"} (names of
// the phase and the result; each reel's angle in degrees now; the prize
// popup's text while it shows, else "").
#include <nlohmann/json.hpp>

namespace zorbel {

void AddSlotState(nlohmann::ordered_json& state);

}  // namespace zorbel
