#pragma once
// A stream the triggers listen to, handed in by whoever owns it: subscribing
// gives a subscription that ends the listening.
#include <functional>

#include "kit/stream/subscription.h"

namespace zorbel {

template <class T>
using EventSource = std::function<kit::Subscription(std::function<void(const T&)>)>;

}  // namespace zorbel
