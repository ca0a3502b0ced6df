/*
 * Passes a start-up request on to the template's Drive. The template is held by reference and must
 * outlive the controller.
 */
#pragma once
#include "pointsystem/screens/common/initialize_template.h"

namespace zorbel::screens {

class IInitializeController {
 public:
  virtual ~IInitializeController() = default;
  virtual void Initialize() = 0;
};

class InitializationController : public IInitializeController {
 public:
  explicit InitializationController(IInitializeTemplate& initializeTemplate) : _template(initializeTemplate) {}
  void Initialize() override { _template.Drive(); }

 private:
  IInitializeTemplate& _template;
};

}  // namespace zorbel::screens
