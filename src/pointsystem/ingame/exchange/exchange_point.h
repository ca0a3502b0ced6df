#pragma once
namespace zorbel {

// Points spent by one exchange; also the least balance that enables the
// exchange buttons.
struct ExchangePoint {
  static constexpr int Default = 100;
  static constexpr bool IsEnough(int balance) { return balance >= Default; }
};

}  // namespace zorbel
