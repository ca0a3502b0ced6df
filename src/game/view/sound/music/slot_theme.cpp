// The slot's theme: a bright, bouncing tune in C major while the reels are
// on screen. 32 bars at 126 beats a minute (61 s):
//   A (8)   the bell's hook over an octave-jumping bass and four-on-the-floor
//   B (8)   the piano answers, the pluck doubles it, the beat lightens
//   A (8)   the hook again
//   C (8)   a higher, syncopated bell line, the arpeggio racing under it
#include "game/view/sound/music/music_patterns.h"
#include "game/view/sound/music/themes.h"

namespace zorbel::music {
namespace {

const Bar C{"C3+E3+G3", "C2"}, G{"B2+D3+G3", "G1"}, Am{"A2+C3+E3", "A1"}, F{"A2+C3+F3", "F1"},
    Em{"G2+B2+E3", "E2"}, Dm{"A2+D3+F3", "D2"};

const std::vector<Bar> kA{C, G, Am, F, C, G, F, G};
const std::vector<Bar> kB{F, G, Em, Am, Dm, G, C, C};
const std::vector<Bar> kC{Am, F, G, C, Am, F, Dm, G};

constexpr const char* kHook =
    "E5/0.5 G5/0.5 C6/1! G5/0.5 E5/0.5 G5/1 | D5/0.5 G5/0.5 B5/1! A5/0.5 G5/0.5 D5/1 |"
    " C5/0.5 E5/0.5 A5/1! G5/0.5 E5/0.5 C5/1 | A4/1 C5/1 F5/1 E5/1 |"
    " E5/0.5 G5/0.5 C6/1! D6/0.5 C6/0.5 G5/1 | B5/1 A5/0.5 G5/0.5 D5/2 |"
    " F5/0.5 E5/0.5 D5/0.5 C5/0.5 A4/1 C5/1 | D5/1 B4/1 G4/2";
constexpr const char* kAnswer =
    "A5/1 G5/1 F5/1 C5/1 | D5/1 E5/1 G5/2 | B4/1 E5/1 G5/1 E5/1 | C5/2 A4/2 |"
    " D5/1 F5/1 A5/1 F5/1 | G5/1 F5/1 E5/1 D5/1 | E5/2 G5/2 | C5/2 r/2";
constexpr const char* kHigh =
    "A5/1.5 E5/0.5 A5/1 B5/1 | C6/1.5! A5/0.5 F5/2 | G5/1 A5/1 B5/1 D6/1 | C6/2! G5/2 |"
    " A5/0.5 B5/0.5 C6/1 B5/1 A5/1 | F5/1 A5/1 C6/2 | D6/1 C6/1 A5/1 F5/1 | G5/2 B5/1 D6/1!";

}  // namespace

kit::Piece SlotTheme() {
  kit::Piece piece;
  piece.bpm = 126;
  piece.beats = 32 * kBeatsPerBar;
  const float a = 0, b = 8 * kBeatsPerBar, a2 = 16 * kBeatsPerBar, c = 24 * kBeatsPerBar;

  kit::Track pad{kit::Instrument::Pad, 0.35f, {}};
  kit::Track bass{kit::Instrument::Bass, 0.7f, {}};
  for (auto [bars, at] : {std::pair{&kA, a}, {&kB, b}, {&kA, a2}, {&kC, c}}) {
    Pad(pad, *bars, at);
    Bass(bass, *bars, "R/0.5 O/0.5 R/0.5 O/0.5 R/0.5 O/0.5 F/0.5 O/0.5", at);
  }

  kit::Track bell{kit::Instrument::Bell, 0.6f, {}};
  kit::AddNotes(bell, kHook, a);
  kit::AddNotes(bell, kHook, a2);
  kit::AddNotes(bell, kHigh, c);

  kit::Track piano{kit::Instrument::Piano, 0.7f, {}};
  kit::AddNotes(piano, kAnswer, b);
  kit::Track pluck{kit::Instrument::Pluck, 0.3f, {}};
  kit::AddNotes(pluck, kAnswer, b);
  Arpeggio(pluck, kC, 1, c);

  kit::Track kick{kit::Instrument::Kick, 0.55f, {}}, snare{kit::Instrument::Snare, 0.35f, {}},
      hat{kit::Instrument::Hat, 0.4f, {}};
  Groove(kick, 8, "C4/1 C4/1 C4/1 C4/1", a);
  Groove(kick, 8, "C4/2 C4/2", b);
  Groove(kick, 16, "C4/1 C4/1 C4/1 C4/1", a2);
  Groove(snare, 32, "r/1 C4/1 r/1 C4/1", a);
  Groove(hat, 32, "r/0.5 C4/0.5? r/0.5 C4/0.5? r/0.5 C4/0.5? r/0.5 C4/0.5?", a);

  piece.tracks = {pad, bass, bell, piano, pluck, kick, snare, hat};
  return piece;
}

}  // namespace zorbel::music
