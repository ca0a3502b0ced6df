#pragma once
// Links inside a text label: the label's text carries
// <link="https://...">words</link> tags, shown without the tags. A tap on the
// linked words opens the address in the system browser (http and https
// only); a tap elsewhere does nothing.
#include <functional>
#include <string>
#include <vector>

#include "kit/math/vec.h"
#include "kit/render/text_layout.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class HyperlinkUI : public kit::Component {
 public:
  struct Link {
    std::string id;
    std::size_t begin = 0;  // byte range in the shown text
    std::size_t end = 0;
  };
  using OpenUrl = std::function<void(const std::string& url)>;

  // `label` shows the text; `button` (on the label's object) reports taps.
  HyperlinkUI(kit::UiText* label, kit::Button* button, OpenUrl openUrl)
      : _label(label), _button(button), _openUrl(std::move(openUrl)) {}
  // Sets the label's text from tagged text.
  void SetTaggedText(const std::string& tagged);
  void Start() override;

  // The text without its tags, and its links.
  static std::string StripTags(const std::string& tagged, std::vector<Link>* links);
  // The link under a point given relative to the label's top-left corner in
  // canvas units, laid out left-aligned from the top at `width`; null if none.
  const Link* LinkAt(kit::Vec2 local, float width, const kit::MeasureWidth& measure, float lineHeight) const;
  // Opens `url` when it is an http or https address; false otherwise.
  bool Open(const std::string& url) const;
  const std::vector<Link>& Links() const { return _links; }

 private:
  void OnTap();

  kit::UiText* _label;
  kit::Button* _button;
  OpenUrl _openUrl;
  std::string _shown;
  std::vector<Link> _links;
  kit::Subscription _tap;
};

}  // namespace zorbel::screens
