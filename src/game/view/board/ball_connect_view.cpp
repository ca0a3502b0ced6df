#include "game/view/board/ball_connect_view.h"

#include "kit/scene/game_object.h"

namespace zorbel {

BallConnectView::Stroke BallConnectView::MakeStroke(const char* name, float width, kit::Color color) {
  kit::GameObject* object = gameObject().CreateChild(name);
  Stroke stroke{object->AddComponent<kit::LineRenderer>(), object->AddComponent<kit::ParticleCloud>()};
  stroke.line->width = width;
  stroke.line->color = color;
  return stroke;
}

void BallConnectView::Awake() {
  // Drawn in order: the glow first, the core over it.
  // A gold core in a dark rim: it stands out on every ball colour, white
  // numbers read on the rim and dark ones on the gold.
  _strokes.push_back(MakeStroke("ChainRim", kRimWidth, kit::Color::FromHex(0x1C2440)));
  _strokes.push_back(MakeStroke("ChainCore", kCoreWidth, kit::Color::FromHex(0xFFC940)));
  lineRenderer = _strokes.back().line;
}

void BallConnectView::Start() {
  _subscription = _presenter.ObservableConnected().Subscribe([this](const BallConnectList& l) { OnConnected(l); });
}

void BallConnectView::OnConnected(const BallConnectList& list) {
  if (list.size() != _ballTrmList.size()) {
    _ballTrmList.clear();
    for (const BallConnectMessage& entry : list) _ballTrmList.push_back(entry.BallTransform);
    for (Stroke& s : _strokes) {
      s.line->points.resize(_ballTrmList.size());
      // Round joins and ends: crisp discs of the band's width.
      s.joints->particles.assign(_ballTrmList.size(), kit::Particle{{}, s.line->width, s.line->color, 0.08f});
    }
  }
  Refresh();
}

void BallConnectView::Refresh() {
  for (std::size_t i = 0; i < _ballTrmList.size(); ++i) {
    // A ball gone from the board keeps its last point.
    auto obj = LiveObject(_ballTrmList[i]);
    if (!obj) continue;
    kit::Vec3 at = obj->WorldPosition() + offset;
    for (Stroke& s : _strokes) {
      s.line->points[i] = at;
      s.joints->particles[i].pos = at;
    }
  }
}

}  // namespace zorbel
