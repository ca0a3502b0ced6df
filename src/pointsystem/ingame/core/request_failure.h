#pragma once
// A point-service request that failed and waits for the player: what went
// wrong, and the two ways on. `close` gives the request up (its caller goes
// on without an answer); `retry`, when offered, sends the very same request
// again (its answer then reaches the first caller). Either may be called
// once; the one not called is dropped.
#include <cstdint>
#include <functional>
#include <string>

namespace zorbel {

struct RequestFailure {
  enum class Kind {
    Transport,  // no answer, or an HTTP failure
    Refusal,    // the service answered with an error code
  };
  Kind kind = Kind::Transport;
  // The service's error code for a refusal, the HTTP status (0: none) otherwise.
  std::int32_t code = 0;
  // The client's own words: the transport's text, or the code's text.
  std::string detail;
  // The sentence for the player when the caller knows better than the code.
  std::string text;
  std::function<void()> retry;  // empty: a re-send is not offered
  std::function<void()> close;

  // "ポイントシステムエラーコード " and the code's name ("RequestError" for
  // 11, "NotFoundData" for 22) or number.
  static std::string CodeText(std::int32_t code);

  static RequestFailure Of(Kind kind, std::int32_t code, std::string detail) {
    RequestFailure failure;
    failure.kind = kind;
    failure.code = code;
    failure.detail = std::move(detail);
    return failure;
  }

  bool CanRetry() const { return static_cast<bool>(retry); }
  // The popup's heading and its sentence for the player (Japanese).
  std::string Title() const;
  std::string Message() const;
};

}  // namespace zorbel
