#pragma once
// The music chooser: three toggles (first track 0, second track 1, off -1)
// in one group. Turning a toggle on emits its index.
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/popup_base.h"
#include "pointsystem/screens/common/toggle.h"
#include "pointsystem/screens/common/toggle_group.h"

namespace zorbel::screens {

class IBgmSelector {
 public:
  virtual ~IBgmSelector() = default;
  virtual const kit::Observable<int>& OnChangeBgm() const = 0;
};

class BgmSelectingPopup : public PopupBase, public IBgmSelector {
 public:
  struct Parts {
    kit::Button* closeButton = nullptr;
    ToggleGroup* toggleGroup = nullptr;
    Toggle* bgm1Toggle = nullptr;
    Toggle* bgm2Toggle = nullptr;
    Toggle* bgmOffToggle = nullptr;
  };
  explicit BgmSelectingPopup(Parts parts) : _parts(parts) {}

  void Initialize() override;
  void ShowAt(int index);
  void Hide() override;
  const kit::Observable<int>& OnChangeBgm() const override { return _onChangeBgm; }

 private:
  Parts _parts;
  kit::Subject<int> _onChangeBgm;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
