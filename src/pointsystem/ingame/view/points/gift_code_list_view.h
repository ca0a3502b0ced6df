#pragma once
// The list of gift codes the player obtained, in the server's order, rows
// scaled 0.6. Opening it asks the server for the codes.
#include <functional>

#include "kit/stream/subscription.h"
#include "pointsystem/ingame/exchange/exchange_code_presenter.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"
#include "pointsystem/ingame/view/points/point_list_popup_view.h"

namespace zorbel {

class GiftCodeView;

class GiftCodeListView : public PointListPopupView {
 public:
  static constexpr float kRowScale = 0.6f;
  // Makes row `index` (its object and view) under `content`.
  using RowFactory = std::function<GiftCodeView*(kit::GameObject& content, int index)>;

  // Both must outlive the view.
  GiftCodeListView(IPointSystemController& pointSystem, const ExchangeCodePresenter& codes, RowFactory makeRow)
      : _pointSystem(pointSystem), _codes(codes), _makeRow(std::move(makeRow)) {}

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
