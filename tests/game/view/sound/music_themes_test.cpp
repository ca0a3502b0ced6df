#include <gtest/gtest.h>

#include "game/view/sound/music/themes.h"

namespace zorbel::music {
namespace {

// Each piece: at least a minute before it repeats, several voices, every
// note inside the loop and within a playable range.
TEST(MusicThemes, EachPieceRunsOverAMinuteWithSeveralVoicesAndPlayableNotes) {
  for (const kit::Piece& piece : {BoardTheme(), SlotTheme()}) {
    EXPECT_GE(piece.beats * 60.0f / piece.bpm, 60.0f);
    int voices = 0;
    for (const kit::Track& track : piece.tracks) {
      if (track.notes.empty()) continue;
      ++voices;
      for (const kit::Note& note : track.notes) {
        EXPECT_GE(note.beat, 0.0f);
        EXPECT_LT(note.beat, piece.beats);
        EXPECT_GE(note.pitch, 23);   // B0
        EXPECT_LE(note.pitch, 100);  // E7
      }
    }
    EXPECT_GE(voices, 5);
  }
}

}  // namespace
}  // namespace zorbel::music
