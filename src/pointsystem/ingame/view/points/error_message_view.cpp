#include "pointsystem/ingame/view/points/error_message_view.h"

#include <algorithm>

#include "kit/app/engine.h"
#include "kit/render/text_layout.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void ErrorMessageView::Start() {
  BasePopupView::Start();
  Show();
}

void ErrorMessageView::SetMessage(const std::string& text) {
  _message = text;
  if (messageText) messageText->text = text;
  FitToText();
}

namespace {

// The height of a wrapped text's lines in its box's width; without a
// renderer (tests), an em a character, as wide as the box allows.
float TextHeight(const kit::UiText& text) {
  const kit::TextStyle& style = text.style;
  const float width = text.gameObject().Rect().sizeDelta.x;
  kit::Engine* engine = kit::Engine::Current();
  auto measure = [engine, &style](std::string_view t) {
    if (engine) return engine->GetRenderer().MeasureText(t, style).x;
    return static_cast<float>(kit::DecodeUtf8(t).size()) * style.pixel_size;
  };
  const std::size_t lines = std::max<std::size_t>(1, kit::LayoutLines(text.text, width, measure).size());
  // The first line's full height (ascent and descent), then a line advance each.
  return style.pixel_size * (1.5f + static_cast<float>(lines - 1) * style.line_spacing);
}

}  // namespace

void ErrorMessageView::FitToText() {
  kit::GameObject* panel = Panel();
  if (!panel || !hintText) return;
  constexpr float kTextTop = 165;   // under the title
  constexpr float kGap = 24;        // between the hint and the message
  constexpr float kButtons = 190;   // the buttons' band: 110 tall, 40 from the bottom, 40 above
  constexpr float kLeast = 440;
  float y = kTextTop;
  auto place = [&y](kit::UiText& text) {
    const float h = TextHeight(text);
    kit::RectTransform& rect = text.gameObject().Rect();
    rect.anchoredPosition.y = y + h / 2;
    rect.sizeDelta.y = h;
    y += h;
  };
  place(*hintText);
  const bool message = messageText && !messageText->text.empty();
  if (messageText) messageText->gameObject().SetActive(message);
  if (message) {
    y += kGap;
    place(*messageText);
  }
  panel->Rect().sizeDelta.y = std::max(kLeast, y + kButtons);
}

bool ErrorMessageView::Close() {
  if (_closing) return false;
  _closing = true;
  // Copied to a local so the callback captures the canvas rather than the view.
  kit::GameObject* canvas = owner;
  Hide(
      [canvas] {
        if (canvas) kit::SceneManager::Main().Destroy(canvas);
      },
      kCloseSeconds);
  return true;
}

}  // namespace zorbel
