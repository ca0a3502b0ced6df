#pragma once
// The consent dialog of the game: the consent text, the developer's name and
// policy links (each opens in the browser when it is an http or https
// address), and the two buttons ConsentDisagreeButton and
// ConsentAgreeButton. When the system language is Japanese the buttons read
// "同意しない" and "同意する"; otherwise the template's labels stay.
#include <functional>
#include <string>
#include <vector>

#include "consent/dialog/dialog_link.h"
#include "consent/dialog/i_dialog.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class Button;
class GameObject;
class Scene;
class UiText;
}  // namespace kit

namespace zorbel {

class DefaultDialog : public kit::Component, public IDialog {
 public:
  struct Parts {
    kit::UiText* messageText = nullptr;
    kit::UiText* developerText = nullptr;
    kit::UiText* disagreeText = nullptr;
    kit::UiText* agreeText = nullptr;
    kit::Button* disagreeButton = nullptr;
    kit::Button* agreeButton = nullptr;
    kit::GameObject* linkRow = nullptr;  // the links' buttons go here
    kit::GameObject* panel = nullptr;    // sized to the message when the text is set
  };
  static std::string WithoutAddresses(const std::string& message, const std::vector<DialogLink>& links);
  // `systemLanguage` answers "ja" and the like; `openUrl` opens a page.
  DefaultDialog(Parts parts, std::function<std::string()> systemLanguage,
                std::function<void(const std::string&)> openUrl)
      : _parts(parts), _systemLanguage(std::move(systemLanguage)), _openUrl(std::move(openUrl)) {}

  // Builds the dialog in `scene` on a canvas of its own above everything.
  static DefaultDialog* Make(kit::Scene& scene, std::function<std::string()> systemLanguage,
                             std::function<void(const std::string&)> openUrl);

  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  void SetText(const std::string& messageText, const std::string& developerText) override;
  kit::Task<bool> WaitConsent() override;
  void OnAgree();
  void OnDisagree();
  bool IsSelected() const { return _isSelected; }

 private:
  void FitToMessage();
  Parts _parts;
  std::function<std::string()> _systemLanguage;
  std::function<void(const std::string&)> _openUrl;
  bool _isSelected = false;
  bool _isAgree = false;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
