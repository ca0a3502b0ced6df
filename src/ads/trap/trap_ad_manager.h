#pragma once
// Counts the openings of rectangle-bearing popups and brings up a trap
// canvas when one is due (TrapStatus). The trap canvas is made by the
// template the scene sets; the manager lives for the run.
#include <functional>

#include "ads/trap/trap_ad_view.h"
#include "ads/trap/trap_status.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subject.h"
#include "shared/ads/i_trap_ad_manager.h"

namespace zorbel {

class TrapAdManager : public kit::Singleton<TrapAdManager>, public ITrapAdManager {
 public:
  // Makes one trap canvas and answers its view (nullptr when it cannot).
  using Template = std::function<TrapAdView*()>;

  bool ShowTrapWithCheck() override;
  bool HasOverCount() const;
  void SetTrapStatus(TrapStatus status) { _trapStatus = status; }
  const TrapStatus& GetTrapStatus() const { return _trapStatus; }
  void SetTemplate(Template trapTemplate) { _template = std::move(trapTemplate); }
  void Create();
  void Show() { _onShowed.OnNext({}); }
  void Close();

  bool WillShow() const { return _willShow; }
  // A trap canvas is on screen.
  bool IsShowing() const { return _view != nullptr; }
  int CallCount() const { return _callCount; }
  // Trap canvases brought up in this run.
  int ShownCount() const { return _shownCount; }

  const kit::Observable<kit::Unit>& OnShowed() const { return _onShowed; }
  const kit::Observable<kit::Unit>& OnClosed() const { return _onClosed; }

 private:
  TrapStatus _trapStatus;
  int _callCount = 0;
  int _shownCount = 0;
  bool _willShow = false;
  Template _template;
  TrapAdView* _view = nullptr;
  kit::SubscriptionBag _viewSubscriptions;
  kit::Subject<kit::Unit> _onShowed, _onClosed;
};

}  // namespace zorbel
