/*
 * Round-trips a small picture through a PNG file and the in-memory decoder, then gives the decoder
 * bytes that are no image.
 */
#include "kit/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "kit/log/log.h"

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

}  // namespace
}  // namespace kit
