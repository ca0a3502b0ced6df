/*
 * Finds where the first request in a receive buffer ends, working only on views into the caller's
 * bytes. Inspect walks the head line by line, gathers the framing headers and then picks one of
 * three ways to end the body: by chunks through ChunkedEnd, by a counted length through Decimal,
 * or by the close of the stream. No state is kept between calls, so each call starts again from
 * the first byte of the buffer. Ready and Refused build the final answers, while a
 * default-constructed result means more bytes are needed.
 */
#include "server/request_framing.h"

#include <cctype>
#include <cstdint>
#include <optional>

namespace zorbel::server {

namespace {

// Compares ASCII words without regard to case. The casts matter because tolower is undefined for a
// negative char.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The end also loses "\r\n" because Inspect passes values with their line ending still attached: "
// 12\r\n" becomes "12".
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// Digits only; nullopt for anything else or a value past `limit`.
std::optional<std::uint64_t> Decimal(std::string_view text, std::uint64_t limit) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after every digit, so a long run of digits stops before the value can wrap. With a
    // limit of 65536, "65537" goes from 6553 to 65537 and is refused.
    if (value > limit) return std::nullopt;
  }
  return value;
}

// The leading hex digits of a chunk-size line (extensions after them are
// allowed); nullopt when there are none or the size is past `limit`.
std::optional<std::uint64_t> ChunkSize(std::string_view line, std::uint64_t limit) {
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (char c : line) {
    int digit = std::isxdigit(static_cast<unsigned char>(c))
                    ? (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10)
                    : -1;
    // Stops at the first character that is no hex digit: "1a;x" gives 1, then 26, and ends at the
    // semicolon.
    if (digit < 0) break;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

bool MethodHasBody(std::string_view method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" || method == "PRI";
}

RequestFraming Ready(std::size_t size, bool close_after) {
  RequestFraming f;
  f.state = RequestFraming::State::kReady;
  f.size = size;
  f.close_after = close_after;
  return f;
}

// The result keeps `why` as a view, so the text must outlive it; the callers pass string literals.
RequestFraming Refused(std::size_t size, std::string_view why) {
  RequestFraming f = Ready(size, true);
  f.refusal = why;
  return f;
}

// Expects the line with its "\n" included. A lone "\n" counts as bare too.
bool EndsWithBareLineFeed(std::string_view line) { return line.size() < 2 || line[line.size() - 2] != '\r'; }

// The end of a chunked body that starts at `from`: kReady with the request's
// size, kIncomplete, or kReady with close_after for broken or oversized chunks.
RequestFraming ChunkedEnd(std::string_view bytes, std::size_t from, const RequestFraming::Limits& limits) {
  // Leaves room for size lines and line endings on top of the data: 132096 bytes with a body limit
  // of 65536.
  const std::size_t raw_limit = 2 * limits.max_body_bytes + 1024;
  std::uint64_t total = 0;
  std::size_t pos = from;
  while (true) {
    std::size_t eol = bytes.find('\n', pos);
    if (eol == std::string_view::npos) break;
    auto size = ChunkSize(bytes.substr(pos, eol - pos), limits.max_body_bytes);
    if (!size || eol == pos || bytes[eol - 1] != '\r') return Ready(bytes.size(), true);
    pos = eol + 1;
    // For "5\r\nhello\r\n0\r\n\r\n" with `from` 0, the zero chunk is met at 10 and the result is
    // 15 bytes. A trailer field in place of the blank line makes the end unsound, so the whole
    // buffer goes on and the connection closes.
    if (*size == 0) {
      // One more line ends the body (it should be "\r\n").
      std::size_t end = bytes.find('\n', pos);
      if (end == std::string_view::npos) break;
      bool sound = bytes.substr(pos, end + 1 - pos) == "\r\n";
      return Ready(sound ? end + 1 : bytes.size(), !sound);
    }
    total += *size;
    if (total > limits.max_body_bytes) return Ready(bytes.size(), true);
    // The data and its "\r\n" must both be here. Leaving the loop, rather than returning, lets the
    // raw limit below still apply.
    if (bytes.size() < pos + *size + 2) break;
    if (bytes.substr(pos + *size, 2) != "\r\n") return Ready(bytes.size(), true);
    pos += *size + 2;
  }
  if (bytes.size() - from > raw_limit) return Ready(bytes.size(), true);
  return RequestFraming{};
}

}  // namespace

RequestFraming RequestFraming::Inspect(std::string_view bytes, bool peer_closed, const Limits& limits) {
  // A request cut short by the end of the stream goes on as it is: the HTTP
  // layer answers what it can of it, and the connection ends.
  auto unfinished = [&](RequestFraming waiting) {
    if (peer_closed) return Ready(bytes.size(), true);
    if (bytes.size() > limits.max_head_bytes + 2 * limits.max_body_bytes + 1024) return Ready(bytes.size(), true);
    return waiting;
  };

  std::size_t line_end = bytes.find('\n');
  if (line_end == std::string_view::npos) {
    return bytes.size() > limits.max_head_bytes ? Ready(bytes.size(), true) : unfinished({});
  }
  if (EndsWithBareLineFeed(bytes.substr(0, line_end + 1))) return Refused(line_end + 1, "bare line feed");
  // Without a space the search gives npos, and the minimum keeps the method inside the request
  // line.
  std::string_view method = bytes.substr(0, std::min(bytes.find(' '), line_end));

  std::size_t head_end = 0;
  int content_lengths = 0, transfer_encodings = 0;
  std::string_view content_length, transfer_encoding, expect;
  bool has_expect = false;
  for (std::size_t start = line_end + 1;;) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos || end + 1 > limits.max_head_bytes) {
      return bytes.size() > limits.max_head_bytes ? Ready(bytes.size(), true) : unfinished({});
    }
    std::string_view line = bytes.substr(start, end + 1 - start);
    start = end + 1;
    // Tested before the blank line, so a lone "\n" cannot end the head.
    if (EndsWithBareLineFeed(line)) return Refused(start, "bare line feed");
    if (line == "\r\n") {
      head_end = start;
      break;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view name = line.substr(0, colon);
    std::string_view value = Trim(line.substr(colon + 1));
    if (SameWord(name, "Content-Length")) {
      ++content_lengths;
      content_length = value;
    } else if (SameWord(name, "Transfer-Encoding")) {
      ++transfer_encodings;
      transfer_encoding = value;
    } else if (SameWord(name, "Expect") && !has_expect) {
      has_expect = true;
      expect = value;
    }
  }

  RequestFraming waiting;
  waiting.expects_continue = expect == "100-continue";
  if (transfer_encodings > 0) {
    if (transfer_encodings > 1 || !SameWord(transfer_encoding, "chunked")) {
      return Refused(head_end, "a transfer coding other than a lone chunked");
    }
    if (content_lengths > 0) return Refused(head_end, "both Transfer-Encoding and Content-Length");
    RequestFraming f = ChunkedEnd(bytes, head_end, limits);
    // An incomplete result from ChunkedEnd lacks expects_continue, so `waiting` is returned in its
    // place.
    if (f.state == State::kReady) return f;
    return unfinished(waiting);
  }
  if (content_lengths > 1) {
    RequestFraming f = Ready(head_end, true);
    f.duplicate_content_length = true;
    return f;
  }
  if (content_lengths == 1) {
    auto length = Decimal(content_length, limits.max_body_bytes);
    if (!length) return Ready(head_end, true);
    // Bytes past this size stay in the buffer for the next request, which is why the connection
    // may remain open.
    if (bytes.size() >= head_end + *length) return Ready(head_end + *length, false);
    return unfinished(waiting);
  }
  if (MethodHasBody(method)) {
    // The body runs to the end of the stream.
    if (peer_closed) return Ready(bytes.size(), true);
    return unfinished(waiting);
  }
  return Ready(head_end, false);
}

}  // namespace zorbel::server
