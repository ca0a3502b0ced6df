#pragma once
// The game's sound effects, built by our instruments (kit/audio/sequencer.h)
// when the clips are made: short, each with a character of its own, and
// mixed to sit above the music.
#include "kit/audio/audio_clip.h"

namespace zorbel::effects {

// A ball joins the chain: a bright pluck with a bell's glint.
kit::AudioClip Connect(int sampleRate);
// A merge step to `level` (0 and up): a round pop whose pitch climbs the
// scale with the level, an octave every seven levels.
kit::AudioClip Merge(int level, int sampleRate);
// An item put to use: a quick rising three-note figure.
kit::AudioClip ItemUse(int sampleRate);
// A big ball: a short fanfare on the bell and piano.
kit::AudioClip BigBall(int sampleRate);
// The slot: one reel stopping (a tick) and a win (a bright run up and a chord).
kit::AudioClip ReelStop(int sampleRate);
kit::AudioClip SlotWin(int sampleRate);

constexpr int kMergeLevels = 24;  // clips made; higher levels use the last

}  // namespace zorbel::effects
