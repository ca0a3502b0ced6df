#pragma once
// The "Main" scene: the puzzle board with its interface. BuildMainScene is
// the scene's composition root; the scene's objects and services live until
// the scene unloads.
#include <nlohmann/json.hpp>

#include "kit/scene/scene.h"

namespace zorbel {

inline constexpr const char* kMainSceneName = "Main";

void BuildMainScene(kit::Scene& scene);

// The puzzle's part of the automation "state": input phase, score, lowest
// spawn level, item counts, created-ball count, running refills and every
// ball (uuid, level, world and window position, frozen). Nothing when the
// puzzle is not loaded.
void AddPuzzleState(nlohmann::ordered_json& state);

}  // namespace zorbel
