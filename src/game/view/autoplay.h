#pragma once
// A player for demos, soak runs and benchmarks: once the board is still, it
// finds the longest legal chain it can and draws it with the real pointer
// (press on the first ball, one move per frame across the others, release),
// so every touch goes the player's road through the touch receiver. When no
// chain exists it blows the fan. A popup over the board is closed with its
// close button as soon as that button shows. Needs the engine (it injects
// pointer events).
#include <functional>
#include <string>
#include <vector>

#include "game/model/zorbel_installer.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class Autoplay : public kit::Component {
 public:
  // Every reference outlives the component; `viewport` gives the window in pixels.
  Autoplay(ZorbelInstaller& installer, const kit::CameraComponent& camera, std::function<kit::Vec2()> viewport)
      : _installer(installer), _camera(camera), _viewport(std::move(viewport)) {}

  void Start() override;
  void Update(float) override;

  // Chains merged (merge finishes seen) since the scene started.
  int Merges() const { return _merges; }
  int ChainsDrawn() const { return _chainsDrawn; }
  int FanBlows() const { return _fanBlows; }
  int PopupsClosed() const { return _popupsClosed; }

  struct Ball {
    std::string uuid;
    int level = 0;
    kit::Vec3 position;
  };
  // The longest legal chain over `balls` (ties: the higher level), at most
  // `maxLength` long; empty when none has two balls.
  static std::vector<int> FindChain(const std::vector<Ball>& balls, float reach, int maxLength);

  static constexpr int kMaxChain = 12;
  static constexpr float kStillSpeed = 0.25f;  // world units per second
  static constexpr int kStillFrames = 3;
  static constexpr int kCloseRetryFrames = 60;  // a close tap that did nothing is repeated

 private:
  bool ClosePopup();
  bool BoardIsStill();
  std::vector<Ball> Snapshot() const;
  void BeginChain();
  void Drive();
  kit::Vec2 ScreenOf(const std::string& uuid) const;

  ZorbelInstaller& _installer;
  const kit::CameraComponent& _camera;
  std::function<kit::Vec2()> _viewport;
  kit::SubscriptionBag _subscriptions;
  std::vector<std::string> _chain;  // being drawn
  std::size_t _next = 0;
  bool _released = false;
  int _stillFrames = 0;
  std::size_t _lastCount = 0;
  int _merges = 0;
  int _chainsDrawn = 0;
  int _fanBlows = 0;
  int _popupsClosed = 0;
  std::string _closing;  // close button tapped, its popup still hiding
  int _closingFrames = 0;
};

}  // namespace zorbel
