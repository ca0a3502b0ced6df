#include "pointsystem/ingame/view/points/guide_line_popup_view.h"

#include "kit/app/engine.h"
#include "kit/render/text_layout.h"
#include "kit/scene/tweens.h"
#include "kit/ui/ui_text.h"
#include "ui/scroll_view.h"
#include "shared/config/config_manager.h"

namespace zorbel {

void GuideLinePopupView::Init() {
  _text = _config.GetGuideLinesText();
  if (!scroll || !scroll->Content()) return;
  const float pitch = lineStyle.pixel_size * lineStyle.line_spacing;
  const std::vector<kit::TextLine> lines = Wrap();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    kit::GameObject* obj = scroll->Content()->CreateChild("GuideLine_" + std::to_string(i));
    // Centred pivots: the scroll area tells a line's extent from its centre.
    const float y = kMargin + pitch * (static_cast<float>(i) + 0.5f);
    // A line under a bullet starts where the text after the bullet does.
    const float indent = lines[i].indent;
    obj->Rect() = kit::RectTransform::At({0.5f, 0}, {indent / 2, y}, {lineWidth - indent, pitch});
    auto* text = obj->AddComponent<kit::UiText>();
    text->text = lines[i].text;
    text->style = lineStyle;
    text->style.h_align = kit::HAlign::Left;
    text->style.v_align = kit::VAlign::Top;
    _lines.push_back(text);
  }
  scroll->SetContentHeight(2 * kMargin + pitch * static_cast<float>(lines.size()));
}

std::vector<kit::TextLine> GuideLinePopupView::Wrap() const {
  // Without a renderer every character counts one em: the text is mostly
  // full-width, so lines come out no wider than they would be drawn.
  kit::Renderer* renderer = kit::Engine::Current() ? &kit::Engine::Current()->GetRenderer() : nullptr;
  kit::TextStyle style = lineStyle;
  kit::MeasureWidth measure = [renderer, style](std::string_view utf8) {
    if (renderer) return renderer->MeasureText(utf8, style).x;
    return style.pixel_size * static_cast<float>(kit::DecodeUtf8(utf8).size());
  };
  return kit::LayoutLines(_text, lineWidth, measure);
}

void GuideLinePopupView::Show() {
  BasePopupView::Show();
  ScrollView* area = scroll;
  if (!area) return;
  kit::DelayedCall(area, kScrollTopDelay, [area] { area->SetVerticalNormalizedPosition(1); }).SetUnscaled();
}

}  // namespace zorbel
