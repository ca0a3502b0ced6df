#pragma once
// The machine's animator: the chasing bulbs around the marquee and the
// reel window, and the lever. While `speed` is 0 everything holds still;
// the trigger "PlayLever" pulls the lever down and lets it spring back.
// Parts are placed in the machine's local space every frame, so the whole
// machine can move (its drop onto the floor at the start).
#include <string>
#include <vector>

#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"

namespace kit {
class ParticleCloud;
}

namespace zorbel {

class SlotShape;

class SlotMachineView : public kit::Component {
 public:
  static constexpr float kLeverPullSeconds = 0.22f;
  static constexpr float kLeverReturnSeconds = 0.5f;
  static constexpr float kLeverPullDegrees = 115.0f;

  struct Parts {
    kit::ParticleCloud* bulbs = nullptr;
    std::vector<kit::Vec3> bulbSpots;  // machine-local
    kit::GameObject* knob = nullptr;   // a sphere
    SlotShape* stick = nullptr;
    kit::Vec3 leverPivot;  // machine-local
    float leverLength = 1.4f;
    float knobRadius = 0.26f;
  };
  explicit SlotMachineView(Parts parts) : _parts(std::move(parts)) {}

  float speed = 0;
  void SetTrigger(const std::string& trigger);
  // Lit bulbs blink faster for a while (a win).
  void Celebrate(float seconds) { _celebrate = seconds; }
  float LeverAngle() const { return _leverAngle; }

  void Awake() override { Place(); }
  void Update(float deltaSeconds) override;

 private:
  void Place();

  Parts _parts;
  float _time = 0;
  float _leverTime = -1;  // since the pull; < 0: at rest
  float _leverAngle = 0;
  float _celebrate = 0;
};

// One reel's stop button under the window; playing "button" presses it and
// lights it briefly.
class ReelStopLamp : public kit::Component {
 public:
  static constexpr float kPressSeconds = 0.35f;
  ReelStopLamp(SlotShape* lamp, kit::Color idle, kit::Color lit) : _lamp(lamp), _idle(idle), _lit(lit) {}
  void Play(const std::string& state);
  void Update(float deltaSeconds) override;
  bool IsLit() const { return _pressed > 0; }

 private:
  SlotShape* _lamp;
  kit::Color _idle, _lit;
  float _pressed = 0;
};

// The floor's animator: tiles that slowly cycle through warm colours.
class SlotFloorView : public kit::Component {
 public:
  float speed = 0;
  void AddTile(SlotShape* tile, int phase) { _tiles.push_back({tile, phase}); }
  void Update(float deltaSeconds) override;

 private:
  struct Tile {
    SlotShape* shape;
    int phase;
  };
  std::vector<Tile> _tiles;
  float _time = 0;
};

}  // namespace zorbel
