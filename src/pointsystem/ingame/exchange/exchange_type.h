#pragma once
namespace zorbel {

// The gift-code brands.
enum class ExchangeType : int { Amazon = 0, PayPay = 1, Rakuten = 2 };

}  // namespace zorbel
