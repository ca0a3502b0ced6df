#pragma once
// The fan's propeller drawn on the interface: `blades` curved blades of
// discs around its object's centre, turned to the cyclone's angle each
// frame. Its discs take no taps.
#include <vector>

#include "game/view/effect/cyclone_effect.h"
#include "kit/math/vec.h"
#include "kit/render/renderer.h"
#include "kit/scene/component.h"

namespace zorbel {

class PropellerPicture : public kit::Component {
 public:
  static constexpr int kDiscsPerBlade = 4;

  // `length`: a blade's reach from the centre, `disc`: its widest disc's
  // side, both in canvas units.
  PropellerPicture(const CycloneEffect* turn, int blades, float length, float disc, kit::Color color)
      : _turn(turn), _blades(blades), _length(length), _disc(disc), _color(color) {}
  void Awake() override;
  void Update(float) override { Refresh(); }
  void Refresh();

  // Where the discs of blade `blade` lie at `degrees`, from the centre (y down).
  std::vector<kit::Vec2> BladePoints(int blade, float degrees) const;

 private:
  const CycloneEffect* _turn;
  int _blades;
  float _length, _disc;
  kit::Color _color;
  std::vector<kit::GameObject*> _discs;
};

}  // namespace zorbel
