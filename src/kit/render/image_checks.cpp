#include "kit/render/image_checks.h"

#include <algorithm>
#include <cstddef>

namespace kit {

bool JpegHuffmanTablesFit(std::span<const std::uint8_t> b) {
  const std::size_t n = b.size();
  // Past the end the decoder reads zeros.
  auto at = [&](std::size_t i) -> unsigned { return i < n ? b[i] : 0u; };
  std::size_t i = 0;
  while (i < n && b[i] == 0xFF) ++i;  // the decoder skips fill bytes before a marker
  if (i == 0 || at(i) != 0xD8) return true;  // not a JPEG
  ++i;
  while (i < n) {
    if (b[i] != 0xFF) {  // entropy-coded data
      ++i;
      continue;
    }
    while (i < n && b[i] == 0xFF) ++i;
    if (i >= n) break;
    const unsigned marker = b[i++];
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9) break;  // end of image
    const std::size_t length = (at(i) << 8) | at(i + 1);
    if (length < 2) break;  // the decoder stops here
    if (marker != 0xC4) {
      i += length;
      continue;
    }
    // DHT: tables of a class byte, 16 counts and their codes, as long as the
    // segment's length lasts; the decoder builds each table before it checks
    // that the length adds up.
    long left = static_cast<long>(length) - 2;
    std::size_t p = i + 2;
    while (left > 0) {
      unsigned codes = 0;
      for (std::size_t k = 1; k <= 16; ++k) codes += at(p + k);
      if (codes > 256) return false;
      p += 17 + codes;
      left -= static_cast<long>(17 + codes);
    }
    i = p;
  }
  return true;
}

bool PngChunksFit(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || !std::equal(kSignature, kSignature + 8, b.begin())) return true;  // not a PNG
  std::size_t i = 8;
  while (i + 8 <= b.size()) {
    const std::uint64_t length = (std::uint64_t{b[i]} << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3];
    if (length + 12 > b.size() - i) return false;  // length, type, data and CRC
    const bool end = b[i + 4] == 'I' && b[i + 5] == 'E' && b[i + 6] == 'N' && b[i + 7] == 'D';
    if (end) break;
    i += 12 + length;
  }
  return true;
}

}  // namespace kit
