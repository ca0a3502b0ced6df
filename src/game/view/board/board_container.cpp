/*
 * Builds the box twice from one BoardLayout: as four static bodies in the physics world and as
 * line renderers that draw it. Awake adds the walls first and the look after; the body ids go into
 * _walls so that OnDestroy can take them out again. The two shapes differ at the bottom, where the
 * drawn rim is rounded while the bodies meet in square corners. Holds and ClampInside work on ball
 * centres, so they use the box shrunk by one ball radius on each side.
 */
#include "game/view/board/board_container.h"

#include <algorithm>
#include <cmath>

#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"

namespace zorbel {

bool BoardLayout::Holds(kit::Vec3 c, float slack) const {
  // The comparison below never looks at z, so this test is what turns down a centre whose z is not
  // finite.
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return false;
  // With the default sizes x may reach 3.2 - 0.44 = 2.76 to either side, or 2.81 with the default
  // slack of 0.05.
  return c.x >= Left() + ballRadius - slack && c.x <= Right() - ballRadius + slack &&
         c.y >= floorY + ballRadius - slack && c.y <= lidY - ballRadius + slack;
}

kit::Vec2 BoardLayout::ClampInside(kit::Vec2 c) const {
  // std::clamp would hand a NaN straight back, so a bad coordinate is replaced first: x by the
  // middle, y by the spawn line. The box must be at least one ball diameter wide and high, or the
  // clamp limits would cross.
  float x = std::isfinite(c.x) ? c.x : 0.0f;
  float y = std::isfinite(c.y) ? c.y : spawnY;
  return {std::clamp(x, Left() + ballRadius, Right() - ballRadius),
          std::clamp(y, floorY + ballRadius, lidY - ballRadius)};
}

void BoardContainer::Awake() {
  const BoardLayout& l = _layout;
  // h is a half height that includes the wall thickness. By default it is 4.05 + 1 = 5.05 around
  // midY 0.35, so the side walls run from -4.7 to 5.4, level with the outer faces of floor and
  // lid, and leave no gap at the corners.
  float t = l.wallThickness, h = (l.lidY - l.floorY) / 2 + t, midY = (l.lidY + l.floorY) / 2;
  AddWall({0, l.floorY - t / 2}, {l.innerWidth / 2 + t, t / 2});
  AddWall({0, l.lidY + t / 2}, {l.innerWidth / 2 + t, t / 2});
  AddWall({l.Left() - t / 2, midY}, {t / 2, h});
  AddWall({l.Right() + t / 2, midY}, {t / 2, h});
  AddLook();
}

namespace {

constexpr float kRimWidth = 0.14f;
constexpr float kRimGap = kRimWidth / 2 + 0.01f;  // the rim's centre line lies just outside the walls
constexpr float kLip = 0.22f;                     // the rim turns outwards at the top of each wall
constexpr float kRimDepth = 0.0f;
constexpr float kStep = 0.4f;  // longest straight piece of the path
constexpr int kArcPoints = 10;

// Appends the points from the path's last point to `to`, no piece longer than kStep.
void LineTo(std::vector<kit::Vec3>& path, kit::Vec3 to) {
  kit::Vec3 from = path.back();
  kit::Vec3 d = to - from;
  // At least one piece, so a target equal to the last point neither divides by zero nor gets lost.
  // A length of 0.9 gives 3 pieces of 0.3. The path must not be empty on entry.
  int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(d.x * d.x + d.y * d.y) / kStep)));
  for (int i = 1; i <= n; ++i) path.push_back(from + d * (static_cast<float>(i) / static_cast<float>(n)));
}

void ArcTo(std::vector<kit::Vec3>& path, kit::Vec2 centre, float radius, float fromDeg, float toDeg) {
  // Starts at 1 because the caller has already put the arc's first point on the path; from 180 to
  // 270 degrees the points fall at 189, 198 and so on up to 270.
  for (int i = 1; i <= kArcPoints; ++i) {
    float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / kArcPoints) * 3.14159265f / 180.0f;
    path.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), kRimDepth});
  }
}

}  // namespace

std::vector<kit::Vec3> BoardContainer::RimPath(const BoardLayout& l) {
  const float left = l.Left() - kRimGap, right = l.Right() + kRimGap, floor = l.floorY - kRimGap;
  // Corners round about the ball that sits in them.
  const float top = l.lidY, r = l.ballRadius + kRimGap;
  // The path runs from the left lip down, along the floor and up to the right lip. Each LineTo
  // ends where the next arc begins, so the order of these calls matters.
  std::vector<kit::Vec3> path{{left - kLip, top, kRimDepth}};
  path.push_back({left, top, kRimDepth});
  LineTo(path, {left, floor + r, kRimDepth});
  ArcTo(path, {left + r, floor + r}, r, 180, 270);
  LineTo(path, {right - r, floor, kRimDepth});
  ArcTo(path, {right - r, floor + r}, r, 270, 360);
  LineTo(path, {right, top, kRimDepth});
  path.push_back({right + kLip, top, kRimDepth});
  return path;
}

void BoardContainer::AddLook() {
  const BoardLayout& l = _layout;
  // The back: bands across the box behind the balls, narrower towards the
  // rounded floor so that none shows outside the rim.
  const float left = l.Left() - kRimGap, floor = l.floorY - kRimGap, r = l.ballRadius + kRimGap;
  auto band = [&](float bottom, float top, float halfWidth) {
    kit::GameObject* back = gameObject().CreateChild("BoardBack");
    auto* fill = back->AddComponent<kit::LineRenderer>();
    float y = (bottom + top) / 2;
    fill->points = {{-halfWidth, y, kRimDepth}, {0, y, kRimDepth}, {halfWidth, y, kRimDepth}};
    fill->width = top - bottom;
    fill->color = kit::Color::FromHex(0x1C2440);
    fill->behindSpheres = true;
  };
  // The box is centred on x = 0, so -left is the half width out to the rim's centre line.
  band(floor + r, l.lidY, -left);
  constexpr int kBands = 4;
  for (int i = 0; i < kBands; ++i) {
    float bottom = floor + r * static_cast<float>(i) / kBands, top = floor + r * static_cast<float>(i + 1) / kBands;
    float dy = floor + r - bottom;
    // The width comes from the corner circle at the band's lower edge, its narrowest place. By
    // default r is 0.52: the lowest band has dy = 0.52 and half width 2.76, the next dy = 0.39 and
    // about 3.10. The max keeps rounding from giving a negative root.
    float halfWidth = -left - r + std::sqrt(std::max(0.0f, r * r - dy * dy));
    // The small overlap keeps a seam from showing between neighbouring bands.
    band(bottom, top + 0.01f, halfWidth);
  }

  auto* rim = gameObject().AddComponent<kit::LineRenderer>();
  rim->points = RimPath(l);
  rim->width = kRimWidth;
  rim->color = kit::Color::FromHex(0x8FA3D9);
}

void BoardContainer::AddWall(kit::Vec2 centre, kit::Vec2 half) {
  kit::BoxBodyDef def;
  def.center = centre;
  def.halfExtents = half;
  def.friction = _layout.wallFriction;
  _walls.push_back(_world->AddStaticBox(def, &gameObject()));
}

void BoardContainer::OnDestroy() {
  // The world is shared and can outlive this component, so the walls have to be removed by hand.
  for (kit::BodyId id : _walls) _world->Remove(id);
  _walls.clear();
}

}  // namespace zorbel
