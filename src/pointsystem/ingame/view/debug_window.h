#pragma once
// A small window of developer buttons. In builds that are not development
// builds it hides itself (scale 0) when it starts.
#include "kit/scene/component.h"

namespace zorbel {

class DebugWindow : public kit::Component {
 public:
  explicit DebugWindow(bool isDevelopment) : _isDevelopment(isDevelopment) {}
  void Start() override;

 private:
  bool _isDevelopment;
};

}  // namespace zorbel
