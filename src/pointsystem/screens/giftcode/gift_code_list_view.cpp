/*
 * Turns a list of codes into rows and relays the screen's clicks. Show fills the rows in contents
 * by position and makes further ones through the makeRow factory. A row's copy event comes back to
 * CopyGiftCode, while a back click is passed on through _onBack for a subscriber outside the view.
 */
#include "pointsystem/screens/giftcode/gift_code_list_view.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel::screens {

void GiftCodeListView::Awake() {
  if (_parts.makeRow && _parts.scroll) {
    // This row does not go into contents, so Show neither fills nor counts it.
    _template = _parts.makeRow(*_parts.scroll->Content(), -1);
    if (_template) {
      // Kept outside the list, never shown.
      _template->gameObject().SetParent(&gameObject());
      _template->gameObject().SetActive(false);
    }
  }
  if (_parts.backButton) {
    _subscriptions += _parts.backButton->OnClick().Subscribe([this](const kit::Unit& u) { _onBack.OnNext(u); });
  }
  if (_parts.howToButton && _parts.selectGiftCoPopup) {
    _subscriptions +=
        _parts.howToButton->OnClick().Subscribe([this](const kit::Unit&) { _parts.selectGiftCoPopup->Show(); });
  }
}

void GiftCodeListView::Show(const GiftCodeListViewDto& dto) {
  // An empty list changes nothing, so the notice stays as it was.
  if (dto.GiftCodeList.empty()) return;
  if (_parts.emptyNotice) _parts.emptyNotice->SetActive(false);
  for (std::size_t i = 0; i < dto.GiftCodeList.size(); ++i) {
    if (i >= contents.size()) {
      if (!_parts.makeRow || !_parts.scroll) return;
      GiftCodeUIViewContent* row = _parts.makeRow(*_parts.scroll->Content(), static_cast<int>(i));
      // Subscribed only when the row is made; subscribing on each Show would make one click copy
      // several times.
      _subscriptions += row->OnCopyGiftCode().Subscribe([this](const std::string& code) { CopyGiftCode(code); });
      contents.push_back(row);
    }
    contents[i]->gameObject().SetActive(true);
    contents[i]->Initialize(dto.GiftCodeList[i]);
  }
  // Row height times number of rows, for example 230 * 3 = 690.
  if (_parts.scroll) _parts.scroll->SetContentHeight(_parts.rowHeight * static_cast<float>(contents.size()));
}

void GiftCodeListView::CopyGiftCode(const std::string& code) {
  // Empty when the screen was built without a root, and calling an empty std::function throws.
  if (_parts.setClipboard) _parts.setClipboard(code);
  if (_parts.genericPopup) _parts.genericPopup->Show("", CopiedMessage);
}

}  // namespace zorbel::screens
