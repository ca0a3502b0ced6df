/*
 * Builds each body in memory as a std::string that may hold NUL bytes, so its size counts, not a
 * terminator. The PNG is put together chunk by chunk with true lengths and checksums; only its
 * pixel data is false.
 */
#include "support/hostile_answers.h"

#include <zlib.h>

namespace kit::testing {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts `data` alone, but the CRC covers type and data, so the two are joined first.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                      static_cast<uInt>(body.size()))));
}

}  // namespace

std::string NestedJson(std::size_t depth, const std::string& inner, bool objects) {
  std::string text;
  text.reserve(depth * (objects ? 6 : 2) + inner.size());
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
  text += inner;
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}

std::string DeepHouseAdAnswer(std::size_t depth) {
  return "{\"image_url\":\"http://127.0.0.1/x.png\",\"deep\":" + NestedJson(depth) + "}";
}

std::string Gzip(const std::string& text) {
  z_stream zs{};
  // 15 is the largest window; adding 16 makes zlib write a gzip wrapper instead of its own.
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, static_cast<uLong>(text.size())) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// The 24 is 12 bytes of framing each for IDAT and IEND. With the default 32768, 33 bytes precede
// IDAT, so it gets 32711 zeros and the total is exactly 32768; at 57 or less the padding is empty.
std::string PngClaiming(std::uint32_t width, std::uint32_t height, std::size_t bytes) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  PutChunk(png, "IHDR", header);
  // Padding to the size where the compressed rows would be.
  PutChunk(png, "IDAT", std::string(bytes > png.size() + 24 ? bytes - png.size() - 24 : 0, '\0'));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace kit::testing
