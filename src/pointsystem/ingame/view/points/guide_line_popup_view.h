#pragma once
// The guideline popup: the campaign's rules from the settings sheet in a
// scroll area, brought back to the top 0.62 s after the popup opens. The
// text is laid out one wrapped line per row of the area, so scrolling shows
// and hides whole lines.
#include <string>
#include <vector>

#include "kit/render/renderer.h"
#include "ui/base_popup_view.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ConfigManager;
class ScrollView;

class GuideLinePopupView : public BasePopupView {
 public:
  static constexpr float kScrollTopDelay = 0.62f;
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr float kMargin = 10;  // above the first line and below the last

  // The scroll area (a part of the popup) and the look of the lines.
  ScrollView* scroll = nullptr;
  kit::TextStyle lineStyle;
  float lineWidth = 840;  // canvas units

  // `config` must outlive the popup.
  explicit GuideLinePopupView(const ConfigManager& config) : _config(config) {}

  void Init() override;
  void Show() override;
  void Close() { Hide(nullptr, kCloseSeconds); }

  const std::string& Text() const { return _text; }
  const std::vector<kit::UiText*>& Lines() const { return _lines; }

 private:
  std::vector<kit::TextLine> Wrap() const;

  const ConfigManager& _config;
  std::string _text;
  std::vector<kit::UiText*> _lines;
};

}  // namespace zorbel
