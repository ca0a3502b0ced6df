/*
 * Checks who receives a value and when, for plain subjects, for properties that remember their
 * value, and for the filter and take-one operators built on both. Handlers append to vectors, so a
 * missing, extra or misplaced delivery shows in the comparison. The returned subscription must be
 * held, since its end stops the delivery.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/stream/reactive_property.h"
#include "kit/stream/subject.h"

namespace kit {
namespace {

TEST(Subject, DeliversInOrderUntilSubscriptionEnds) {
  Subject<int> s;
  std::vector<int> got;
  {
    auto sub = s.Subscribe([&](int v) { got.push_back(v); });
    s.OnNext(1);
    s.OnNext(2);
  }
  s.OnNext(3);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.ObserverCount(), 0u);
}

TEST(Subject, HandlersMayUnsubscribeDuringDelivery) {
  Subject<int> s;
  std::vector<int> got;
  // Declared before the handlers because the first one captures both by reference, and `b` is
  // assigned after that handler exists.
  Subscription a, b;
  a = s.Subscribe([&](int v) {
    got.push_back(v);
    a.Dispose();
    b.Dispose();  // the later handler must not run for this value
  });
  b = s.Subscribe([&](int v) { got.push_back(100 + v); });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(got, (std::vector<int>{1}));
}

TEST(Subject, SubscriptionMayOutliveSubject) {
  Subscription sub;
  {
    Subject<int> s;
    sub = s.Subscribe([](int) {});
  }
  sub.Dispose();  // must not touch the dead subject
  SUCCEED();
}

// Subscribing sends 5; setting 5 again is silent, 6 is sent, the repeated 6 is silent, and the
// forced one is sent.
TEST(ReactiveProperty, SendsCurrentValueThenChangesOnly) {
  ReactiveProperty<int> p(5);
  std::vector<int> got;
  auto sub = p.Subscribe([&](int v) { got.push_back(v); });
  p.SetValue(5);
  p.SetValue(6);
  p.SetValue(6);
  p.SetValueAndForceNotify(6);
  EXPECT_EQ(got, (std::vector<int>{5, 6, 6}));
}

TEST(Operators, FilterAndTakeOne) {
  Subject<int> s;
  std::vector<int> even, first;
  auto f = SubscribeFiltered(
      s, [](int v) { return v % 2 == 0; }, [&](int v) { even.push_back(v); });
  auto o = SubscribeOnce<int>(s, [&](int v) { first.push_back(v); });
  auto chained = Filter<int>(s, [](int v) { return v > 2; });
  std::vector<int> big;
  // Take-one on top of a filter counts values that pass: 1 and 2 are dropped, 3 is taken, 4 and 5
  // come too late.
  auto c = SubscribeOnce<int>(chained, [&](int v) { big.push_back(v); });
  for (int i = 1; i <= 5; ++i) s.OnNext(i);
  EXPECT_EQ(even, (std::vector<int>{2, 4}));
  EXPECT_EQ(first, (std::vector<int>{1}));
  EXPECT_EQ(big, (std::vector<int>{3}));
}

TEST(Operators, TakeOneOfReactivePropertyTakesCurrentValue) {
  ReactiveProperty<int> p(7);
  std::vector<int> got;
  auto sub = SubscribeOnce<int>(p, [&](int v) { got.push_back(v); });
  p.SetValue(8);
  EXPECT_EQ(got, (std::vector<int>{7}));
}

}  // namespace
}  // namespace kit
