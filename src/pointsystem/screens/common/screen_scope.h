#pragma once
// Base of the screens' child composition roots: a component of the screen's
// scene that starts the screen's entry points when the scene starts and
// disposes them when the scene goes.
#include "kit/scene/component.h"

namespace zorbel::screens {

class ScreenScope : public kit::Component {
 public:
  void Start() override { StartEntryPoints(); }
  void OnDestroy() override { DisposeEntryPoints(); }

 protected:
  virtual void StartEntryPoints() = 0;
  virtual void DisposeEntryPoints() = 0;
};

}  // namespace zorbel::screens
