#pragma once
// Where one HTTP/1.1 request ends in the bytes received so far on a
// connection, without parsing more of it than the framing needs. The server's
// reception holds a connection until its request is here whole and only then
// gives it to a worker, so a client that sends slowly never occupies one.
//
// The rules follow the HTTP layer that answers the request afterwards: the
// head ends at the first line that is exactly "\r\n" after the request line; a
// body is chunked when the head has one Transfer-Encoding and it is
// "chunked", else it has Content-Length bytes; POST, PUT, PATCH, DELETE and
// PRI without either run to the end of the stream. Whatever cannot be framed
// soundly (two Content-Length headers, a length that is no number or over
// the limit, a head or body too long, broken chunks, a stream that ended
// early) is handed on at once with close_after set: the HTTP layer refuses it
// from the bytes that are there, and the connection ends after that answer.
//
// A few heads are refused here, with `refusal` set, because the HTTP layer
// would read them differently from a proxy in front of it or would wait for
// bytes that never come: a line of the head that ends in a bare line feed,
// a Transfer-Encoding other than a lone "chunked" (any other coding, a list,
// the header twice), and Transfer-Encoding together with Content-Length.
// The server answers those with 400 at once and closes the connection.
#include <cstddef>
#include <string_view>

namespace zorbel::server {

struct RequestFraming {
  enum class State {
    kIncomplete,  // wait for more bytes
    kReady,       // hand the request on
  };
  struct Limits {
    std::size_t max_head_bytes = 32 * 1024;
    std::size_t max_body_bytes = 64 * 1024;
  };

  State state = State::kIncomplete;
  // kReady: the bytes of this request; the next request starts after them.
  std::size_t size = 0;
  // kReady: the connection cannot carry another request after this one.
  bool close_after = false;
  // kIncomplete: the head is here and asks for "100 Continue" before its body.
  bool expects_continue = false;
  // The head carries Content-Length more than once.
  bool duplicate_content_length = false;
  // kReady: why the request is refused with 400 without reaching the HTTP
  // layer; empty for every other request. A fixed text, never the client's.
  std::string_view refusal;

  // bytes: everything received and not yet answered; peer_closed: the client
  // has finished sending.
  static RequestFraming Inspect(std::string_view bytes, bool peer_closed, const Limits& limits);
};

}  // namespace zorbel::server
