#pragma once
// What a reel carries: eight symbols 45 degrees apart. The four prize symbols
// sit where the stop angles bring them to the front (a reel turned to angle
// a shows the symbol at -a in the middle of the window); the other four fill
// the rest of the drum and never make a prize line.
#include <array>
#include <string>

#include "kit/math/vec.h"

namespace zorbel {

struct ReelSymbol {
  int angle;         // degrees on the drum
  const char* text;  // drawn as a glyph
  unsigned color;    // 0xRRGGBB
  float size;        // relative to the reel's symbol size
};

inline constexpr std::array<ReelSymbol, 8> kReelSymbols{{
    {10, "7", 0xE0242B, 1.15f},     // first prize
    {55, "♥", 0xF0508C, 1.0f},      // fourth prize
    {100, "BAR", 0x2B2F4A, 0.62f},  // second prize
    {145, "★", 0xF2A81D, 1.05f},    // third prize
    {190, "◆", 0x2F7FE0, 0.95f},
    {235, "♣", 0x2E9E5A, 1.0f},
    {280, "●", 0xF07A22, 0.9f},
    {325, "♪", 0x8B4FD8, 1.0f},
}};

// The symbol in the middle of the window for a reel at `reelAngle` degrees.
const ReelSymbol& FrontSymbol(float reelAngle);

}  // namespace zorbel
