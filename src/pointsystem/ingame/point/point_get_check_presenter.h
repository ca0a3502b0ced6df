#pragma once
// Watches the balance for a gain: each new balance above the last one seen
// is published (the point gain popup shows it as "<balance>pt").
#include "kit/stream/subject.h"
#include "pointsystem/ingame/core/user_data_presenter.h"

namespace zorbel {

class PointGetCheckPresenter {
 public:
  // `startBalance`: the balance when the watching view starts.
  PointGetCheckPresenter(const UserDataPresenter& userData, int startBalance) : _lastBalance(startBalance) {
    _subscription = userData.ObservableChangedPoint().Subscribe([this](const int& balance) {
      if (balance > _lastBalance) _pointGained.OnNext(balance);
      _lastBalance = balance;
    });
  }

  const kit::Observable<int>& ObservablePointGained() const { return _pointGained; }
  static std::string GainText(int balance) { return std::to_string(balance) + "pt"; }

 private:
  int _lastBalance;
  kit::Subject<int> _pointGained;
  kit::Subscription _subscription;
};

}  // namespace zorbel
