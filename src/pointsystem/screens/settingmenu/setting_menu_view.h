#pragma once
// The setting menu: version, masked user id, and the buttons to the gift
// codes, the point history, the exchange, the about popup, the music chooser
// and the problem report. Until the first record is shown the buttons that
// read it (music, about, report) do nothing.
#include <functional>
#include <optional>
#include <string>

#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/settingmenu/about_us_popup.h"
#include "pointsystem/screens/settingmenu/bgm_selecting_popup.h"
#include "pointsystem/screens/settingmenu/ps_setting_menu_presenter.h"

namespace kit {
class UiText;
}

namespace zorbel::screens {

class SettingMenuView : public kit::Component, public IPsSettingMenuView {
 public:
  struct Parts {
    kit::Button* backButton = nullptr;
    kit::Button* giftCodeListButton = nullptr;
    kit::Button* pointHistoryButton = nullptr;
    kit::Button* exchangeButton = nullptr;
    kit::Button* aboutUsButton = nullptr;
    kit::Button* bgmSettingsButton = nullptr;
    kit::Button* bugReportButton = nullptr;
    kit::UiText* appVersionText = nullptr;
    kit::UiText* nickNameText = nullptr;
    BgmSelectingPopup* bgmSelectingPopup = nullptr;
    AboutUsPopup* aboutUsPopup = nullptr;
    std::string appVersion;
    std::function<void(const std::string&)> openUrl;
  };
  explicit SettingMenuView(Parts parts) : _parts(std::move(parts)) {}

  void Awake() override;
  void Show(const SettingMenuViewSignal& signal) override;
  void Hide();
  const kit::Observable<kit::Unit>& OnBack() const override { return _onBack; }
  const kit::Observable<kit::Unit>& OnTapGiftCodeList() const override { return _onTapGiftCodeList; }
  const kit::Observable<kit::Unit>& OnTapPointHistory() const override { return _onTapPointHistory; }
  const kit::Observable<kit::Unit>& OnTapExchange() const override { return _onTapExchange; }
  const std::optional<SettingMenuViewSignal>& ViewSignal() const { return _viewSignal; }

 private:
  Parts _parts;
  std::optional<SettingMenuViewSignal> _viewSignal;
  kit::Subject<kit::Unit> _onBack, _onTapGiftCodeList, _onTapPointHistory, _onTapExchange;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
