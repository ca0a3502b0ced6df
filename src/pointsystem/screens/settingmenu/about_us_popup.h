/*
 * Joins four buttons, a URL-opening callback and two link addresses in one popup, whose parts
 * arrive in two stages. The constructor takes the buttons and the callback, while the addresses
 * come later through SetLinks and stay empty until then. The guideline request leaves as a stream
 * through OnGuideline, so the popup needs no knowledge of what a subscriber shows.
 */
#pragma once
// About the app: privacy-policy and terms links (opened in the browser), the
// guideline, and close.
#include <functional>
#include <string>

#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/popup_base.h"
#include "pointsystem/screens/exchange/i_ps_exchange_view.h"

namespace zorbel::screens {

class AboutUsPopup : public PopupBase, public IGuidelineTrigger {
 public:
  // Pointers to buttons built elsewhere; the popup keeps copies of them and does not own them.
  struct Parts {
    kit::Button* privacyPolicyButton = nullptr;
    kit::Button* termsOfServiceButton = nullptr;
    kit::Button* guideLineButton = nullptr;
    kit::Button* closeButton = nullptr;
  };
  using OpenUrl = std::function<void(const std::string&)>;
  AboutUsPopup(Parts parts, OpenUrl openUrl) : _parts(parts), _openUrl(std::move(openUrl)) {}

  void Initialize() override;
  using PopupBase::Show;
  void Show(bool isInReview);
  void SetLinks(std::string privacyPolicyLink, std::string termsOfServiceLink) {
    _privacyPolicyLink = std::move(privacyPolicyLink);
    _termsOfServiceLink = std::move(termsOfServiceLink);
  }
  const kit::Observable<kit::Unit>& OnGuideline() const override { return _onGuideline; }

 private:
  void Open(const std::string& link) const;

  Parts _parts;
  OpenUrl _openUrl;
  std::string _privacyPolicyLink;
  std::string _termsOfServiceLink;
  kit::Subject<kit::Unit> _onGuideline;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
