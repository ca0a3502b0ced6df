#pragma once
// The help button of the gift-code list: opens the gift-code help page named
// by the settings sheet in the system browser.
#include "ui/button_origin.h"

namespace kit {
class Platform;
}

namespace zorbel {

class ConfigManager;

class GiftCodePageButton : public ButtonOrigin {
 public:
  // Both must outlive the button.
  GiftCodePageButton(kit::Platform& platform, const ConfigManager& config) : _platform(platform), _config(config) {}
  void OnClick() override;

 private:
  kit::Platform& _platform;
  const ConfigManager& _config;
};

}  // namespace zorbel
