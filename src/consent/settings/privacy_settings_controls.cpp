#include "consent/settings/privacy_settings_controls.h"

#include <cstdint>

#include "consent/settings/approve_tracking_button.h"
#include "consent/settings/cmp_button.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel {

using kit::RectTransform;
using ui::Hex;

namespace {

// The button's own label (under the faces, so unseen) says what the face
// shown says, for whoever reads the button's text (automation, tests).
class FaceCaption : public kit::Component {
 public:
  FaceCaption(kit::UiText& label, kit::GameObject& on, kit::GameObject& off) : _label(label), _on(on), _off(off) {}
  void Update(float) override {
    kit::GameObject& face = _on.ActiveSelf() ? _on : _off;
    if (auto* words = face.GetComponentInChildren<kit::UiText>()) _label.text = words->text;
  }

 private:
  kit::UiText& _label;
  kit::GameObject& _on;
  kit::GameObject& _off;
};

}  // namespace

void AddPrivacySettingsControls(kit::GameObject& panel, float y) {
  // The consent platform's form (only with a TC string).
  kit::GameObject* cmpContents = panel.CreateChild("CmpContents");
  cmpContents->Rect() = RectTransform::At({0.5f, 0}, {0, y}, {620, 130});
  ui::ButtonParts cmp = ui::MakeButton(*cmpContents, "CmpButton", RectTransform::Fill(), "プライバシー設定", 42,
                                       Hex(ui::palette::kBand), Hex(0xFFFFFF));
  cmp.image->cornerRadius = 39;  // a Fill child: round it as the other rows
  cmpContents->AddComponent<CmpButton>(*cmpContents, *cmp.button);

  // The tracking toggle (only without a TC string, once a decision was made).
  kit::GameObject* toggle = panel.CreateChild("ApproveTrackingToggle");
  toggle->Rect() = RectTransform::At({0.5f, 0}, {0, y}, {620, 130});
  ui::ButtonParts button = ui::MakeButton(*toggle, "ApproveTrackingButton", RectTransform::Fill(), "", 42,
                                          Hex(ui::palette::kBand), Hex(0xFFFFFF));
  // Read as every other switch of the settings: "… オン" on green, "… オフ" on grey.
  auto makeFace = [&button](const char* name, const char* words, std::uint32_t color) {
    kit::GameObject* face = ui::MakePanel(*button.object, name, RectTransform::Fill(), Hex(color), 39);
    face->GetComponent<kit::UiImage>()->raycastTarget = false;
    ui::MakeText(*face, "Label", RectTransform::Fill(), words, 46, Hex(0xFFFFFF), true);
    return face;
  };
  kit::GameObject* on = makeFace("ApproveTrackingOn", "トラッキング  オン", ui::palette::kPositive);
  kit::GameObject* off = makeFace("ApproveTrackingOff", "トラッキング  オフ", ui::palette::kMuted);
  button.image->cornerRadius = 39;
  toggle->AddComponent<ApproveTrackingButton>(*on, *off, *toggle, *button.button);
  button.object->AddComponent<FaceCaption>(*button.label, *on, *off);
}

}  // namespace zorbel
