#include "game/model/palette/color_blind_palette.h"

#include <array>

namespace zorbel {
namespace {

// Dark and light by turns; the last colour is followed by the first.
constexpr std::array<unsigned, 10> kColors = {
    0x0072B2u,  // blue
    0xF0E442u,  // yellow
    0xD55E00u,  // vermillion
    0x56B4E9u,  // sky blue
    0x7A3D6Bu,  // plum
    0xE69F00u,  // orange
    0x00664Au,  // deep bluish green
    0xF2B6D2u,  // pale reddish purple
    0x8C5A00u,  // ochre brown
    0xE8E8E8u,  // near white
};

constexpr std::array<BallMark, 5> kMarks = {BallMark::None, BallMark::Ring, BallMark::Dots, BallMark::DoubleRing,
                                            BallMark::Bars};

}  // namespace

BallColors ColorBlindPalette::Colors() {
  BallColors palette;
  for (unsigned rgb : kColors) palette.colors.push_back(kit::Color::FromHex(rgb));
  return palette;
}

BallMark ColorBlindPalette::MarkOf(int level) {
  int n = static_cast<int>(kMarks.size());
  int index = level % n;
  if (index < 0) index += n;
  return kMarks[static_cast<std::size_t>(index)];
}

}  // namespace zorbel
