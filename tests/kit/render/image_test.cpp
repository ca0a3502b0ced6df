#include "kit/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "kit/log/log.h"
#include "support/hostile_answers.h"

namespace kit {
namespace {

TEST(Image, DecodesAFilesBytesAndRefusesWhatIsNoImage) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "kit_image_decode_test.png";
  std::vector<std::uint8_t> rgba(3 * 2 * 4);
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

  log::ScopedCapture log;
  const std::string html = "<html>not found</html>";
  EXPECT_FALSE(Image::Decode(std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size())));
  EXPECT_FALSE(Image::Decode({}));
  EXPECT_TRUE(log.Contains("image: cannot decode"));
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
