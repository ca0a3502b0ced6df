#pragma once
// How an awaited operation of the screens ended.
namespace zorbel::screens {

enum class PsResult {
  Ok,
  // The token was cancelled while waiting; nothing after the pending request ran.
  Cancelled,
  // Refused before anything was sent (a log line says why).
  Failed,
};

}  // namespace zorbel::screens
