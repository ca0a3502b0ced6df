#pragma once
// Watches the balance for the notification pre-prompt: once it reaches
// GetLocalPushStartPoint() while "PushAuthorize" is not 1 and
// GetShowPushPopup() holds, it would show AuthorizationPopup. This platform
// needs no notification permission, so its reaction is empty.
#include <functional>
#include <string>

#include "analytics/event_source.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

// The pre-prompt's header: the product name in double quotation marks and
// "は通知を送信します。よろしいですか？".
struct AuthorizationPopup {
  static std::string Header(const std::string& productName) {
    return "\"" + productName + "\"は通知を送信します。よろしいですか？";
  }
};

class CheckLocalPushAuthorizeView : public kit::Component {
 public:
  static constexpr const char* kPushAuthorizeKey = "PushAuthorize";
  struct Deps {
    EventSource<int> balance;
    std::function<int()> startPoint;
    std::function<bool()> showPushPopup;
  };
  explicit CheckLocalPushAuthorizeView(Deps deps) : _deps(std::move(deps)) {}
  void Start() override;
  void OnDestroy() override { _subscription.Dispose(); }
  // True when the pre-prompt is due at `balance` (the platform then reacts).
  bool IsDue(int balance) const;

 private:
  Deps _deps;
  kit::Subscription _subscription;
};

}  // namespace zorbel
