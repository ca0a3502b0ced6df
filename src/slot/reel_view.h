#pragma once
// One reel: a drum turning about its X axis with the eight symbols on it.
// Its "animator" spins it while enabled (`spinning`), at `speed` times the
// base spin; a stop turns it to an angle with a tween of `angle`. Each frame
// the symbols are placed on the drum: a symbol at drum angle s sits at
// s + angle from the front, moving down the window as the angle grows, and
// shrinks and fades as it turns away.
#include <array>
#include <vector>

#include "kit/scene/component.h"

namespace kit {
class CameraComponent;
class WorldLabel;
}  // namespace kit

namespace zorbel {

class ReelView : public kit::Component {
 public:
  static constexpr float kSpinDegreesPerSecond = 900.0f;
  static constexpr float kSpinUpSeconds = 0.25f;

  explicit ReelView(float radius, float symbolPixelSize) : _radius(radius), _symbolPixelSize(symbolPixelSize) {}

  void Awake() override;
  void Update(float deltaSeconds) override;

  // Degrees about the reel's X axis; also the object's local rotation.
  float angle = 0;
  // The animator: enabled spins, speed scales the spin.
  bool spinning = false;
  float speed = 1.0f;
  float spinRate = kSpinDegreesPerSecond;  // degrees per second at speed 1

  // Symbols keep their size relative to the drum as the camera moves: at
  // `referenceDistance` from `camera` they have their pixel size.
  void SetCamera(const kit::CameraComponent* camera, float referenceDistance) {
    _camera = camera;
    _referenceDistance = referenceDistance;
  }

  void StartSpin();
  void SetAngle(float degrees);
  // Places the symbols for the current angle (also done every frame).
  void PlaceSymbols();

 private:
  float _radius;
  float _symbolPixelSize;
  float _spinTime = 0;
  const kit::CameraComponent* _camera = nullptr;
  float _referenceDistance = 1;
  // Per symbol: the symbol and, while spinning, two fading copies trailing
  // it (the blur of a turning reel).
  struct Symbol {
    kit::GameObject* main;
    std::array<kit::GameObject*, 2> trail;
  };
  std::vector<Symbol> _symbols;
};

}  // namespace zorbel
