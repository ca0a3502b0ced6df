#pragma once
// The gift-code list: one row per code (rows are kept and reused), copy to
// the clipboard with the "copied" notice, the how-to chooser and back.
#include <functional>
#include <string>
#include <vector>

#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/generic_popup.h"
#include "ui/scroll_view.h"
#include "pointsystem/screens/giftcode/gift_code_ui_view_content.h"
#include "pointsystem/screens/giftcode/ps_gift_code_presenter.h"
#include "pointsystem/screens/giftcode/select_gift_co_popup.h"

namespace zorbel::screens {

class GiftCodeListView : public kit::Component, public IPsGiftCodeView {
 public:
  static constexpr const char* CopiedMessage = "コピーしました";
  // Makes row `index` under `container` (the template is made with index -1).
  using RowFactory = std::function<GiftCodeUIViewContent*(kit::GameObject& container, int index)>;
  struct Parts {
    IGenericPopup* genericPopup = nullptr;
    ScrollView* scroll = nullptr;  // its content is the container of the rows
    RowFactory makeRow;
    float rowHeight = 220;
    kit::Button* backButton = nullptr;
    kit::Button* howToButton = nullptr;
    SelectGiftCoPopup* selectGiftCoPopup = nullptr;
    kit::GameObject* emptyNotice = nullptr;  // shown while no code is listed; may be null
    std::function<void(const std::string&)> setClipboard;
  };
  explicit GiftCodeListView(Parts parts) : _parts(std::move(parts)) {}

  void Awake() override;
  void Show(const GiftCodeListViewDto& dto) override;
  const kit::Observable<kit::Unit>& OnBack() const override { return _onBack; }
  void CopyGiftCode(const std::string& code);
  const std::vector<GiftCodeUIViewContent*>& Contents() const { return contents; }

 private:
  Parts _parts;
  GiftCodeUIViewContent* _template = nullptr;
  std::vector<GiftCodeUIViewContent*> contents;
  kit::Subject<kit::Unit> _onBack;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
