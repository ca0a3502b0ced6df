#pragma once
// One line per record: "yyyy/MM/dd HH:mm:ss", four spaces, the status, four
// spaces, the points and "ポイント".
#include <string>

#include "kit/stream/observable.h"
#include "pointsystem/screens/history/point_historyt_view_signal.h"

namespace zorbel::screens {

class IPsPointHistoryView {
 public:
  virtual ~IPsPointHistoryView() = default;
  virtual void Show(const std::string& message) = 0;
  virtual const kit::Observable<kit::Unit>& OnBack() const = 0;
};

class IPsPointHistoryPresenter {
 public:
  virtual ~IPsPointHistoryPresenter() = default;
  virtual void Show(const PointHistorytViewSignal& signal) = 0;
};

class PsPointHistoryPresenter : public IPsPointHistoryPresenter {
 public:
  explicit PsPointHistoryPresenter(IPsPointHistoryView& view) : _view(view) {}
  void Show(const PointHistorytViewSignal& signal) override { _view.Show(Text(signal)); }
  static std::string Text(const PointHistorytViewSignal& signal);

 private:
  IPsPointHistoryView& _view;
};

}  // namespace zorbel::screens
