#include "pointsystem/screens/exchange/platform_content.h"

#include "kit/ui/button.h"
#include "kit/scene/game_object.h"
#include "kit/ui/ui_text.h"
#include "ui/disabled_style.h"

namespace zorbel::screens {

void PlatformContent::Awake() {
  if (_exchangeButton) {
    _click = _exchangeButton->OnClick().Subscribe([this](const kit::Unit&) { _onExchangeClick.OnNext(_info); });
  }
}

void PlatformContent::SetInfo(const ExchangeInfoDto& info) {
  _info = info;
  if (_title) _title->text = info.ExchangeInfoName;
  if (_state) {
    // A face value of 500 reads "500 pt / 1口", with the stock note added when the item is
    // disabled.
    _state->text = std::to_string(info.GiftFaceValue) + " pt / 1口" + (info.ExchangeEnable ? "" : "  (在庫切れ)");
  }
}

void PlatformContent::SetInfo(const ExchangeInfoDto& info, int currentPoint) {
  SetInfo(info);
  // Without a single point there is nothing to choose; with some, the
  // count popup says how far they go.
  const bool any = currentPoint > 0;
  if (_state && !any) _state->text += "  ポイントがありません";
  if (!_exchangeButton) return;
  _exchangeButton->interactable = any;
  ui::ApplyDisabledStyle(_exchangeButton->gameObject(), !any);
}

}  // namespace zorbel::screens
