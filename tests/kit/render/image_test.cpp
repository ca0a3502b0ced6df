#include "kit/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "kit/log/log.h"
#include "kit/render/image_checks.h"
#include "support/hostile_answers.h"

namespace kit {
namespace {

TEST(Image, DecodesAFilesBytesAndRefusesWhatIsNoImage) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "kit_image_decode_test.png";
  std::vector<std::uint8_t> rgba(3 * 2 * 4);
  // The 24 bytes run 0, 10, 20 up to 230, all different, so swapped channels, pixels or rows
  // cannot pass the comparison.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 10);
  ASSERT_TRUE(Image::WritePng(path.string(), 3, 2, rgba));
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);

  std::optional<Image> image = Image::Decode(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->rgba, rgba);

  // Capturing has to begin before the failing decodes, whose message is checked below.
  log::ScopedCapture log;
  const std::string html = "<html>not found</html>";
  EXPECT_FALSE(Image::Decode(std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size())));
  EXPECT_FALSE(Image::Decode({}));
  EXPECT_TRUE(log.Contains("image: cannot decode"));
}

// The system's decoder wrote past its tables for a JPEG whose Huffman table
// counts more than 256 codes (found by fuzz_house_ad_picture): refused first.
TEST(Image, RefusesAJpegWhoseHuffmanTableOverflows) {
  // SOI, then a DHT whose 16 counts add up to 9 + 0xF6 * 10 codes.
  std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x00, 0x00, 0x09};
  for (int k = 0; k < 15; ++k) jpeg.push_back(k < 10 ? 0xF6 : 0x00);
  jpeg.resize(jpeg.size() + 300, 0x00);
  EXPECT_FALSE(JpegHuffmanTablesFit(jpeg));
  log::ScopedCapture log;
  EXPECT_FALSE(Image::Decode(jpeg));
  EXPECT_TRUE(log.Contains("Huffman table"));

  // At most 256 codes is a table the decoder takes (it refuses the rest of
  // this file as it would without the check).
  std::vector<std::uint8_t> fits = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01};
  fits.resize(fits.size() + 16, 0x00);
  EXPECT_TRUE(JpegHuffmanTablesFit(fits));
  const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
  EXPECT_TRUE(JpegHuffmanTablesFit(png));
}

// The decoder allocated a PNG data chunk's stated length (2 GB here, found
// by fuzz_house_ad_picture) before it found the bytes missing.
TEST(Image, RefusesAPngWhoseChunkRunsPastTheEnd) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',  // signature
                                   0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 4, 0, 0, 0, 3, 8, 2, 0, 0, 0,
                                   0x3B, 0x96, 0x39, 0x91,  // CRC
                                   0x7F, 0xFF, 0xFF, 0xFF, 'I', 'D', 'A', 'T', 0x78, 0x9C};
  EXPECT_FALSE(PngChunksFit(png));
  log::ScopedCapture log;
  EXPECT_FALSE(Image::Decode(png));
  EXPECT_TRUE(log.Contains("runs past the end"));
  png.resize(33);  // the header alone: the decoder judges it
  EXPECT_TRUE(PngChunksFit(png));
}

}  // namespace
}  // namespace kit

namespace kit {
namespace {

// A small file may claim a picture whose pixels would take gigabytes: the
// header is read first and such a picture is never unpacked.
TEST(Image, APictureBeyondTheLimitsIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::uint32_t width, height;
    ImageLimits limits;
  };
  const Case cases[] = {
      {"HugeFromAFewKilobytes", 16384, 16384, ImageLimits{4096, 8L << 20}},
      {"SideTooLong", 5000, 10, ImageLimits{4096, 8L << 20}},
      {"TooManyPixels", 4000, 4000, ImageLimits{4096, 8L << 20}},
      {"LongerThanTheDefaultSide", 17000, 1000, ImageLimits{}},
  };
  for (const Case& c : cases) {
    const std::string png = testing::PngClaiming(c.width, c.height);
    log::ScopedCapture log;
    EXPECT_FALSE(Image::Decode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), c.limits))
        << c.name;
    EXPECT_TRUE(log.Contains("beyond the limit")) << c.name;
  }
}

}  // namespace
}  // namespace kit
