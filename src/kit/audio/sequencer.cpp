/*
 * Synthesizes notes into mono samples and reads the text notation they are written in. ParseNotes
 * turns text into timed notes and AddNotes appends them to a track; RenderPiece then sends each
 * note through RenderVoice into a loop of fixed length, where tails that pass the end wrap to the
 * start, and levels the result. MixNote and RenderNote use the same voices on a clip that grows to
 * fit. Noise starts from fixed seeds, so the same input repeats it.
 */
#include "kit/audio/sequencer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "kit/audio/sine_rotation.h"

namespace kit {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;


// Where a voice's samples go: a loop buffer (indices wrap) or a clip that grows.
struct Sink {
  // Held by reference, so copies of a Sink write to the same buffer. With wrap set the buffer must
  // not be empty, as the index is taken modulo its size.
  std::vector<float>& samples;
  bool wrap;
  void Add(std::size_t at, float v) {
    if (wrap) {
      samples[at % samples.size()] += v;
      return;
    }
    if (at >= samples.size()) samples.resize(at + 1, 0.0f);
    samples[at] += v;
  }
};

// A smooth release over the last `release` seconds after the held part.
float Release(float t, float held, float release) {
  // Falls in a straight line: with held 1.5 and release 0.4, t = 1.7 gives 0.5, and from 1.9 on
  // the result is 0.
  if (t <= held) return 1.0f;
  float r = (t - held) / release;
  return r >= 1 ? 0.0f : 1.0f - r;
}

struct Partial {
  double ratio;
  float amp;
  float tau;  // seconds for the level to fall to 1/e
};

void Partials(Sink sink, std::size_t start, double hz, int rate, float held, float ring, float release,
              float attack, float level, std::initializer_list<Partial> partials) {
  const float total = held + ring;
  const auto count = static_cast<std::size_t>(total * rate);
  for (const Partial& p : partials) {
    // At 44100 the limit is 19845 Hz; a partial past half the rate would fold back as a wrong,
    // lower tone.
    if (hz * p.ratio >= rate * 0.45) continue;  // above what the rate can hold
    SineRotation osc(hz * p.ratio, rate);
    // Multiplying by this once per sample brings the level to 1/e after tau seconds without an exp
    // call for each sample.
    const float decay = std::exp(-1.0f / (p.tau * static_cast<float>(rate)));
    float env = p.amp * level;
    for (std::size_t i = 0; i < count; ++i, env *= decay) {
      float t = static_cast<float>(i) / static_cast<float>(rate);
      float a = t < attack ? t / attack : 1.0f;
      sink.Add(start + i, osc.Next() * env * a * Release(t, held + ring - release, release));
    }
  }
}

std::uint32_t NextNoise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state;
}

// Keeps the upper 24 bits, which a float holds exactly and which vary better than the low ones: 0
// maps to -1, the largest value to just under 1.
float Noise(std::uint32_t& state) { return static_cast<float>(NextNoise(state) >> 8) / 8388608.0f - 1.0f; }

// Adds one note to the sink from sample start on. The drums ignore hz and held. The seed is a
// copy, so a voice's noise does not advance the caller's sequence.
void RenderVoice(Sink sink, std::size_t start, Instrument instrument, double hz, float held, float velocity,
                 int rate, std::uint32_t seed) {
  const float v = velocity;
  switch (instrument) {
    case Instrument::Bell:
      Partials(sink, start, hz, rate, std::min(held, 0.3f), 1.6f, 0.4f, 0.003f, 0.55f * v,
               {{1, 1.0f, 0.9f}, {2.76, 0.35f, 0.35f}, {5.4, 0.12f, 0.12f}, {2.0, 0.2f, 0.6f}});
      return;
    case Instrument::Piano:
      Partials(sink, start, hz, rate, held, 0.25f, 0.2f, 0.004f, 0.5f * v,
               {{1, 1.0f, 0.8f}, {2, 0.45f, 0.45f}, {3, 0.2f, 0.25f}, {4, 0.1f, 0.15f}});
      return;
    case Instrument::Pluck: {
      // A noise burst circulating in a delay line one period long, softened
      // each pass: a plucked string.
      const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / hz));
      // The burst is softened twice and the note eased in over 3 ms: a pluck
      // without a click at its start.
      std::vector<float> line(period);
      float smooth = 0, smoother = 0;
      for (float& s : line) {
        smooth += 0.35f * (Noise(seed) - smooth);
        s = smoother += 0.35f * (smooth - smoother);
      }
      const float total = held + 0.3f;
      const auto count = static_cast<std::size_t>(total * rate);
      // k goes round the line as a ring: at rate 44100 a 440 Hz note has 100 samples, each played
      // and rewritten once per 100 steps.
      std::size_t k = 0;
      for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float out = line[k];
        std::size_t next = (k + 1) % period;
        // Averaging neighbours wears down high frequencies first, and the factor 0.995 makes the
        // whole string die away.
        line[k] = 0.5f * (line[k] + line[next]) * 0.995f;
        k = next;
        const float ease = t < 0.003f ? t / 0.003f : 1.0f;
        sink.Add(start + i, out * 1.2f * v * ease * Release(t, held, 0.3f));
      }
      return;
    }
    case Instrument::Bass: {
      // A triangle (few, soft harmonics) over a sine of the same pitch.
      const float total = held + 0.08f;
      const auto count = static_cast<std::size_t>(total * rate);
      SineRotation sub(hz, rate);
      double phase = 0, step = hz / rate;
      for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1; the formula needs the phase kept in
        // 0..1, as done below.
        float tri = 4.0f * std::fabs(static_cast<float>(phase) - 0.5f) - 1.0f;
        phase += step;
        phase -= std::floor(phase);
        float a = t < 0.008f ? t / 0.008f : 1.0f;
        float body = 0.75f + 0.25f * std::exp(-t / 0.15f);
        sink.Add(start + i, (0.35f * tri + 0.65f * sub.Next()) * 0.7f * v * a * body * Release(t, held, 0.08f));
      }
      return;
    }
    case Instrument::Pad: {
      const float attack = 0.35f, release = 0.6f, total = held + release;
      const auto count = static_cast<std::size_t>(total * rate);
      // The two detuned sines beat slowly: for 440 Hz they run at 438.68 and 441.32, swelling 2.64
      // times a second.
      SineRotation a(hz * 0.997, rate), b(hz * 1.003, rate), c(hz * 2.0, rate);
      for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float env = (t < attack ? t / attack : 1.0f) * Release(t, held, release);
        sink.Add(start + i, (0.4f * a.Next() + 0.4f * b.Next() + 0.12f * c.Next()) * 0.35f * v * env);
      }
      return;
    }
    case Instrument::Kick: {
      const auto count = static_cast<std::size_t>(0.35f * rate);
      double phase = 0;
      for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // The pitch drops from 143 Hz towards 48. Adding up the phase step by step keeps the wave
        // unbroken while the frequency moves.
        double f = 48.0 + 95.0 * std::exp(-t / 0.03);
        phase += f / rate;
        float env = std::exp(-t / 0.11f) * std::min(1.0f, t / 0.002f);
        sink.Add(start + i, static_cast<float>(std::sin(kTwoPi * phase)) * env * 0.9f * v);
      }
      return;
    }
    case Instrument::Snare: {
      const auto count = static_cast<std::size_t>(0.22f * rate);
      SineRotation body(185, rate);
      float prev = 0;
      for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // The difference of successive noise samples takes out the low end.
        float n = Noise(seed), hp = n - prev;
        prev = n;
        float out = 0.5f * hp * std::exp(-t / 0.055f) + 0.45f * body.Next() * std::exp(-t / 0.03f);
        sink.Add(start + i, out * std::min(1.0f, t / 0.001f) * 0.6f * v);
      }
      return;
    }
    case Instrument::Hat: {
      const auto count = static_cast<std::size_t>(0.07f * rate);
      float p1 = 0, p2 = 0;
      for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float n = Noise(seed), h1 = n - p1;
        p1 = n;
        float h2 = h1 - p2;
        p2 = h1;
        sink.Add(start + i, 0.25f * h2 * std::exp(-t / 0.018f) * v);
      }
      return;
    }
  }
}

// Reads a letter, an optional # or b, and a one-digit octave that may be negative: A4 is 12 * 5 +
// 9 = 69, Bb-1 is 10. Failure returns 0, which is also the pitch of C-1, so callers must test ok.
int PitchOf(std::string_view name, bool& ok) {
  static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  ok = false;
  if (name.empty()) return 0;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return 0;
  int semis = kSemis[letter - 'A'];
  std::size_t i = 1;
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) semis += name[i++] == '#' ? 1 : -1;
  if (i >= name.size()) return 0;
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  ok = true;
  return 12 * (octave + 1) + semis;
}

// Brings the quieter stretches of a loop (a sparse intro) up towards its
// loudest, at most doubling them: a gain per half second, eased from one
// half second to the next (and around the loop's seam), so that the music
// sits at one level under the game's effects.
void EvenOut(std::vector<float>& samples, int rate) {
  const std::size_t block = static_cast<std::size_t>(rate) / 2;
  const std::size_t blocks = samples.size() / block;
  if (blocks < 2) return;
  std::vector<float> rms(blocks);
  float loudest = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    double sum = 0;
    for (std::size_t i = b * block; i < (b + 1) * block; ++i) sum += double(samples[i]) * samples[i];
    rms[b] = static_cast<float>(std::sqrt(sum / block));
    loudest = std::max(loudest, rms[b]);
  }
  if (loudest <= 0) return;
  std::vector<float> gain(blocks);
  // With loudest at 0.4, a block at 0.2 gets 0.34 / 0.2 = 1.7, one at 0.1 is held to 2, and blocks
  // from 0.34 up keep gain 1.
  for (std::size_t b = 0; b < blocks; ++b)
    gain[b] = rms[b] > 0 ? std::clamp(0.85f * loudest / rms[b], 1.0f, 2.0f) : 1.0f;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Between the centres of the two nearest blocks, wrapping at the ends.
    const double at = (static_cast<double>(i) - block / 2.0) / block;
    const double floor = std::floor(at);
    // The first half block lies before centre 0, where floor is -1; adding blocks before the
    // second modulo turns that into the last block.
    const auto a = static_cast<std::size_t>((static_cast<long long>(floor) % static_cast<long long>(blocks) + blocks) % blocks);
    const std::size_t b = (a + 1) % blocks;
    const auto t = static_cast<float>(at - floor);
    samples[i] *= gain[a] + (gain[b] - gain[a]) * t;
  }
}

}  // namespace

double PitchHz(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// From beat 0, "C4+E4/2! r/1 G4/0.5?" gives C4 and E4 at beat 0 for 2 beats at velocity 1, a rest,
// then G4 at beat 3 at 0.55, and endBeat 3.5. A token without a slash or with a bad length clears
// ok and takes no time; a bad pitch name clears ok, but its beats still pass.
ParsedNotes ParseNotes(std::string_view text, float startBeat) {
  ParsedNotes out;
  float beat = startBeat;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t' || text[i] == '|')) ++i;
    if (i >= text.size()) break;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t' && text[end] != '|') ++end;
    std::string_view token = text.substr(i, end - i);
    i = end;
    std::size_t slash = token.find('/');
    if (slash == std::string_view::npos) {
      out.ok = false;
      continue;
    }
    std::string_view pitches = token.substr(0, slash);
    std::string length(token.substr(slash + 1));
    float velocity = 0.8f;
    if (!length.empty() && (length.back() == '!' || length.back() == '?')) {
      velocity = length.back() == '!' ? 1.0f : 0.55f;
      length.pop_back();
    }
    char* parsedEnd = nullptr;
    float beats = std::strtof(length.c_str(), &parsedEnd);
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (parsedEnd == length.c_str() || *parsedEnd != '\0' || !(beats > 0)) {
      out.ok = false;
      continue;
    }
    if (pitches != "r") {
      std::size_t from = 0;
      // The <= lets a trailing + yield an empty name, which PitchOf refuses: C4+/1 keeps C4 and
      // clears ok.
      while (from <= pitches.size()) {
        std::size_t plus = pitches.find('+', from);
        std::string_view one = pitches.substr(from, plus == std::string_view::npos ? std::string_view::npos : plus - from);
        bool ok = false;
        int pitch = PitchOf(one, ok);
        if (ok)
          out.notes.push_back({beat, beats, pitch, velocity});
        else
          out.ok = false;
        if (plus == std::string_view::npos) break;
        from = plus + 1;
      }
    }
    beat += beats;
  }
  out.endBeat = beat;
  return out;
}

float AddNotes(Track& track, std::string_view text, float startBeat) {
  ParsedNotes parsed = ParseNotes(text, startBeat);
  track.notes.insert(track.notes.end(), parsed.notes.begin(), parsed.notes.end());
  return parsed.endBeat;
}

AudioClip RenderPiece(const Piece& piece, int sampleRate, float peak) {
  AudioClip clip;
  clip.sample_rate = sampleRate;
  const double secondsPerBeat = 60.0 / std::max(1.0f, piece.bpm);
  clip.samples.assign(static_cast<std::size_t>(piece.beats * secondsPerBeat * sampleRate), 0.0f);
  // Must come before any voice: the wrapping sink cannot index an empty loop.
  if (clip.samples.empty()) return clip;
  std::uint32_t seed = 0x9E3779B9u;
  for (const Track& track : piece.tracks) {
    for (const Note& note : track.notes) {
      auto start = static_cast<std::size_t>(note.beat * secondsPerBeat * sampleRate);
      float held = static_cast<float>(note.beats * secondsPerBeat);
      // Each note draws a fresh seed, so repeated snare or hat hits differ from one another.
      RenderVoice(Sink{clip.samples, true}, start, track.instrument, PitchHz(note.pitch), held,
                  note.velocity * track.level, sampleRate, NextNoise(seed));
    }
  }
  // Done before the peak scaling, since these gains change the peak.
  EvenOut(clip.samples, sampleRate);
  float top = 0;
  for (float s : clip.samples) top = std::max(top, std::fabs(s));
  if (top > 0)
    for (float& s : clip.samples) s *= peak / top;
  return clip;
}

// Adds to what the clip already holds, with no peak scaling, so overlapping notes can sum past 1.
// A negative time counts as 0.
void MixNote(AudioClip& clip, Instrument instrument, int pitch, float atSeconds, float seconds, float level) {
  auto start = static_cast<std::size_t>(std::max(0.0f, atSeconds) * clip.sample_rate);
  RenderVoice(Sink{clip.samples, false}, start, instrument, PitchHz(pitch), seconds, level, clip.sample_rate,
              0x2545F491u + static_cast<std::uint32_t>(pitch));
}

// The tail comes on top of seconds: a piano note of 0.5 s yields 0.75 s of samples.
AudioClip RenderNote(Instrument instrument, int pitch, float seconds, float velocity, int sampleRate) {
  AudioClip clip;
  clip.sample_rate = sampleRate;
  MixNote(clip, instrument, pitch, 0, seconds, velocity);
  return clip;
}

}  // namespace kit
