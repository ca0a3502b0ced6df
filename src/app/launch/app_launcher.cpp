#include "app/launch/app_launcher.h"

#include "app/consent_runtime.h"
#include "kit/log/log.h"

namespace zorbel {

void AppLauncher::Awake() {
  // The sequence runs on the run's consent object, which outlives this scene.
  _consent.GetLauncher().Initialize(_consent.gameObject(), [this] { OnInitialized(); });
}

void AppLauncher::OnInitialized() {
  kit::log::Debug("launch: consent settled");
  _launched = true;
  _onLaunched.OnNext({});
}

}  // namespace zorbel
