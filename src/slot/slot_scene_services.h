#pragma once
// What the slot scene is built with, handed over by the game scene that
// opens it. The prize door and the advert manager must outlive the slot.
#include <cstdint>
#include <functional>
#include <optional>

#include "kit/scene/scene.h"

namespace zorbel {

class ConfigManager;
class IAdManager;
class IMissionPrizeController;

struct SlotSceneServices {
  IMissionPrizeController* prizes = nullptr;  // the point system's; null: prizes cannot be paid
  const ConfigManager* config = nullptr;        // null: the defaults
  IAdManager* ads = nullptr;                    // null: the video button grants nothing
  std::optional<std::uint64_t> seed;            // fixes the draws
  // Builds what the app shows over the slot (the loading popup of the
  // point system) in the slot scene; may be empty.
  std::function<void(kit::Scene&)> buildOverlays;
};

}  // namespace zorbel
