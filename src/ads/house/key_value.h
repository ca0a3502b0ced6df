#pragma once
// One parameter of a house-ad request.
#include <string>

namespace zorbel {

struct KeyValue {
  static constexpr int VALUE_TYPE_STRING = 0;
  static constexpr int VALUE_TYPE_INT = 1;

  std::string strKey;
  std::string strValue;
  int nValueType = VALUE_TYPE_STRING;
};

}  // namespace zorbel
