#pragma once
// The stored record of one ball: its level and world position. Velocity,
// rotation and selection are not kept.
#include <optional>
#include <tuple>
#include <vector>

#include "kit/json/json_record.h"
#include "kit/math/vec.h"

namespace zorbel {

struct SaveVector3 {
  float x = 0, y = 0, z = 0;
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("x", &SaveVector3::x), kit::JsonField("y", &SaveVector3::y), kit::JsonField("z", &SaveVector3::z));
  kit::Vec3 ToVec3() const { return {x, y, z}; }
  static SaveVector3 From(kit::Vec3 v) { return {v.x, v.y, v.z}; }
};

struct BallSaveData {
  // -1 until read: a stored record whose level is missing or no int (say
  // 2147483648) is no ball of the game, and is left out on restore.
  int Level = -1;
  SaveVector3 WorldPosition;
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("Level", &BallSaveData::Level),
                                                      kit::JsonField("WorldPosition", &BallSaveData::WorldPosition));
};

// The stored text's top level: {"target":[...]}.
struct BallSaveDataList {
  std::optional<std::vector<BallSaveData>> target;
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("target", &BallSaveDataList::target));
};

}  // namespace zorbel
