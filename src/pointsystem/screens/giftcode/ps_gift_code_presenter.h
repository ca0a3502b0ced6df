/*
 * Keeps the fetching code independent of the view: results enter through IPsGiftCodePresenter, and
 * PsGiftCodePresenter forwards them unchanged to an IPsGiftCodeView. The view's back event does
 * not pass through the presenter; the binder subscribes to it directly.
 */
#pragma once
#include "kit/stream/observable.h"
#include "pointsystem/screens/giftcode/gift_code_list_view_dto.h"

namespace zorbel::screens {

class IPsGiftCodeView {
 public:
  virtual ~IPsGiftCodeView() = default;
  virtual void Show(const GiftCodeListViewDto& dto) = 0;
  virtual const kit::Observable<kit::Unit>& OnBack() const = 0;
};

class IPsGiftCodePresenter {
 public:
  virtual ~IPsGiftCodePresenter() = default;
  virtual void Show(const GiftCodeListViewDto& dto) = 0;
};

class PsGiftCodePresenter : public IPsGiftCodePresenter {
 public:
  explicit PsGiftCodePresenter(IPsGiftCodeView& view) : _view(view) {}
  void Show(const GiftCodeListViewDto& dto) override { _view.Show(dto); }

 private:
  IPsGiftCodeView& _view;
};

}  // namespace zorbel::screens
