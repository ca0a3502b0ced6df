#pragma once
// Music as note data, rendered by our own instruments into one clip that
// loops without a seam (what rings past the end is folded onto the start).
//
// A piece is a tempo, a length in beats and tracks; a track is an
// instrument, a level and notes. Notes can be written as text, one token
// per note or rest, each a pitch and a length in beats:
//   "C4/1 E4/0.5 G4/0.5 r/2 C3+G3+E4/4"
// Pitches are a letter, an optional # or b and an octave (C4 is middle C,
// A4 440 Hz); "+" joins a chord; "r" is a rest; a trailing "!" plays the
// note louder and "?" softer. ParseNotes returns the notes from a start
// beat and where the text ends.
#include <string_view>
#include <vector>

#include "kit/audio/audio_clip.h"

namespace kit {

enum class Instrument {
  Bell,   // a struck tone with a slightly inharmonic partial, long decay
  Piano,  // an electric-piano-like tone: harmonic partials, medium decay
  Pluck,  // a plucked string (a delay line through a soft low-pass)
  Bass,   // a round bass: triangle and sub sine, held
  Pad,    // a soft, slow chord bed of detuned sines
  Kick,
  Snare,
  Hat,
};

struct Note {
  float beat = 0;    // start, in beats from the piece's start
  float beats = 1;   // length
  int pitch = 60;    // MIDI number (60 = C4)
  float velocity = 0.8f;
};

struct Track {
  Instrument instrument = Instrument::Piano;
  float level = 0.5f;
  std::vector<Note> notes;
};

struct Piece {
  float bpm = 100;
  float beats = 64;  // the loop's length
  std::vector<Track> tracks;
};

struct ParsedNotes {
  std::vector<Note> notes;
  float endBeat = 0;
  bool ok = true;  // false: a token was not understood (skipped)
};
ParsedNotes ParseNotes(std::string_view text, float startBeat = 0);

// Adds the text's notes to `track` from `startBeat`; returns the end beat.
float AddNotes(Track& track, std::string_view text, float startBeat);

double PitchHz(int pitch);

// The whole piece at `sampleRate`, normalised so that its peak is `peak`.
AudioClip RenderPiece(const Piece& piece, int sampleRate, float peak = 0.5f);
// One note of an instrument on its own (for sound effects), `seconds` long.
AudioClip RenderNote(Instrument instrument, int pitch, float seconds, float velocity, int sampleRate);
// Adds one note into `clip` at `atSeconds` (growing it), level `level`.
void MixNote(AudioClip& clip, Instrument instrument, int pitch, float atSeconds, float seconds, float level);

}  // namespace kit
