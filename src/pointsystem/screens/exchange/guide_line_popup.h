#pragma once
// The campaign guideline: a scrolling text with a close button. The text is
// laid out as one row per line, so the scroll area can hide the lines outside
// it; link tags in the text (see HyperlinkUI) stay tappable.
#include <functional>
#include <string>

#include "kit/render/renderer.h"
#include "kit/render/text_layout.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/hyperlink_ui.h"
#include "pointsystem/screens/common/popup_base.h"
#include "ui/scroll_view.h"
#include "pointsystem/screens/exchange/ps_guideline_presenter.h"

namespace zorbel::screens {

class GuideLinePopup : public PopupBase, public IGuidelineView {
 public:
  struct Parts {
    kit::Button* closeButton = nullptr;
    ScrollView* scroll = nullptr;
    kit::TextStyle textStyle;
    HyperlinkUI::OpenUrl openUrl;
  };
  explicit GuideLinePopup(Parts parts) : _parts(std::move(parts)) {}

  void Initialize() override;
  void SetMessage(const std::string& text) override;
  void Show() override;
  void Hide() override;

  // The text as shown (tags removed), and its lines.
  const std::string& Text() const { return _text; }
  const std::vector<std::string>& Lines() const { return _lines; }
  // The tagged text of the shown bytes [begin, end), with the links inside them.
  static std::string Retag(const std::string& shown, const std::vector<HyperlinkUI::Link>& links, std::size_t begin,
                           std::size_t end);

 private:
  void SplitAtLinks(kit::GameObject& row, kit::UiText& label, const std::vector<HyperlinkUI::Link>& links,
                    std::size_t begin, std::size_t end, std::size_t lineIndex, const kit::MeasureWidth& measure);
  Parts _parts;
  std::string _text;
  std::vector<std::string> _lines;
  kit::Subscription _close;
};

}  // namespace zorbel::screens
