#pragma once
// The file of one linked GL program in the program cache: the key of the
// sources and driver it was made for (8 bytes), the binary's format (4
// bytes), the binary; both numbers in the machine's byte order, since the
// file is only ever read back by the machine that wrote it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct ProgramFile {
  std::uint32_t format = 0;
  std::string_view binary;  // within the bytes given to Parse
};

// The format and binary of a file made for `key`; nothing for a file of
// another key, without a binary, or with a binary longer than GL can take.
std::optional<ProgramFile> ParseProgramFile(std::string_view bytes, std::uint64_t key);
std::string MakeProgramFile(std::uint64_t key, std::uint32_t format, std::string_view binary);

}  // namespace kit
