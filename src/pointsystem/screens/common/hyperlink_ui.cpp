/*
 * Shows text with link tags as plain words and opens the address whose words are tapped.
 * SetTaggedText strips the tags and keeps each link as a byte range of the shown text. A tap is
 * converted to canvas units relative to the label, LinkAt wraps the same text again to find the
 * byte under it, and Open filters the address. The ranges and the shown text belong together, so
 * both are replaced in one call.
 */
#include "pointsystem/screens/common/hyperlink_ui.h"

#include "kit/app/engine.h"
#include "kit/log/log.h"
#include "kit/platform/platform.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

std::string HyperlinkUI::StripTags(const std::string& tagged, std::vector<Link>* links) {
  static const std::string kOpen = "<link=\"";
  static const std::string kClose = "</link>";
  std::string shown;
  std::size_t at = 0;
  while (at < tagged.size()) {
    std::size_t open = tagged.find(kOpen, at);
    if (open == std::string::npos) break;
    std::size_t idEnd = tagged.find("\">", open + kOpen.size());
    std::size_t close = idEnd == std::string::npos ? std::string::npos : tagged.find(kClose, idEnd);
    // Leaving the loop keeps at before the broken tag, so the final append copies it and all that
    // follows unchanged.
    if (close == std::string::npos) break;  // not a whole tag: kept as text
    shown += tagged.substr(at, open - at);
    Link link;
    link.id = tagged.substr(open + kOpen.size(), idEnd - open - kOpen.size());
    // Offsets count bytes of the stripped text: a<link="u">bc</link>d gives "abcd" with begin 1
    // and end 3, end being exclusive.
    link.begin = shown.size();
    shown += tagged.substr(idEnd + 2, close - idEnd - 2);
    link.end = shown.size();
    if (links) links->push_back(std::move(link));
    at = close + kClose.size();
  }
  shown += tagged.substr(at);
  return shown;
}

void HyperlinkUI::SetTaggedText(const std::string& tagged) {
  // StripTags only appends, so links of the previous text would otherwise stay and be matched
  // against the new one.
  _links.clear();
  _shown = StripTags(tagged, &_links);
  if (_label) _label->text = _shown;
}

void HyperlinkUI::Start() {
  if (_button) _tap = _button->OnClick().Subscribe([this](const kit::Unit&) { OnTap(); });
}

// The result points into _links, so it must not be used after the next SetTaggedText. Width,
// measure and line height have to match the drawn label, or the point lands on other words.
const HyperlinkUI::Link* HyperlinkUI::LinkAt(kit::Vec2 local, float width, const kit::MeasureWidth& measure,
                                             float lineHeight) const {
  if (local.y < 0 || local.x < 0 || lineHeight <= 0) return nullptr;
  // Lay the shown text out again and find the byte under the point.
  std::vector<std::string> lines = kit::WrapText(_shown, width, measure);
  // With a line height of 44, a y of 100 gives row 2, the third line. The guard above keeps
  // negative values out of this unsigned cast and zero out of the division.
  std::size_t row = static_cast<std::size_t>(local.y / lineHeight);
  if (row >= lines.size()) return nullptr;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < row; ++i) {
    // Searching on from the end of the previous line skips characters the wrap may have dropped
    // and keeps a repeated line from matching its earlier twin.
    std::size_t found = _shown.find(lines[i], lineStart);
    if (found == std::string::npos) return nullptr;
    lineStart = found + lines[i].size();
  }
  lineStart = _shown.find(lines[row], lineStart);
  if (lineStart == std::string::npos) return nullptr;
  const std::string& line = lines[row];
  if (local.x > measure(line)) return nullptr;
  // The first character whose right edge lies past the point.
  std::size_t byte = 0;
  while (byte < line.size()) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping over them measures whole
    // characters only; a three-byte kana moves next by 3.
    std::size_t next = byte + 1;
    while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
    if (measure(std::string_view(line).substr(0, next)) >= local.x) break;
    byte = next;
  }
  std::size_t offset = lineStart + byte;
  for (const Link& link : _links) {
    if (offset >= link.begin && offset < link.end) return &link;
  }
  return nullptr;
}

bool HyperlinkUI::Open(const std::string& url) const {
  if (!kit::Platform::IsOpenableUrl(url) || !(url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0)) {
    kit::log::Warning("point screens: link \"%s\" is not an http or https address", kit::log::Excerpt(url).c_str());
    return false;
  }
  if (_openUrl) _openUrl(url);
  return true;
}

void HyperlinkUI::OnTap() {
  kit::Engine* engine = kit::Engine::Current();
  if (!engine || !_label) return;
  auto rect = engine->Ui().WindowRectOf(&_label->gameObject());
  if (!rect) return;
  const float scale = engine->Ui().CanvasScale();
  kit::Vec2 pointer = engine->GetPointer().Position();
  // The pointer and the window rectangle share one scale, while the layout works in canvas units:
  // at scale 2, a pointer 200 to the right of the label's edge becomes 100.
  kit::Vec2 local{(pointer.x - rect->x) / scale, (pointer.y - rect->y) / scale};
  kit::TextStyle style = _label->style;
  kit::Renderer& renderer = engine->GetRenderer();
  auto measure = [&renderer, style](std::string_view text) { return renderer.MeasureText(text, style).x; };
  const float lineHeight = style.pixel_size * style.line_spacing;
  if (const Link* link = LinkAt(local, rect->w / scale, measure, lineHeight)) Open(link->id);
}

}  // namespace zorbel::screens
