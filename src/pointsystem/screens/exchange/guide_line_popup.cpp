/*
 * Turns a text with link tags into rows of labels inside a scroll area, where the words of a link
 * become labels of their own that can be tapped. SetMessage strips the tags into _text and a list
 * of links, lays the text out into _lines and finds each line's byte range in _text again. Lines
 * that touch a link go on to SplitAtLinks. Links, lines and pieces all meet through byte offsets
 * into _text, so the offsets hold only for the message they came from. Show and Hide switch
 * scrolling along with the popup.
 */
#include "pointsystem/screens/exchange/guide_line_popup.h"

#include <algorithm>

#include "kit/app/engine.h"
#include "kit/render/text_layout.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

void GuideLinePopup::Initialize() {
  if (_parts.closeButton) _close = _parts.closeButton->OnClick().Subscribe([this](const kit::Unit&) { Hide(); });
  // Scrolling stays off until Show turns it on, and Hide turns it off again.
  if (_parts.scroll) _parts.scroll->SetScrollEnabled(false);
  PopupBase::Initialize();
}

// Walks the links once and clips each to the range, copying the plain words between them. With
// "see here now", a link on bytes 4 to 8 and the range 6 to 12, the link shrinks to 6 to 8: "re"
// is wrapped and " now" follows plain. The links must be in text order and must not overlap,
// because from - at is unsigned.
std::string GuideLinePopup::Retag(const std::string& shown, const std::vector<HyperlinkUI::Link>& links,
                                  std::size_t begin, std::size_t end) {
  std::string out;
  std::size_t at = begin;
  for (const HyperlinkUI::Link& link : links) {
    std::size_t from = std::max(link.begin, begin), to = std::min(link.end, end);
    if (from >= to) continue;
    out += shown.substr(at, from - at);
    out += "<link=\"" + link.id + "\">" + shown.substr(from, to - from) + "</link>";
    at = to;
  }
  out += shown.substr(at, end - at);
  return out;
}

void GuideLinePopup::SetMessage(const std::string& tagged) {
  std::vector<HyperlinkUI::Link> links;
  _text = HyperlinkUI::StripTags(tagged, &links);
  // Without a scroll view only _text changes; _lines and the rows are left as they were.
  if (!_parts.scroll) return;
  kit::GameObject* content = _parts.scroll->Content();
  // The rows of an earlier message go first, or the new rows would lie over them.
  for (const auto& row : content->Children()) kit::SceneManager::Main().Destroy(row.get());

  const kit::TextStyle style = _parts.textStyle;
  const float width = _parts.scroll->gameObject().Rect().sizeDelta.x;
  kit::Engine* engine = kit::Engine::Current();
  kit::MeasureWidth measure;
  if (engine) {
    kit::Renderer& renderer = engine->GetRenderer();
    measure = [&renderer, style](std::string_view t) { return renderer.MeasureText(t, style).x; };
  } else {
    // Without an engine there is no renderer to ask, so each byte counts as half the pixel size:
    // 10 bytes at size 36 measure 180.
    measure = [style](std::string_view t) { return static_cast<float>(t.size()) * style.pixel_size * 0.5f; };
  }
  const std::vector<kit::TextLine> laidOut = kit::LayoutLines(_text, width, measure);
  _lines.clear();
  for (const kit::TextLine& line : laidOut) _lines.push_back(line.text);

  const float lineHeight = style.pixel_size * style.line_spacing;
  std::size_t searchFrom = 0;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    // The search starts where the last line ended, so a line whose words occur twice gets its own
    // place and the bytes dropped at a break are passed over. A line that is not found is taken to
    // begin right there.
    std::size_t begin = _text.find(_lines[i], searchFrom);
    if (begin == std::string::npos) begin = searchFrom;
    std::size_t end = std::min(_text.size(), begin + _lines[i].size());
    searchFrom = end;
    kit::GameObject* row = content->CreateChild("GuideLineRow" + std::to_string(i));
    kit::RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    // A line under a bullet starts where the text after the bullet does.
    rect.anchoredPosition = {laidOut[i].indent / 2, lineHeight * static_cast<float>(i)};
    // The row is narrower by the indent and its centre moves by half of it, which keeps the right
    // edge in place: an indent of 40 in a width of 860 gives a row from 40 to 860.
    rect.sizeDelta = {-laidOut[i].indent, lineHeight};
    row->Rect() = rect;
    auto* label =
        row->AddComponent<kit::UiText>(_lines[i], style.pixel_size, style.color, kit::HAlign::Left, kit::VAlign::Top);
    // For a line found in _text, Retag gives back the same words when no link touches it, so a
    // difference means the line has to be split.
    if (Retag(_text, links, begin, end) != _lines[i]) SplitAtLinks(*row, *label, links, begin, end, i, measure);
  }
  _parts.scroll->SetContentHeight(lineHeight * static_cast<float>(_lines.size()));
}

// Only a link's own words are the link (blue, tappable): the row keeps the
// words before the first link, and every later piece of the line is a label
// of its own, placed after the words before it.
void GuideLinePopup::SplitAtLinks(kit::GameObject& row, kit::UiText& label, const std::vector<HyperlinkUI::Link>& links,
                                  std::size_t begin, std::size_t end, std::size_t lineIndex,
                                  const kit::MeasureWidth& measure) {
  const kit::TextStyle style = label.style;
  const float height = row.Rect().sizeDelta.y;
  float x = 0;
  int pieces = 0;
  // Places one run of words at x and moves x on by its measured width. Only a plain run that comes
  // first reuses the row's own label; every other run gets a child object. Empty runs are skipped
  // and not counted.
  auto piece = [&](std::size_t from, std::size_t to, const HyperlinkUI::Link* link) {
    if (from >= to) return;
    const std::string words = _text.substr(from, to - from);
    const float width = measure(words);
    kit::UiText* text = &label;
    if (pieces++ > 0 || link) {
      const std::string name = link ? "GuideLineLink" + std::to_string(lineIndex) + (pieces > 2 ? "_" + std::to_string(pieces) : "")
                                    : "GuideLineWords" + std::to_string(pieces);
      kit::GameObject* obj = row.CreateChild(name);
      obj->Rect() = kit::RectTransform::At({0, 0.5f}, {x, 0}, {width + 4, height}, {0, 0.5f});
      text = obj->AddComponent<kit::UiText>(words, style.pixel_size, style.color, kit::HAlign::Left, kit::VAlign::Top);
    }
    text->text = words;
    if (link) {
      text->style.color = kit::Color::FromHex(0x2F6FD0);
      text->raycastTarget = true;
      auto* tap = text->gameObject().AddComponent<kit::Button>();
      tap->pressedScale = 1.0f;
      text->gameObject().AddComponent<HyperlinkUI>(text, tap, _parts.openUrl)
          ->SetTaggedText("<link=\"" + link->id + "\">" + words + "</link>");
    }
    x += width;
  };
  std::size_t at = begin;
  for (const HyperlinkUI::Link& link : links) {
    const std::size_t from = std::max(link.begin, begin), to = std::min(link.end, end);
    if (from >= to) continue;
    piece(at, from, nullptr);
    piece(from, to, &link);
    at = to;
  }
  piece(at, end, nullptr);
  // When the line opens with a link, the row's label was not reused and still holds the whole
  // line; it is emptied so the words are not drawn twice.
  if (pieces > 0 && label.text == _lines[lineIndex]) label.text = "";
}

void GuideLinePopup::Show() {
  PopupBase::Show();
  if (_parts.scroll) {
    _parts.scroll->SetScrollEnabled(true);
    // A popup opened again starts at the first line, not where it was left.
    _parts.scroll->ScrollToTop();
  }
}

void GuideLinePopup::Hide() {
  PopupBase::Hide();
  if (_parts.scroll) _parts.scroll->SetScrollEnabled(false);
}

}  // namespace zorbel::screens
