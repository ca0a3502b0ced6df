#pragma once
// The guideline popup: the campaign's rules from the settings sheet in a
// scroll area, brought back to the top 0.62 s after the popup opens.
#include "game/view/popup/base_popup_view.h"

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

  // Parts of the popup: the text hangs from the scroll area's content.
  kit::UiText* guideText = nullptr;
  ScrollView* scroll = nullptr;

  // `config` must outlive the popup.
  explicit GuideLinePopupView(const ConfigManager& config) : _config(config) {}

  void Init() override;
  void Show() override;
  void Close() { Hide(nullptr, kCloseSeconds); }

 private:
  void FitContentToText();

  const ConfigManager& _config;
};

}  // namespace zorbel
