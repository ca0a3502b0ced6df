// The house advert's picture: any bytes decoded as the advert decodes its
// download. Until pictures are bounded before decoding (the HTTP bounds of
// issue 21), the harness passes over those whose header alone asks for more
// than 4096 x 4096 pixels: their cost is the known missing bound, not a fault
// of the decoder (fuzz/pending/README.md).
#include <stb_image.h>

#include <span>

#include "fuzz_support.h"
#include "kit/render/image.h"
#include "kit/render/image_checks.h"
#include "kit_logs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int w = 0, h = 0, channels = 0;
  const std::span<const std::uint8_t> bytes(data, size);
  if (size > 0 && kit::JpegHuffmanTablesFit(bytes) && kit::PngChunksFit(bytes) && stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) &&
      static_cast<long long>(w) * h > 4096LL * 4096) {
    return 0;
  }
  auto image = kit::Image::Decode(bytes);
  if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
    zorbel::fuzz::Fail("a picture whose pixels do not match its size");
  return 0;
}
