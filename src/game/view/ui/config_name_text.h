#pragma once
// Shows, when it starts, the name of the settings sheet that the remote
// configuration chose (development builds put it in the settings popup).
#include <functional>
#include <string>

#include "kit/scene/component.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

class ConfigNameText : public kit::Component {
 public:
  ConfigNameText(kit::UiText* text, std::function<std::string()> configName)
      : configNameText(text), _configName(std::move(configName)) {}
  void Start() override {
    if (configNameText && _configName) configNameText->text = _configName();
  }

  kit::UiText* configNameText;

 private:
  std::function<std::string()> _configName;
};

}  // namespace zorbel
