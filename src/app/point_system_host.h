#pragma once
// The run's point system: the point-service client, the point system's
// composition root and its start-up flow (PointSystemView), on one object
// that survives scene loads. Made by the "Load" scene; the game scene's
// views find it with Find() and bind to Installer().
//
// Lifetime: from the "Load" scene's build until the end of the run, or until
// Discard() (a retry of a start-up that could not finish builds a new one).
// Downloads still in flight when it goes call back nowhere.
#include <memory>
#include <string>

#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/scene/scene.h"
#include "pointsystem/client/facade/qz_point_system.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/flow/point_system_view.h"

namespace zorbel {

class PointSystemHost : public kit::Component {
 public:
  static constexpr const char* kObjectName = "PointSystem";

  // The client, settings, download utility and clock must outlive the
  // host. An empty `options.fetch` downloads through `downloads`.
  PointSystemHost(Qz::PointSystem::QzPointSystem& client, const ConfigManager& config, RequestDataManager& downloads,
                  const ILocalClock& clock, PointSystemOptions options);

  // Builds the client, the composition root and the start-up flow on a new
  // persistent object of `scene`, with the settings assets of this build
  // and the run's --services address. Nullptr with a log line when a
  // client settings asset cannot be read.
  static PointSystemHost* Create(kit::Scene& scene, const ConfigManager& config, RequestDataManager& downloads);
  // The live host of this run, or nullptr.
  static PointSystemHost* Find();

  PointSystemInstaller& Installer() { return *_installer; }
  PointSystemView& View() { return *_view; }
  Qz::PointSystem::QzPointSystem& Client() { return _client; }
  // Routines that must outlive the scene that started them (claims sent
  // from a mission row that is rebuilt right after). They end with the host.
  kit::Scheduler& Routines();

  // Destroys the whole point system at the end of this frame.
  void Discard();

 private:
  static RequestMissionDataManager::Fetch GuardedFetch(RequestDataManager& downloads, kit::CancellationToken lifetime);

  Qz::PointSystem::QzPointSystem& _client;
  // Cancelled with the host; downloads check it before calling back.
  kit::ScopedCancellation _lifetime;
  std::unique_ptr<PointSystemInstaller> _installer;
  PointSystemView* _view = nullptr;
};

struct BuildSettings;
struct AppContext;

// The point system's options from the run's build settings and context; an
// empty save password means the application identifier.
PointSystemOptions PointSystemOptionsFor(const BuildSettings& build, const AppContext& context);

}  // namespace zorbel
