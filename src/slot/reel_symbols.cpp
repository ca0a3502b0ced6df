/*
 * Finds the symbol nearest the front, measuring the shorter way round the circle: a sum of 350
 * degrees counts as 10 away.
 */
#include "slot/reel_symbols.h"

#include <cmath>

namespace zorbel {

const ReelSymbol& FrontSymbol(float reelAngle) {
  const ReelSymbol* best = &kReelSymbols[0];
  float bestDistance = 1e9f;
  for (const ReelSymbol& s : kReelSymbols) {
    float d = std::fmod(std::fabs(static_cast<float>(s.angle) + reelAngle), 360.0f);
    d = std::min(d, 360.0f - d);
    if (d < bestDistance) bestDistance = d, best = &s;
  }
  return *best;
}

}  // namespace zorbel
