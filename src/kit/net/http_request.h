#pragma once
// What the HTTP clients of every platform share (kit/net/http_client.h).
#include <deque>
#include <memory>
#include <string_view>
#include <utility>

#include "kit/routine/cancellation.h"

namespace kit {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Runs the callbacks of the transfers finished so far, outside the transport,
// one by one so that a callback may still cancel a later one. Requests a
// callback sends wait for the next poll, and a callback that destroys the
// client (`destroyed` cancelled) ends the hand-out.
template <class Transfer>
void HandOutFinished(std::deque<std::unique_ptr<Transfer>>& finished, const CancellationToken& destroyed) {
  std::size_t ready = finished.size();
  while (ready-- > 0 && !finished.empty()) {
    std::unique_ptr<Transfer> transfer = std::move(finished.front());
    finished.pop_front();
    auto done = std::move(transfer->done);
    auto response = std::move(transfer->response);
    transfer.reset();
    if (done) done(response);
    if (destroyed.IsCancelled()) return;
  }
}

}  // namespace kit
