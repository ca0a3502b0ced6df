/*
 * Packs a GL program binary behind a small header and unpacks it if the stored key matches; both
 * functions must agree on field order and sizes.
 */
#include "kit/render/program_file.h"

#include <cstring>
#include <limits>

namespace kit {

namespace {
constexpr std::size_t kHeader = sizeof(std::uint64_t) + sizeof(std::uint32_t);
}  // namespace

std::optional<ProgramFile> ParseProgramFile(std::string_view bytes, std::uint64_t key) {
  // Comes first so that the subtraction below cannot wrap and both header reads stay in bounds: 12
  // bytes, a bare header, are refused, 13 pass.
  if (bytes.size() <= kHeader) return std::nullopt;
  if (bytes.size() - kHeader > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
  std::uint64_t stored = 0;
  ProgramFile file;
  std::memcpy(&stored, bytes.data(), sizeof stored);
  std::memcpy(&file.format, bytes.data() + sizeof stored, sizeof file.format);
  if (stored != key) return std::nullopt;
  file.binary = bytes.substr(kHeader);
  return file;
}

std::string MakeProgramFile(std::uint64_t key, std::uint32_t format, std::string_view binary) {
  std::string bytes(kHeader, '\0');
  std::memcpy(bytes.data(), &key, sizeof key);
  std::memcpy(bytes.data() + sizeof key, &format, sizeof format);
  bytes.append(binary);
  return bytes;
}

}  // namespace kit
