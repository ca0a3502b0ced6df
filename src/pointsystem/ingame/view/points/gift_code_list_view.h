#pragma once
// The list of gift codes the player obtained, in the server's order. Rows
// are laid out at the size they are drawn (their texts readable on a phone,
// the copy target a thumb's height), kRowPitch apart. Opening it asks the
// server for the codes.
#include <functional>

#include "kit/stream/subscription.h"
#include "pointsystem/ingame/exchange/exchange_code_presenter.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"
#include "pointsystem/ingame/view/points/point_list_popup_view.h"

namespace zorbel {

class GiftCodeView;

class GiftCodeListView : public PointListPopupView {
 public:
  static constexpr float kRowScale = 1.0f;
  static constexpr float kRowPitch = 210;
  static constexpr float kFirstRowY = 120;  // the first row's centre: its top 20 below the list's
  // Makes row `index` (its object and view) under `content`.
  using RowFactory = std::function<GiftCodeView*(kit::GameObject& content, int index)>;

  // Both must outlive the view.
  GiftCodeListView(IPointSystemController& pointSystem, const ExchangeCodePresenter& codes, RowFactory makeRow)
      : _pointSystem(pointSystem), _codes(codes), _makeRow(std::move(makeRow)) {
    startY = kFirstRowY;
    giftCodeHeight = kRowPitch;
  }

  void Init() override;

 protected:
  kit::Task<bool> Request(kit::CancellationToken cancel) override {
    return _pointSystem.ExchangeCode(std::move(cancel));
  }

 private:
  void OnCodes(const ExchangeCodePresenter::Results& results);

  IPointSystemController& _pointSystem;
  const ExchangeCodePresenter& _codes;
  RowFactory _makeRow;
  kit::Subscription _subscription;
};

}  // namespace zorbel
