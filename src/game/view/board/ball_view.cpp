#include "game/view/board/ball_view.h"

#include <algorithm>
#include <cmath>

#include "shared/mission/mission_key.h"
#include "game/view/board/ball_effect.h"
#include "game/view/board/ball_mark_panels.h"
#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

constexpr float kDarken = 0.2f;
constexpr float kMaxTextSize = 64.0f;
// Effects sit half a unit in front of the ball (towards the camera).
constexpr kit::Vec3 kForward{0, 0, 1};

kit::Color Darkened(kit::Color c) { return {c.r - kDarken, c.g - kDarken, c.b - kDarken, c.a - 1.0f}; }

}  // namespace

kit::Color BallView::TextColorFor(kit::Color c) {
  // Whichever of white and the dark ink stands out more from the colour
  // (contrast of relative luminances, as for text on a background).
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const kit::Color ink = kit::Color::FromHex(0x1B2440);
  auto luminance = [&](kit::Color x) { return 0.2126f * linear(x.r) + 0.7152f * linear(x.g) + 0.0722f * linear(x.b); };
  float l = luminance(c), inkL = luminance(ink);
  float withWhite = 1.05f / (l + 0.05f), withInk = (l + 0.05f) / (inkL + 0.05f);
  return withInk > withWhite ? ink : kit::Color{1, 1, 1, 1};
}

std::string BallView::LabelLines(const std::string& text) {
  constexpr std::size_t kLongest = 5;
  if (text.size() <= kLongest || text.find('\n') != std::string::npos) return text;
  std::size_t first = (text.size() + 1) / 2;
  return text.substr(0, first) + "\n" + text.substr(first);
}

float BallView::FitTextSize(const std::string& text, float width) {
  // Digits of the bold face, with their side bearings, are about 0.75 em wide.
  std::size_t longest = 0, lines = 0;
  for (std::size_t start = 0; start <= text.size(); ++lines) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  float chars = std::max(2.0f, static_cast<float>(longest));
  float size = width / (0.75f * chars);
  // Two lines must also fit the ball's height (the width is about its chord).
  if (lines > 1) size = std::min(size, width / (1.05f * static_cast<float>(lines)));
  return std::min(kMaxTextSize, size);
}

void BallView::Awake() {
  _renderer = gameObject().GetComponent<kit::SphereRenderer>();
  _displayNumber = gameObject().GetComponent<kit::WorldLabel>();
  _markPanels = gameObject().GetComponent<kit::WorldPanels>();
  _rigidbody = gameObject().GetComponent<kit::RigidBody>();
  _restScale = gameObject().transform.localScale;
}

void BallView::OnDestroy() {
  _scaleTween.Kill();
  _lookSubscription.Dispose();
}

void BallView::Init(int level) {
  _presenter->Init(this);
  _uuid = _presenter->GetUuid(level);
  _level = level;
  AdjustAppearance(level);
  if (const kit::Observable<bool>* look = _services.material.OnChangedLook()) {
    _lookSubscription = look->Subscribe([this](const bool&) { RefreshLook(); });
  }
}

void BallView::RefreshLook() {
  // A chained ball stays dark in its new colour.
  bool dark = _hasChangedDark;
  AdjustAppearance(_level);
  if (!dark) return;
  _hasChangedDark = true;
  _material = Darkened(_defaultColor);
  ShowMaterial();
}

void BallView::AdjustAppearance(int level) {
  _services.material.AdjustToLevel(level, _material);
  _defaultColor = _material;
  _hasChangedDark = false;
  ShowMaterial();
  if (!_displayNumber) return;
  _displayNumber->text = LabelLines(_services.displayNumber.GetStr(level));
  _displayNumber->style.pixel_size = FitTextSize(_displayNumber->text, _services.labelWidth);
  _displayNumber->style.color = TextColorFor(_defaultColor);
  ShowMark(level);
}

void BallView::ShowMark(int level) {
  _mark = _services.material.MarkOf(level);
  if (!_markPanels) return;
  float radius = _services.labelWidth / kLabelWidthPerRadius;
  _markPanels->panels = BallMarkPanels::For(_mark, radius, TextColorFor(_defaultColor));
}

void BallView::ShowMaterial() {
  if (!_renderer) return;
  // The ball's material is opaque: its alpha (lowered with the darkening)
  // does not make a chained ball see-through.
  _renderer->color = _material.WithAlpha(1.0f);
}

void BallView::ChangeColorDark() {
  if (_hasChangedDark) return;
  _hasChangedDark = true;
  _material = Darkened(_defaultColor);
  ShowMaterial();
  BoardFeedback::Fire(_services.feedback.ballDarkened);
}

void BallView::ChangeColorDefault() {
  if (!_hasChangedDark) return;
  _hasChangedDark = false;
  _material = _defaultColor;
  ShowMaterial();
}

void BallView::LevelUp(int level) {
  _level = level;
  AdjustAppearance(level);
  BoardFeedback::Fire(_services.feedback.ballLevelUp, level);
  _services.mission.Advance(MissionKey::MERGE_BALL, 1);
  _services.mission.Advance(MissionKey::FIRST_MERGE_BALL, 1);
  ShowEffect(_services.material.GetColor(level), false);
  _services.segments.SetSegmentsWithChecks(BallDisplayNumber::GetInt(level));
  _services.score.Add(level);
}

void BallView::Move(kit::Vec3 point) {
  kit::GameObject& obj = gameObject();
  float t = _services.config.MergeMoveTime;
  kit::DoMove(obj, point, t).SetUnscaled();
  // Swell and return; a glide that starts while the last one swells starts
  // from the resting size, so the ball never grows step by step.
  _scaleTween.Kill();
  obj.transform.localScale = _restScale;
  _scaleTween = kit::DoScale(obj, _restScale * 1.3f, t / 2).SetLoops(2, kit::LoopType::Yoyo).SetUnscaled();
}

// One unit of depth towards the viewer. Along the camera's line of sight the
// ball swells where it is; straight along -Z the perspective would carry a
// ball near the floor out of the box and over the item bar.
kit::Vec3 BallView::TowardViewer(kit::Vec3 p) const {
  if (!_services.camera) return kForward * -1.0f;
  kit::Vec3 sight = _services.camera->camera.position - p;
  if (sight.z > -0.001f) return kForward * -1.0f;
  return sight * (1.0f / -sight.z);
}

void BallView::MergeFinishAnimation() {
  kit::GameObject& obj = gameObject();
  float t = _services.config.MergeFinishTime;
  kit::Vec3 p = obj.WorldPosition();
  kit::DoMove(obj, p + TowardViewer(p) * 5.0f, t / 2).SetLoops(2, kit::LoopType::Yoyo).SetUnscaled();
  kit::Vec3 euler = obj.transform.localRotation.ToEuler();
  kit::DoLocalRotate(obj, euler + kit::Vec3{360, 0, 0}, t).SetEase(kit::Ease::Linear).SetUnscaled().OnComplete([this] {
    ShowEffect(_defaultColor, true);
    BoardFeedback::Fire(_services.feedback.mergeFinished);
  });
}

void BallView::Remove(bool needEffect) {
  if (_removed) return;
  _removed = true;
  // The object goes at the end of the frame; its body and its look go now,
  // so nothing picks or draws a ball that has left the board.
  if (_rigidbody) _rigidbody->OnDestroy();
  gameObject().SetActive(false);
  BoardFeedback::Fire(_services.feedback.ballRemoved);
  if (needEffect) ShowEffect(kit::Color{1, 1, 1, 1}, false);
  _services.scenes.Destroy(&gameObject());
}

void BallView::SetPhysicEnable(bool enable) {
  if (_rigidbody) _rigidbody->SetKinematic(!enable);
}

bool BallView::IsFrozen() const { return _rigidbody && _rigidbody->IsKinematic(); }

void BallView::AddForce(kit::Vec3 force) {
  if (_rigidbody) _rigidbody->AddImpulse({force.x, force.y});
}

void BallView::ShowEffect(kit::Color tint, bool large) {
  kit::Vec3 at = gameObject().WorldPosition() - kForward * 0.5f;
  BallEffect::Spawn(_services.effectParent, at, tint, large ? BallEffect::Large() : BallEffect::Small(),
                    _services.scenes);
}

}  // namespace zorbel
