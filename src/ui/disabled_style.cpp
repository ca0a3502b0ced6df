/*
 * Greys the images, texts and icons under a button and later gives their colours back, keeping
 * them in a component attached to the button when it is first disabled. Each record pairs a part's
 * own colour with the grey that replaced it. A part still showing that grey is untouched since;
 * any other colour is newer, so it is greyed afresh on a repeated disable and left alone on a
 * restore.
 */
#include "ui/disabled_style.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/icon_image.h"

namespace zorbel::ui {
namespace {

// Greys in 0..1: white parts end here, black parts there.
constexpr float kLightest = 0.86f;
constexpr float kDarkest = 0.30f;
// A cool cast, as the interface's muted colour has.
constexpr kit::Color kCast{0.97f, 0.98f, 1.03f, 1.0f};
constexpr float kFace = 0.55f;

// The cap guards the blue factor above 1; with greys up to 0.86 the largest result is 0.86 * 1.03,
// about 0.886, so it acts only if kLightest rises past about 0.97.
kit::Color Cast(float grey, float alpha) {
  return {std::min(grey * kCast.r, 1.0f), std::min(grey * kCast.g, 1.0f), std::min(grey * kCast.b, 1.0f), alpha};
}

// The colours the style replaced, by the component that had them, with the
// grey put there (a part recoloured since is taken as it is now).
class DisabledLook : public kit::Component {
 public:
  struct Saved {
    kit::Color own;
    kit::Color grey;
  };
  // The pointers serve only as keys and are not dereferenced.
  std::unordered_map<const kit::Component*, Saved> saved;
  bool on = false;
};

// Visits the node's own parts, then its children depth first. The button check applies to children
// only, so the root is visited though it is a button itself, while a nested button is skipped with
// its whole subtree.
void ForEachColour(kit::GameObject& obj, const std::function<void(const kit::Component&, kit::Color&)>& visit) {
  for (auto& c : obj.Components()) {
    if (auto* image = dynamic_cast<kit::UiImage*>(c.get())) visit(*image, image->color);
    if (auto* text = dynamic_cast<kit::UiText*>(c.get())) visit(*text, text->style.color);
    if (auto* icon = dynamic_cast<IconImage*>(c.get())) visit(*icon, icon->color);
  }
  for (auto& child : obj.Children()) {
    if (child->GetComponent<kit::Button>()) continue;  // its own look
    ForEachColour(*child, visit);
  }
}

void Grey(kit::GameObject& root, DisabledLook& look) {
  // The face is matched by address and takes the fixed grey, keeping just its alpha; if the root
  // has no image, every part is greyed by brightness.
  const auto* face = root.GetComponent<kit::UiImage>();
  ForEachColour(root, [&](const kit::Component& part, kit::Color& colour) {
    auto it = look.saved.find(&part);
    // Without this check a second call would record the grey as the part's own colour, and the
    // real one would be lost.
    if (it != look.saved.end() && it->second.grey == colour) return;
    kit::Color grey = &part == face ? DisabledFaceColor(colour.a) : DisabledColor(colour);
    look.saved[&part] = {colour, grey};
    colour = grey;
  });
}

void Restore(kit::GameObject& root, DisabledLook& look) {
  ForEachColour(root, [&](const kit::Component& part, kit::Color& colour) {
    auto it = look.saved.find(&part);
    if (it != look.saved.end() && it->second.grey == colour) colour = it->second.own;
  });
  // Emptied so that the next disable records the colours of that moment.
  look.saved.clear();
}

}  // namespace

kit::Color DisabledFaceColor(float alpha) { return Cast(kFace, alpha); }

// White gives 0.30 + 0.56 * 1 = 0.86 and pure red 0.30 + 0.56 * 0.299, about 0.47, before the cast
// is applied.
kit::Color DisabledColor(kit::Color c) {
  float brightness = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return Cast(kDarkest + (kLightest - kDarkest) * std::clamp(brightness, 0.0f, 1.0f), c.a);
}

void ApplyDisabledStyle(kit::GameObject& button, bool disabled) {
  if (auto* b = button.GetComponent<kit::Button>()) b->looksDisabled = disabled;
  auto* look = button.GetComponent<DisabledLook>();
  if (disabled) {
    if (!look) look = button.AddComponent<DisabledLook>();
    Grey(button, *look);
    look->on = true;
  } else if (look) {
    // The component stays attached for reuse, so `on`, not its presence, tells whether the style
    // is applied.
    Restore(button, *look);
    look->on = false;
  }
}

bool HasDisabledStyle(const kit::GameObject& button) {
  auto* look = button.GetComponent<DisabledLook>();
  return look && look->on;
}

}  // namespace zorbel::ui
