// Where a request ends in the bytes received so far.
#include <gtest/gtest.h>

#include <string>

#include "server/request_framing.h"

namespace zorbel::server {
namespace {

using State = RequestFraming::State;

// Feeds byte strings to RequestFraming::Inspect and checks whether a request is complete, where it
// ends and whether the connection must close after it. Each call gets all bytes received so far
// and whether the peer has closed, so one table can show the same request at different stages. The
// second test covers heads that are refused with a reason.
TEST(RequestFraming, FindsTheEndOfEachKindOfRequest) {
  const std::string post = "POST /api/user/info HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\n";
  const std::string chunked = "POST /a/b HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n";
  // 70 KiB without a line end, more than the head limit lets through.
  const std::string big(70 * 1024, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    bool peer_closed;
    State state;
    // Counts from the first byte to the end of this request. "GET /x" ends at 15 + 2 + 7 + 2 + 2 =
    // 28, so the "GET /y" behind it is left for the next one.
    size_t size;  // kReady only
    // Set where the end cannot be relied on. With two lengths, even equal ones, the size stops at
    // the head, 18 + 19 + 19 + 2 = 58, and leaves out "ab", since what follows cannot be taken for
    // a new request.
    bool close_after;
    // Matters while the body is still missing: the client holds it back until it is told to go on.
    bool expects_continue;
  } cases[] = {
      {"nothing yet", "", false, State::kIncomplete, 0, false, false},
      {"head in progress", "GET /apps/tracking/ HTTP/1.1\r\nHost: x\r\n", false, State::kIncomplete, 0, false, false},
      {"get without body", "GET /x HTTP/1.1\r\nHost: x\r\n\r\nGET /y", false, State::kReady, 28, false, false},
      {"body short of its length", post + "{}", false, State::kIncomplete, 0, false, false},
      {"body whole, next request behind", post + "{}{}GET", false, State::kReady, post.size() + 4, false, false},
      {"length in any case", "PUT /a HTTP/1.1\r\ncontent-length:  2 \r\n\r\nab", false, State::kReady, 42, false,
       false},
      {"asks for 100 Continue", "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", false,
       State::kIncomplete, 0, false, true},
      {"two lengths", "POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nab", false, State::kReady, 58,
       true, false},
      {"length no number", "POST /a HTTP/1.1\r\nContent-Length: 2x\r\n\r\nab", false, State::kReady, 40, true, false},
      {"length over the limit", "POST /a HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", false, State::kReady, 46, true,
       false},
      {"chunks whole", chunked + "2\r\nab\r\n0\r\n\r\nGET", false, State::kReady, chunked.size() + 12, false, false},
      {"chunk in progress", chunked + "a;ext=1\r\nab", false, State::kIncomplete, 0, false, false},
      {"chunk size no number", chunked + "zz\r\n", false, State::kReady, chunked.size() + 4, true, false},
      {"chunk size line ends in a bare line feed", chunked + "2\nab\r\n0\r\n\r\n", false, State::kReady,
       chunked.size() + 11, true, false},
      {"post body to the end of the stream", "POST /a HTTP/1.1\r\n\r\nabc", false, State::kIncomplete, 0, false, false},
      {"... which has ended", "POST /a HTTP/1.1\r\n\r\nabc", true, State::kReady, 23, true, false},
      {"cut short by the end of the stream", post + "{", true, State::kReady, post.size() + 1, true, false},
      {"head without end past the limit", "GET /x HTTP/1.1\r\nX: " + big, false, State::kReady, 20 + big.size(), true,
       false},
  };
  RequestFraming::Limits limits;
  for (const Case& c : cases) {
    RequestFraming f = RequestFraming::Inspect(c.bytes, c.peer_closed, limits);
    EXPECT_EQ(f.state, c.state) << c.name;
    // Size and close_after are compared for a finished request, expects_continue for an unfinished
    // one, as each has a meaning in that state.
    if (c.state == State::kReady) {
      EXPECT_EQ(f.size, c.size) << c.name;
      EXPECT_EQ(f.close_after, c.close_after) << c.name;
    } else {
      EXPECT_EQ(f.expects_continue, c.expects_continue) << c.name;
    }
  }
  // Index 7 is the "two lengths" row, so a case added or removed above it changes which one is
  // tested here.
  EXPECT_TRUE(RequestFraming::Inspect(cases[7].bytes, false, limits).duplicate_content_length);
}

// Heads that the HTTP layer would read otherwise than a proxy in front of it,
// or that would wait for bytes never coming, are refused at once, whole or
// not; a lone chunked coding in any case is not.
TEST(RequestFraming, RefusesAmbiguousHeadsAtOnce) {
  // Ends without the blank line, so that each case can add its own headers and close the head
  // itself.
  const std::string post = "POST /api/user/info HTTP/1.1\r\nHost: x\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    // A part of the expected reason, not all of it; the check below searches for it.
    const char* refusal;  // nullptr: not refused
  } cases[] = {
      {"bare line feeds", "GET /x HTTP/1.1\nHost: x\n\n", "bare line feed"},
      {"bare line feed after the request line", "GET /x HTTP/1.1\r\nHost: x\n", "bare line feed"},
      {"bare line feed ending the head", "GET /x HTTP/1.1\r\nHost: x\r\n\n", "bare line feed"},
      {"a coding before chunked", post + "Transfer-Encoding: gzip, chunked\r\n\r\n", "other than a lone chunked"},
      {"chunked twice in one header", post + "Transfer-Encoding: chunked, chunked\r\n\r\n",
       "other than a lone chunked"},
      {"identity, then chunked in a second header",
       post + "Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n\r\n", "other than a lone chunked"},
      {"chunked, then a second header", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n\r\n",
       "other than a lone chunked"},
      {"an unknown coding alone", post + "Transfer-Encoding: gzip\r\n\r\n", "other than a lone chunked"},
      {"chunked with a length", post + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n",
       "both Transfer-Encoding and Content-Length"},
      {"a lone chunked", post + "transfer-encoding:  CHUNKED \r\n\r\n0\r\n\r\n", nullptr},
  };
  for (const Case& c : cases) {
    RequestFraming f = RequestFraming::Inspect(c.bytes, false, RequestFraming::Limits{});
    // The accepted case has extra spaces and capitals around "chunked", which must not count as
    // another coding.
    if (!c.refusal) {
      EXPECT_TRUE(f.refusal.empty()) << c.name << ": " << f.refusal;
      EXPECT_FALSE(f.close_after) << c.name;
      continue;
    }
    // Ready here means that there is nothing to wait for: the head ending in "Host: x\n" has no
    // blank line yet and is refused all the same.
    EXPECT_EQ(f.state, State::kReady) << c.name;
    EXPECT_TRUE(f.close_after) << c.name;
    EXPECT_NE(f.refusal.find(c.refusal), std::string_view::npos) << c.name << ": " << f.refusal;
  }
}

}  // namespace
}  // namespace zorbel::server
