/*
 * Converts between encoded pictures and tightly packed 8-bit RGBA pixels through stb_image and
 * stb_image_write, from a path or from memory. Decoding from memory runs in stages: byte checks,
 * then the header's size against the limits, then the pixels, so a refused picture costs no pixel
 * buffer. Pixels are copied into the Image's own vector and stb's buffer is freed at once.
 */
#include "kit/render/image.h"
#include "kit/log/log.h"
#include "kit/render/image_checks.h"

#include <cstdint>
#include <cstdio>

#include <stb_image.h>
#include <stb_image_write.h>

namespace kit {

std::optional<Image> Image::Load(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The final 4 forces RGBA output; channels receives the file's own count, so sizes must use 4
  // instead.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    kit::log::Error("image: cannot load %s: %s", path.c_str(), stbi_failure_reason());
    return std::nullopt;
  }
  Image image{w, h, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(w) * h * 4)};
  stbi_image_free(data);
  return image;
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
  int w = 0, h = 0, channels = 0;
  // stb_image takes the length as an int, so a larger size would not survive the casts below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    kit::log::Error("image: cannot decode %zu bytes", bytes.size());
    return std::nullopt;
  }
  // Must come before stbi_info_from_memory as well, because reading a JPEG's header already builds
  // any Huffman tables placed ahead of the frame header.
  if (!JpegHuffmanTablesFit(bytes)) {
    kit::log::Error("image: cannot decode %zu bytes: a JPEG Huffman table of more than 256 codes", bytes.size());
    return std::nullopt;
  }
  if (!PngChunksFit(bytes)) {
    kit::log::Error("image: cannot decode %zu bytes: a PNG chunk runs past the end", bytes.size());
    return std::nullopt;
  }
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
    kit::log::Error("image: cannot decode %zu bytes: %s", bytes.size(), stbi_failure_reason());
    return std::nullopt;
  }
  // Both limits matter: by default 10000x10000 passes the side check, but its 100,000,000 pixels
  // exceed 67,108,864.
  if (w <= 0 || h <= 0 || w > limits.max_side || h > limits.max_side ||
      static_cast<long long>(w) * h > limits.max_pixels) {
    kit::log::Warning("image: %zu bytes claim a picture of %dx%d, beyond the limit (%d a side, %lld pixels); not decoded",
                      bytes.size(), w, h, limits.max_side, limits.max_pixels);
    return std::nullopt;
  }
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    kit::log::Error("image: cannot decode %zu bytes: %s", bytes.size(), stbi_failure_reason());
    return std::nullopt;
  }
  Image image{w, h, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(w) * h * 4)};
  stbi_image_free(data);
  return image;
}

bool Image::WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  // A longer span is accepted and its tail ignored; a shorter one would be read past its end.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    kit::log::Error("image: cannot write %s", path.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> Image::EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return std::nullopt;
  std::string png;
  // Captures nothing, so it converts to the plain function pointer stb expects; the string travels
  // through context.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) return std::nullopt;
  return png;
}

}  // namespace kit
