#pragma once
// The analytics service's remote configuration of the app at
// "/apps/remote_config/": a flat JSON object of strings (config_name,
// dev_config_name) from SEED/remoteconfig.json. "default" is every device's
// answer; "devices" holds answers for single devices (the "device" query),
// laid over the default; a "config_name" or "dev_config_name" query sets
// that value for the one request. Without the seed file the answer is {}.
#include <map>
#include <string>

#include "server/static_reply.h"

namespace zorbel::server {

class RemoteConfig {
 public:
  bool Load(const std::string& seed_dir, std::string* error);
  // `query` holds the request's query values by name.
  StaticReply Get(const std::map<std::string, std::string>& query) const;

 private:
  std::string default_;  // JSON object text
  std::string devices_;  // JSON object text: device id -> object
};

}  // namespace zorbel::server
