#pragma once
// A button that opens the address set on it in the system browser (only
// http and https addresses are opened).
#include <string>

#include "ui/button_origin.h"

namespace kit {
class Platform;
}

namespace zorbel {

class WebLinkButton : public ButtonOrigin {
 public:
  // `platform` must outlive the button.
  WebLinkButton(kit::Platform& platform, std::string address) : url(std::move(address)), _platform(platform) {}
  void OnClick() override;

  std::string url;

 private:
  kit::Platform& _platform;
};

}  // namespace zorbel
