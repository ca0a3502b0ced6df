#pragma once
// Shows "Ver " and the app's version once, when the view starts.
#include <string>

#include "kit/scene/component.h"

namespace kit {
class UiText;
}

namespace zorbel {

class VersionDisplayView : public kit::Component {
 public:
  VersionDisplayView(kit::UiText* text, std::string version) : versionText(text), _version(std::move(version)) {}
  void Start() override;

 private:
  kit::UiText* versionText;
  std::string _version;
};

}  // namespace zorbel
