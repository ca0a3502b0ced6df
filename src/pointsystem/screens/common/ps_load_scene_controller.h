#pragma once
// The host's way into the package: opens `to` without touching the back
// stack, so that Back() from that first screen returns to the host.
#include <string>

#include "pointsystem/screens/common/load_scene_domain.h"

namespace zorbel::screens {

class PsLoadSceneController {
 public:
  explicit PsLoadSceneController(ILoadSceneDomain& domain) : _domain(domain) {}
  void LoadScene(const std::string& to, const std::string& returnToSceneName) {
    _domain.SetReturnScene(returnToSceneName);
    _domain.Go(to, false);
  }

 private:
  ILoadSceneDomain& _domain;
};

}  // namespace zorbel::screens
