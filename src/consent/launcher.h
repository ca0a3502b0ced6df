#pragma once
// The start-up consent sequence: the URL switch, the tracking-permission
// prompt where the platform requires one, the consent platform's status,
// the listener of its later answers, then the consent decision and the
// start-up tools. `onCompleted` runs at the end.
#include <functional>

#include "consent/att.h"
#include "consent/cmp/i_cmp_service.h"
#include "consent/privacy_tracking_consent.h"
#include "kit/stream/subscription.h"

namespace kit {
class GameObject;
}

namespace zorbel {

class Launcher {
 public:
  Launcher(IAtt& att, PrivacyTrackingConsent& consent, ICmpService& cmpService)
      : _att(att), _consent(consent), _cmpService(cmpService) {}

  // Runs the sequence as a routine of `owner` (its scene holds the URL
  // handler's object until that moves itself to the persistent scene).
  void Initialize(kit::GameObject& owner, std::function<void()> onCompleted);
  bool IsCompleted() const { return _completed; }

 private:
  kit::Routine Run(std::function<void()> onCompleted);
  IAtt& _att;
  PrivacyTrackingConsent& _consent;
  ICmpService& _cmpService;
  kit::Subscription _existingUser;
  bool _completed = false;
};

}  // namespace zorbel
