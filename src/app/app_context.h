#pragma once
// Facts of this run that services read at start: the data folder and the
// seed of every random draw.
#include <cstdint>
#include <optional>
#include <string>

namespace zorbel {

struct AppContext {
  std::string data_dir;  // ends with '/'
  std::optional<std::uint64_t> seed;
  bool headless = false;

  static AppContext& Current();
};

}  // namespace zorbel
