#include "kit/audio/sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kit {
namespace {

TEST(Sequencer, NoteTextReadsPitchesLengthsChordsRestsAndAccents) {
  struct Case {
    const char* text;
    std::vector<int> pitches;
    std::vector<float> beats;  // each note's start
    float end;
    bool ok;
  } cases[] = {
      {"C4/1 E4/0.5 G4/0.5", {60, 64, 67}, {0, 1, 1.5f}, 2, true},
      {"A4/2 | r/1 Bb3/1", {69, 58}, {0, 3}, 4, true},
      {"C3+E3+G3/4", {48, 52, 55}, {0, 0, 0}, 4, true},
      {"F#5/1! C-1/1?", {78, 0}, {0, 1}, 2, true},
      // What cannot be read is skipped and said so; what can is kept.
      {"C4/x H4/1 D4/1", {62}, {1}, 2, false},
      {"C4 E4/1", {64}, {0}, 1, false},
  };
  for (const Case& c : cases) {
    ParsedNotes parsed = ParseNotes(c.text);
    std::vector<int> pitches;
    std::vector<float> beats;
    for (const Note& n : parsed.notes) {
      pitches.push_back(n.pitch);
      beats.push_back(n.beat);
    }
    EXPECT_EQ(pitches, c.pitches) << c.text;
    EXPECT_EQ(beats, c.beats) << c.text;
    EXPECT_FLOAT_EQ(parsed.endBeat, c.end) << c.text;
    EXPECT_EQ(parsed.ok, c.ok) << c.text;
  }
  ParsedNotes accents = ParseNotes("C4/1! C4/1 C4/1?");
  ASSERT_EQ(accents.notes.size(), 3u);
  EXPECT_GT(accents.notes[0].velocity, accents.notes[1].velocity);
  EXPECT_GT(accents.notes[1].velocity, accents.notes[2].velocity);
}

// A piece is exactly its beats long, peaks where asked, and what rings past
// its end is heard at its start: the loop has no seam.
TEST(Sequencer, APieceLoopsWithoutASeam) {
  Piece piece;
  piece.bpm = 120;  // half a second a beat
  piece.beats = 8;
  Track bell{Instrument::Bell, 1.0f, {}};
  AddNotes(bell, "r/7 A4/1", 0);  // struck in the last beat, rings on
  piece.tracks = {bell};
  AudioClip clip = RenderPiece(piece, 44100, 0.5f);
  ASSERT_EQ(clip.samples.size(), 4u * 44100);
  float peak = 0, largestStep = 0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    peak = std::max(peak, std::fabs(clip.samples[i]));
    float next = clip.samples[(i + 1) % clip.samples.size()];
    largestStep = std::max(largestStep, std::fabs(next - clip.samples[i]));
  }
  EXPECT_NEAR(peak, 0.5f, 1e-4f);
  double start = 0;
  for (std::size_t i = 0; i < 4410; ++i) start += std::fabs(clip.samples[i]);
  EXPECT_GT(start / 4410, 0.01) << "the tail folded onto the start";
  EXPECT_LT(largestStep, 0.25f) << "no jump at the seam or anywhere";
}

}  // namespace
}  // namespace kit
