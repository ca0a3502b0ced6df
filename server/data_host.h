#pragma once
// The studio's data host: settings sheets and mission sheets served from
// SEED/datahost/<app folder>/<file>, read at every request so that edited files
// apply without a restart. The game builds the addresses as
// "<app folder>/config_<name>.json" and "<app folder>/mission_<sheet>_<version>.json",
// where the app folder is the application identifier without ".dev" and dots.
// Only such names are served; anything else (and any "..") is not found.
#include <string>
#include <string_view>

#include "server/static_reply.h"

namespace zorbel::server {

class DataHost {
 public:
  explicit DataHost(std::string root) : root_(std::move(root)) {}

  // True for the path shapes this host owns ("/<folder>/config_x.json", ...).
  static bool Owns(std::string_view path);
  StaticReply Get(std::string_view path) const;

 private:
  std::string root_;
};

}  // namespace zorbel::server
