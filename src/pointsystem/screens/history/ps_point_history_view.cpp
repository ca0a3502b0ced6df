/*
 * Turns the presenter's single text into striped rows in the scroll area and passes the back
 * button's clicks on through OnBack. Awake makes the button connection; Show replaces the rows on
 * every call and sets the scroll height to fit them.
 */
#include "pointsystem/screens/history/ps_point_history_view.h"

#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

void PsPointHistoryView::Awake() {
  // Without a back button nothing is subscribed and OnBack stays silent.
  if (_parts.backButton)
    _back = _parts.backButton->OnClick().Subscribe([this](const kit::Unit& u) { _onBack.OnNext(u); });
}

void PsPointHistoryView::Show(const std::string& message) {
  // Stored before the scroll check, so Content and the empty notice are up to date even when there
  // is no scroll area.
  _content = message;
  if (_parts.emptyNotice) _parts.emptyNotice->SetActive(message.empty());
  if (!_parts.scroll) return;
  kit::GameObject* content = _parts.scroll->Content();
  for (const auto& row : content->Children()) kit::SceneManager::Main().Destroy(row.get());
  // Row pitch follows the font: 40 px text gives 88, so the row at index 2 sits at offset 176, is
  // 80 high (8 less, as a gap), and three rows make a content height of 264.
  const float rowHeight = _parts.textStyle.pixel_size * 2.2f;
  int index = 0;
  std::size_t at = 0;
  while (at < message.size()) {
    std::size_t end = message.find('\n', at);
    // A last line without a newline still gets its row. With one, as in "a\nb\n", `at` becomes 4,
    // the text's size, and the loop ends after two rows with no blank third.
    if (end == std::string::npos) end = message.size();
    kit::GameObject* row = content->CreateChild("PointHistoryLine" + std::to_string(index));
    kit::RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, rowHeight * static_cast<float>(index)};
    rect.sizeDelta = {0, rowHeight - 8};
    row->Rect() = rect;
    auto* stripe = row->AddComponent<kit::UiImage>();
    stripe->color = index % 2 ? kit::Color::FromHex(0xFFFFFF, 0.55f) : kit::Color::FromHex(0xFFFFFF, 0.9f);
    stripe->cornerRadius = 16;
    stripe->raycastTarget = false;
    kit::GameObject* textObject = row->CreateChild("Text");
    textObject->Rect() = kit::RectTransform::Fill(20);
    auto* text = textObject->AddComponent<kit::UiText>(message.substr(at, end - at), _parts.textStyle.pixel_size,
                                                       _parts.textStyle.color, kit::HAlign::Left, kit::VAlign::Middle);
    (void)text;
    ++index;
    at = end + 1;
  }
  _parts.scroll->SetContentHeight(rowHeight * static_cast<float>(index));
}

}  // namespace zorbel::screens
