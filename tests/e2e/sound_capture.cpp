/*
 * Turns a raw stereo float capture into one vector of mono samples, which the measurements and the
 * waveform picture then index by frame. Load has to succeed first; the rest only read that vector
 * and cut their ranges to its length. Both window searches rest on Rms, so loudness means the same
 * in each.
 */
#include "e2e/sound_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "kit/render/image.h"

namespace zorbel::testing {

bool SoundCapture::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A frame is 8 bytes, and the division drops a cut-off last one: 20 bytes give 2 frames.
  std::size_t frames = bytes.size() / (2 * sizeof(float));
  samples_.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float lr[2];
    std::copy_n(bytes.data() + i * sizeof(lr), sizeof(lr), reinterpret_cast<char*>(lr));
    // An exact comparison, so a NaN on either side fails too. After this failure samples_ keeps
    // its full length but is only partly filled.
    if (lr[0] != lr[1]) {
      *error = "left and right differ at frame " + std::to_string(i);
      return false;
    }
    samples_[i] = lr[0];
  }
  return true;
}

float SoundCapture::Rms(std::size_t from, std::size_t count) const {
  std::size_t to = std::min(samples_.size(), from + count);
  // An empty range counts as silence and never reaches the division by zero below.
  if (from >= to) return 0.0f;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples_[i]) * samples_[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

float SoundCapture::LoudestWindow(std::size_t from, std::size_t to, std::size_t window) const {
  float loudest = 0;
  // Windows overlap by half, so a short sound split by one window falls whole into the next.
  // `window` must be at least 2, or the step is 0.
  for (std::size_t at = from; at + window <= std::min(to, samples_.size()); at += window / 2)
    loudest = std::max(loudest, Rms(at, window));
  return loudest;
}

std::size_t SoundCapture::FirstWindowAbove(std::size_t from, std::size_t to, std::size_t window, float level) const {
  // Quarter steps place the onset more finely: 441 frames advance by 110. `window` must be at
  // least 4.
  for (std::size_t at = from; at + window <= std::min(to, samples_.size()); at += window / 4)
    if (Rms(at, window) > level) return at;
  return to;
}

float SoundCapture::Peak(std::size_t from, std::size_t to) const {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, samples_.size()); ++i) peak = std::max(peak, std::fabs(samples_[i]));
  return peak;
}

float SoundCapture::LargestStep(std::size_t from, std::size_t to) const {
  float step = 0;
  // Starts at 1 because each sample is compared with the one before, so the step into `from`
  // counts.
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, samples_.size()); ++i)
    step = std::max(step, std::fabs(samples_[i] - samples_[i - 1]));
  return step;
}

bool SoundCapture::WritePng(const std::string& path, std::size_t from, std::size_t to, float ceiling, int width,
                            int height) const {
  to = std::min(to, samples_.size());
  if (from >= to || width < 2 || height < 8) return false;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
  auto plot = [&](int x, int y, std::uint32_t rgb) {
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = rgb >> 16 & 0xFF, p[1] = rgb >> 8 & 0xFF, p[2] = rgb & 0xFF, p[3] = 255;
  };
  // Level +1 is the top row, -1 the bottom row.
  auto row = [&](float level) {
    // With height 360, level 0 lands on row 180 and 0.9 on row 18.
    return static_cast<int>(std::lround((1.0f - std::clamp(level, -1.0f, 1.0f)) * 0.5f * (height - 1)));
  };
  for (int x = 0; x < width; ++x) {
    plot(x, row(0), 0xBBBBBB);
    plot(x, row(ceiling), 0xE0A0A0);
    plot(x, row(-ceiling), 0xE0A0A0);
  }
  const double per_column = static_cast<double>(to - from) / width;
  float previous = samples_[from];
  for (int x = 0; x < width; ++x) {
    auto begin = from + static_cast<std::size_t>(x * per_column);
    // At least one sample per column, even when columns outnumber samples, which keeps `end - 1`
    // valid below.
    auto end = std::min(to, std::max(begin + 1, from + static_cast<std::size_t>((x + 1) * per_column)));
    // From the column before's last sample, so a zoomed-in wave reads as a line.
    float lo = previous, hi = previous;
    for (std::size_t i = begin; i < end; ++i) lo = std::min(lo, samples_[i]), hi = std::max(hi, samples_[i]);
    for (int y = row(hi); y <= row(lo); ++y) plot(x, y, 0x1F4E9A);
    previous = samples_[end - 1];
  }
  return kit::Image::WritePng(path, width, height, rgba);
}

}  // namespace zorbel::testing
