#pragma once
// One queued house-ad request: where to, what for, and who hears the answer.
#include <functional>
#include <string>
#include <vector>

#include "ads/house/key_value.h"
#include "ads/house/net_status_id.h"

namespace zorbel {

struct WWWParam {
  std::string baseUrl;
  std::vector<KeyValue> pList;
  std::function<void(NetStatusID errorId, const std::string& text)> callback;
  int funcId = 0;
  std::string regId;
};

}  // namespace zorbel
