#pragma once
// The game's music, composed as note data: the board's theme and the
// slot's. Each is a loop of 32 bars (over a minute) with a form and several
// voices; see the .cpp files for the score.
#include "kit/audio/sequencer.h"

namespace zorbel::music {

// F major, 96 beats a minute, 80 s: intro, A, B, A', turn back.
kit::Piece BoardTheme();
// C major, 126 beats a minute, 61 s: A, B, A, C; brighter, with a groove.
kit::Piece SlotTheme();

}  // namespace zorbel::music
