#include "pointsystem/ingame/view/points/guide_line_popup_view.h"

#include "kit/app/engine.h"
#include "kit/render/text_layout.h"
#include "kit/tween/tweens.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/config/config_manager.h"
#include "pointsystem/ingame/view/scroll_view.h"

namespace zorbel {

void GuideLinePopupView::Init() {
  if (!guideText) return;
  guideText->text = _config.GetGuideLinesText();
  FitContentToText();
}

void GuideLinePopupView::Show() {
  BasePopupView::Show();
  ScrollView* area = scroll;
  if (!area) return;
  kit::DelayedCall(area, kScrollTopDelay, [area] { area->SetVerticalNormalizedPosition(1); }).SetUnscaled();
}

void GuideLinePopupView::FitContentToText() {
  // The content must be as tall as the wrapped text for the area to scroll
  // over all of it. Without a renderer, every character counts one em (the
  // text is mostly full-width).
  const kit::TextStyle& style = guideText->style;
  kit::Renderer* renderer = kit::Engine::Current() ? &kit::Engine::Current()->GetRenderer() : nullptr;
  kit::MeasureWidth measure = [renderer, style](std::string_view utf8) {
    if (renderer) return renderer->MeasureText(utf8, style).x;
    return style.pixel_size * static_cast<float>(kit::DecodeUtf8(utf8).size());
  };
  kit::GameObject& textObject = guideText->gameObject();
  const float width = textObject.Rect().sizeDelta.x;
  const std::size_t lines = kit::WrapText(guideText->text, width, measure).size();
  const float height = static_cast<float>(lines) * style.pixel_size * style.line_spacing + style.pixel_size;
  textObject.Rect().sizeDelta.y = height;
  if (scroll) scroll->SetContentHeight(height + 2 * std::abs(textObject.Rect().anchoredPosition.y));
}

}  // namespace zorbel
