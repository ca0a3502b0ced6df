#pragma once
// The list of points earned: approved entries only, in the server's order,
// at consecutive rows scaled 0.65. Opening it asks the server for the history.
#include <functional>

#include "kit/stream/subscription.h"
#include "pointsystem/ingame/exchange/point_history_presenter.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"
#include "pointsystem/ingame/view/points/point_list_popup_view.h"

namespace zorbel {

class PointHistoryView;

class PointHistoryListView : public PointListPopupView {
 public:
  static constexpr float kRowScale = 0.65f;
  // Makes row `index` (its object and view) under `content`.
  using RowFactory = std::function<PointHistoryView*(kit::GameObject& content, int index)>;

  // Both must outlive the view.
  PointHistoryListView(IPointSystemController& pointSystem, const PointHistoryPresenter& history, RowFactory makeRow)
      : _pointSystem(pointSystem), _history(history), _makeRow(std::move(makeRow)) {}

  void Init() override;

 protected:
  kit::Task<bool> Request(kit::CancellationToken cancel) override {
    return _pointSystem.PointHistory(std::move(cancel));
  }

 private:
  void OnHistory(const PointHistoryPresenter::Results& results);

  IPointSystemController& _pointSystem;
  const PointHistoryPresenter& _history;
  RowFactory _makeRow;
  kit::Subscription _subscription;
};

}  // namespace zorbel
