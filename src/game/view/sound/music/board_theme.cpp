// The board's theme: an easy-going tune in F major for long stretches of
// play. 32 bars at 96 beats a minute (80 s):
//   intro (4 bars)  pad, bass and a plucked arpeggio, a bell motif
//   A (8)           the piano melody over a soft beat
//   B (8)           the bell sings, the arpeggio under it, hats join
//   A' (8)          the melody again with a new ending
//   turn (4)        the arpeggio alone, back to the intro
#include "game/view/sound/music/music_patterns.h"
#include "game/view/sound/music/themes.h"

namespace zorbel::music {
namespace {

const Bar F{"F3+A3+C4", "F2"}, Dm{"D3+F3+A3", "D2"}, Bb{"Bb2+D3+F3", "Bb1"}, C{"C3+E3+G3", "C2"},
    Am{"A2+C3+E3", "A1"}, Gm{"G2+Bb2+D3", "G1"};

const std::vector<Bar> kIntro{F, Dm, Bb, C};
const std::vector<Bar> kA{F, Am, Bb, C, F, Dm, Gm, C};
const std::vector<Bar> kB{Bb, C, Am, Dm, Gm, Am, Bb, C};
const std::vector<Bar> kA2{F, Am, Bb, C, Dm, Bb, C, F};
const std::vector<Bar> kTurn{Bb, C, F, F};

constexpr const char* kMelodyA =
    "C5/1 A4/0.5 C5/0.5 F5/1.5 E5/0.5 | E5/1 C5/1 A4/2 | D5/1 F5/0.5 D5/0.5 Bb4/1 D5/1 |"
    " C5/1.5 D5/0.5 E5/1 G5/1 | A5/1! G5/0.5 F5/0.5 C5/1 F5/1 | E5/0.5 F5/0.5 E5/1 D5/2 |"
    " D5/1 Bb4/1 G4/1 Bb4/1 | C5/3 r/1";
constexpr const char* kMelodyA2 =
    "C5/1 A4/0.5 C5/0.5 F5/1.5 E5/0.5 | E5/1 C5/1 A4/2 | D5/1 F5/0.5 D5/0.5 Bb4/1 D5/1 |"
    " C5/1.5 D5/0.5 E5/1 G5/1 | F5/1 E5/0.5 D5/0.5 A4/2 | Bb4/1 D5/1 F5/1 G5/1 |"
    " A5/1.5! G5/0.5 E5/1 C5/1 | F5/3 r/1";
constexpr const char* kBellB =
    "D6/2 F5/2 | E5/2 G5/2 | A5/3 G5/1 | F5/4 | G5/2 Bb5/2 | A5/2 E5/2 | F5/2 D5/2 | E5/2 G5/2";
constexpr const char* kBellIntro = "r/2 C6/1? A5/1? | r/2 D6/1? A5/1? | r/2 D6/1? F5/1? | r/2 E6/1? G5/1?";

}  // namespace

kit::Piece BoardTheme() {
  kit::Piece piece;
  piece.bpm = 96;
  piece.beats = 32 * kBeatsPerBar;
  const float intro = 0, a = 4 * kBeatsPerBar, b = 12 * kBeatsPerBar, a2 = 20 * kBeatsPerBar,
              turn = 28 * kBeatsPerBar;

  kit::Track pad{kit::Instrument::Pad, 0.45f, {}};
  kit::Track bass{kit::Instrument::Bass, 0.7f, {}};
  for (auto [bars, at] : {std::pair{&kIntro, intro}, {&kA, a}, {&kB, b}, {&kA2, a2}, {&kTurn, turn}}) {
    Pad(pad, *bars, at);
    Bass(bass, *bars, bars == &kB ? "R/1 R/0.5 F/0.5 O/1 F/1" : "R/1.5 R/0.5 F/1 R/1", at);
  }

  kit::Track pluck{kit::Instrument::Pluck, 0.35f, {}};
  Arpeggio(pluck, kIntro, 1, intro);
  Arpeggio(pluck, kB, 1, b);
  Arpeggio(pluck, kTurn, 1, turn);

  kit::Track piano{kit::Instrument::Piano, 0.75f, {}};
  kit::AddNotes(piano, kMelodyA, a);
  kit::AddNotes(piano, kMelodyA2, a2);

  kit::Track bell{kit::Instrument::Bell, 0.5f, {}};
  kit::AddNotes(bell, kBellIntro, intro);
  kit::AddNotes(bell, kBellB, b);

  kit::Track kick{kit::Instrument::Kick, 0.55f, {}}, snare{kit::Instrument::Snare, 0.3f, {}},
      hat{kit::Instrument::Hat, 0.35f, {}};
  Groove(kick, 24, "C4/2 C4/2", a);
  Groove(snare, 24, "r/1 C4/1? r/1 C4/1?", a);
  Groove(hat, 16, "r/0.5 C4/0.5? r/0.5 C4/0.5? r/0.5 C4/0.5? r/0.5 C4/0.5?", b);

  piece.tracks = {pad, bass, pluck, piano, bell, kick, snare, hat};
  return piece;
}

}  // namespace zorbel::music
