#pragma once
namespace zorbel {

struct TagLayerConst {
  // Every ball object carries this tag; touch picking accepts nothing else.
  static constexpr const char* TAG_BALL = "Ball";
};

}  // namespace zorbel
