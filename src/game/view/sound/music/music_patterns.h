#pragma once
// The repeating parts of a piece written bar by bar from its chords: a pad
// holding each chord, a bass line on each root, an arpeggio through each
// chord, a drum groove. A chord is note text (kit::ParseNotes) without a
// length, as "F3+A3+C4"; a root is one pitch, as "F2". 4/4: four beats a bar.
#include <string>
#include <vector>

#include "kit/audio/sequencer.h"

namespace zorbel::music {

struct Bar {
  std::string chord;  // the pad's voicing
  std::string root;   // the bass note
};

constexpr float kBeatsPerBar = 4;

// The pad holds each bar's chord for the whole bar.
void Pad(kit::Track& track, const std::vector<Bar>& bars, float startBeat);
// The bass plays `pattern` (note text with "R" for the root, "O" for the
// octave above and "F" for the fifth) in every bar.
void Bass(kit::Track& track, const std::vector<Bar>& bars, const std::string& pattern, float startBeat);
// Eighth notes through each chord an octave up: low, middle, high, top, high, middle, low, middle.
void Arpeggio(kit::Track& track, const std::vector<Bar>& bars, int octaveUp, float startBeat);
// `bars` bars of one drum line, each bar the same note text (pitch "C4" stands for a hit).
void Groove(kit::Track& track, int bars, const std::string& barText, float startBeat);

}  // namespace zorbel::music
