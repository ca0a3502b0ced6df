#pragma once
// One row of the point-history list: "<date> 獲得 <points>ポイント".
#include <string>

#include "kit/scene/component.h"

namespace kit {
class UiText;
}

namespace zorbel {

class PointHistoryView : public kit::Component {
 public:
  kit::UiText* historyText = nullptr;  // a part of the row, set by its builder

  void Set(const std::string& text);
  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace zorbel
