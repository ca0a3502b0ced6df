#pragma once
// Settles the tracking decision at start and switches the tracking tools:
// the stored decision once the dialog was shown (or a decision recorded),
// else the region check, whose consent text (when it has one and no
// default was given) is put to the user in the consent dialog.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/dialog/consent_dialog_presenter.h"
#include "consent/i_privacy_tracking_consent.h"
#include "consent/privacy_tracking_developer_info.h"
#include "consent/tools/i_privacy_tracking_tool.h"
#include "kit/routine/scheduler.h"
#include "kit/stream/subject.h"

namespace zorbel {

class PrivacyTrackingConsent : public IPrivacyTrackingConsent {
 public:
  static constexpr double TrackingRequestTimeOutSec = 3.0;
  // Sends the region check's GET with a time-out in milliseconds; the
  // callback gets the answer's body, or nothing when the exchange failed.
  using RegionRequest =
      std::function<void(const std::string& url, long timeoutMs, std::function<void(std::optional<std::string>)>)>;

  struct Parts {
    std::vector<IPrivacyTrackingTool*> privacyTrackingTools;
    std::vector<IPrivacyTrackingTool*> lazyPrivacyTrackingTools;
    PrivacyTrackingDeveloperInfo developerInfo;
    ConsentDialogPresenter::DialogTemplate dialogTemplate;
    RegionRequest regionRequest;
    kit::Scheduler* routines = nullptr;  // runs the tools' start-ups; outlives this
    // The longest consent message shown, in bytes; an answer with a longer
    // one counts as a failed check. 0: no limit.
    std::size_t maxMessageBytes = 4u << 10;
  };
  explicit PrivacyTrackingConsent(Parts parts);
  ~PrivacyTrackingConsent() override;

  kit::Task<> Initialize(bool hasOptInDefaultValue, bool optInDefaultValue);
  kit::Task<> LazyInitialize() override;
  void OptIn() override;
  void OptOut() override;
  const kit::Observable<kit::Unit>& OnOptInEvent() const override { return _onOptInEvent; }
  const kit::Observable<kit::Unit>& OnOptOutEvent() const override { return _onOptOutEvent; }

  const std::vector<IPrivacyTrackingTool*>& Tools() const { return _privacyTrackingTools; }
  const std::vector<IPrivacyTrackingTool*>& LazyTools() const { return _lazyPrivacyTrackingTools; }
  const PrivacyTrackingDeveloperInfo& DeveloperInfo() const { return _developerInfo; }
  // Region checks sent in this run.
  int RegionChecks() const { return _regionChecks; }
  // The region check failed and nothing else decided: the run tracks
  // nothing, every tool stays undecided, and the next start asks again.
  bool Undecided() const { return _undecided; }

  // The live consent, or null.
  static PrivacyTrackingConsent* Controller() { return controller_; }

 private:
  // The decision, or none when the check failed.
  kit::Task<std::optional<bool>> DecideByRegionCheck(bool hasOptInDefaultValue, bool optInDefaultValue);
  // Init(*optIn) on every tool, or InitUndecided() without a decision.
  kit::Task<> InitAll(const std::vector<IPrivacyTrackingTool*>& tools, std::optional<bool> optIn);

  std::vector<IPrivacyTrackingTool*> _privacyTrackingTools;
  std::vector<IPrivacyTrackingTool*> _lazyPrivacyTrackingTools;
  ConsentDialogPresenter _dialogPresenter;
  PrivacyTrackingDeveloperInfo _developerInfo;
  RegionRequest _regionRequest;
  kit::Scheduler* _routines;
  std::size_t _maxMessageBytes;
  kit::Subject<kit::Unit> _onOptInEvent, _onOptOutEvent;
  int _regionChecks = 0;
  bool _undecided = false;
  inline static PrivacyTrackingConsent* controller_ = nullptr;
};

}  // namespace zorbel
