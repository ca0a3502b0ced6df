#pragma once
// The settings popup's bug-report button: a click opens the support
// address of the settings sheet in the system browser.
#include <functional>
#include <string>

#include "ui/button_origin.h"

namespace zorbel {

class BugReportButtonView : public ButtonOrigin {
 public:
  // `bugReportUrl` reads the address at the click (the sheet may have changed);
  // `openUrl` is the platform's browser call.
  BugReportButtonView(std::function<std::string()> bugReportUrl, std::function<void(const std::string&)> openUrl)
      : _bugReportUrl(std::move(bugReportUrl)), _openUrl(std::move(openUrl)) {}
  void OnClick() override {
    if (_bugReportUrl && _openUrl) _openUrl(_bugReportUrl());
  }

 private:
  std::function<std::string()> _bugReportUrl;
  std::function<void(const std::string&)> _openUrl;
};

}  // namespace zorbel
