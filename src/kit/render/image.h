#pragma once
// Decoding and encoding of image files in memory (stb_image, stb_image_write).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kit {

// The largest picture a decode accepts, checked from the file's header before
// any pixel is unpacked (a small file may claim a huge picture).
struct ImageLimits {
  int max_side = 16384;              // pixels, either side
  long long max_pixels = 64LL << 20;  // width * height (256 MiB of RGBA)
};

struct Image {
  int width = 0;  // pixels
  int height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, top row first

  // nullopt and a log line on stderr when the file is missing or not an image.
  static std::optional<Image> Load(const std::string& path);
  // The same for a file's bytes in memory (a downloaded picture); nullopt
  // and a log line when they are not an image or a picture beyond `limits`.
  static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
  // Writes width*height*4 RGBA bytes, top row first, as PNG. False on failure.
  static bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
  // The same PNG in memory; nullopt when the size or the bytes do not fit.
  static std::optional<std::string> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
};

}  // namespace kit
