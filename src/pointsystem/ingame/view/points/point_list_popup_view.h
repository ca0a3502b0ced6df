#pragma once
// Base of the gift-code and point-history lists: a popup with a scroll area
// whose rows exist only while it is open. Opening asks the server for the
// list; each answer replaces the rows; closing cancels a request still
// waiting and destroys the rows once the popup has gone.
//
// Layout, in canvas units, y down from the content's top edge: row i sits
// at startY + giftCodeHeight * i; the content is at least the screen's
// height less the two scroll margins, and tall enough for every row.
#include <functional>
#include <vector>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "ui/base_popup_view.h"

namespace zorbel {

class ScrollView;

class PointListPopupView : public BasePopupView {
 public:
  float startY = 80;
  float giftCodeHeight = 130;  // row pitch
  float scrollTopMargin = 300;
  float scrollUnderMargin = 200;
  static constexpr float kCloseSeconds = 0.3f;

  // The list's scroll area (a part of the popup); rows go under its content.
  ScrollView* scroll = nullptr;
  // Height of the screen in canvas units.
  std::function<float()> screenHeight;
  // Shown when an answer has no rows (a part of the popup; optional).
  kit::GameObject* emptyNotice = nullptr;

  void Show() override;
  void Close();

  float ContentHeightFor(int rowCount) const;
  const std::vector<kit::GameObject*>& Rows() const { return _rows; }

 protected:
  // Sends the list's request; the answer arrives on the list's presenter.
  virtual kit::Task<bool> Request(kit::CancellationToken cancel) = 0;

  void ClearRows();
  // Sizes the content for `rowCount` rows and scrolls to the top; the empty
  // notice shows when there are none.
  void SetContentHeight(int rowCount);
  kit::GameObject* Content() const;
  // Places a row made under the content at index `index`, scaled by `scale`.
  void AddRow(kit::GameObject& row, int index, float scale);
  void ScrollToTop();

 private:
  kit::Routine Load(kit::CancellationToken cancel);

  std::vector<kit::GameObject*> _rows;
  kit::CancellationSource _loading;
};

}  // namespace zorbel
