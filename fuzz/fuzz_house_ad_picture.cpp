// The house advert's picture: any bytes decoded as the advert decodes its
// download (the decoder refuses, before decoding, a picture whose header
// asks for more than its limits).
#include <span>

#include "fuzz_support.h"
#include "kit/render/image.h"
#include "kit_logs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  auto image = kit::Image::Decode(bytes);
  if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
    zorbel::fuzz::Fail("a picture whose pixels do not match its size");
  return 0;
}
