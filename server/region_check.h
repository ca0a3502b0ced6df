#pragma once
// The region check at "/apps/tracking/": answers country_code, state_name,
// city_name, postal_code and message from SEED/region.json. "default" is the
// normal answer; "areas" holds answers chosen by the debug_area query
// (for example "FR"). The message is the consent text the game shows; empty
// means no consent dialog.
#include <string>

#include "server/static_reply.h"

namespace zorbel::server {

class RegionCheck {
 public:
  // Reads the settings; country_override, when set, makes the default answer
  // that area's answer if it is one of the areas, else replaces its country.
  bool Load(const std::string& seed_dir, const std::string& country_override, std::string* error);
  StaticReply Get(const std::string& debug_area) const;

 private:
  std::string default_answer_;
  std::string areas_;  // JSON object text of area answers
};

}  // namespace zorbel::server
