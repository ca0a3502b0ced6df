#pragma once
// What SDL's disk audio driver wrote: raw interleaved stereo 32-bit float at
// the device's rate. Read back as one channel (the game plays mono clips to
// both sides; Load checks that they match), measured over windows of frames,
// and drawn as a waveform picture for a person to look at.
#include <cstddef>
#include <string>
#include <vector>

namespace zorbel::testing {

class SoundCapture {
 public:
  // Reads `path`; `error` says why when it returns false.
  bool Load(const std::string& path, std::string* error);

  std::size_t Frames() const { return samples_.size(); }
  const std::vector<float>& Samples() const { return samples_; }

  // Root mean square over [from, from + count), clamped to the capture.
  float Rms(std::size_t from, std::size_t count) const;
  // Largest of the RMS of consecutive windows of `window` frames in [from, to).
  float LoudestWindow(std::size_t from, std::size_t to, std::size_t window) const;
  // First frame of the first window of `window` frames in [from, to) whose RMS
  // exceeds `level`; `to` when none does.
  std::size_t FirstWindowAbove(std::size_t from, std::size_t to, std::size_t window, float level) const;
  float Peak(std::size_t from, std::size_t to) const;
  // Largest change from one frame to the next in [from, to).
  float LargestStep(std::size_t from, std::size_t to) const;

  // A PNG of [from, to): per pixel column the range of the samples in it,
  // with the zero line and the levels +-1 (top and bottom edge) and +-ceiling
  // marked. False when the file cannot be written.
  bool WritePng(const std::string& path, std::size_t from, std::size_t to, float ceiling, int width = 1200,
                int height = 360) const;

 private:
  std::vector<float> samples_;
};

}  // namespace zorbel::testing
