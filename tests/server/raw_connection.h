/*
 * Lets a test write arbitrary bytes to a server on the local machine and take its answers apart.
 * Received bytes gather in one buffer for the life of the connection, and each read method adds to
 * it and returns a result from its whole content. ReadUntil does the waiting, the other two read
 * methods supply its stop condition, and Parse splits the buffer into answers. A test should check
 * that the connection was made before it sends.
 */
#pragma once
// A plain TCP connection to the server under test, for requests no HTTP client
// would send: bytes trickled, heads repeated, requests pipelined.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::server::testing {

// One answer as it came: status, headers (names lower-case) and body.
struct RawAnswer {
  // Stays 0 when the status line is too short to hold a code.
  int status = 0;
  // One value per name: when a header is repeated, the last one stays.
  std::map<std::string, std::string> headers;
  std::string body;
};

// Owns the socket and closes it at the end of its life. It cannot be copied, as two objects would
// then close the same descriptor.
class RawConnection {
 public:
  explicit RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // After a failed connect fd_ is -1, which is what Connected() and Send() test.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return fd_ >= 0; }
  bool Send(std::string_view bytes) {
    // One send call has to take all the bytes; a partial send counts as failure. MSG_NOSIGNAL
    // makes writing to a closed connection return an error instead of raising SIGPIPE, which would
    // end the test process.
    return fd_ >= 0 && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // Whatever arrives until `done(received)` holds, the server closes the
  // connection, or `limit` passes. closed_ tells which.
  template <class Done>
  std::string ReadUntil(Done done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    // Fixed once for the whole call, so a server that trickles bytes cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first read too, so bytes from earlier calls can satisfy
    // it without waiting.
    while (!done(received_)) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      // A timeout or a poll error leaves closed_ as it was; only recv can set it.
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char chunk[16384];
      ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
      // 0 is an orderly close and a negative value an error such as a reset. Both count as closed.
      if (got <= 0) {
        closed_ = true;
        break;
      }
      received_.append(chunk, static_cast<size_t>(got));
    }
    return received_;
  }
  std::string ReadUntilClosed(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    return ReadUntil([](const std::string&) { return false; }, limit);
  }
  // Reads until `count` whole answers are here (or the connection ends).
  std::vector<RawAnswer> ReadAnswers(size_t count, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    // The count runs from the first answer on the connection, not from the last call: after
    // reading one answer, ask for 2 to get the next. The result can hold fewer if the time runs
    // out, or more if they came together.
    ReadUntil([count](const std::string& bytes) { return Parse(bytes).size() >= count; }, limit);
    return Parse(received_);
  }
  bool ClosedByServer() const { return closed_; }

  // The whole answers in `bytes` (bodies framed by Content-Length), in order.
  static std::vector<RawAnswer> Parse(std::string_view bytes) {
    std::vector<RawAnswer> answers;
    while (true) {
      size_t head_end = bytes.find("\r\n\r\n");
      if (head_end == std::string_view::npos) break;
      RawAnswer answer;
      // Keeps the line break of the last header, so every header line in the loop below ends with
      // one.
      std::string_view head = bytes.substr(0, head_end + 2);
      size_t line_end = head.find("\r\n");
      std::string_view status_line = head.substr(0, line_end);
      // "HTTP/1.1 " is 9 characters long, so the three digits of the code start at index 9.
      if (status_line.size() > 12) answer.status = std::stoi(std::string(status_line.substr(9, 3)));
      for (size_t start = line_end + 2; start < head.size();) {
        size_t end = head.find("\r\n", start);
        std::string_view line = head.substr(start, end - start);
        start = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string name(line.substr(0, colon));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        answer.headers[name] = std::string(value);
      }
      // An answer without Content-Length is taken to have no body.
      size_t length = answer.headers.count("content-length") ? std::stoul(answer.headers["content-length"]) : 0;
      // An answer whose body is still arriving is left out entirely, which keeps ReadAnswers
      // waiting for it.
      if (bytes.size() < head_end + 4 + length) break;
      answer.body = std::string(bytes.substr(head_end + 4, length));
      bytes.remove_prefix(head_end + 4 + length);
      answers.push_back(std::move(answer));
    }
    return answers;
  }

 private:
  int fd_ = -1;
  std::string received_;
  bool closed_ = false;
};

}  // namespace zorbel::server::testing
