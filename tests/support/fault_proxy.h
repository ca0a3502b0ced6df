#pragma once
// An HTTP proxy on 127.0.0.1 between a program under test and its server,
// for tests of what the program does when the network lets it down.
//
// Every request is taken whole, sent on to the server on a connection of its
// own and answered on a connection that then closes ("Connection: close", so
// the client never reuses one and never re-sends on its own), unless the
// proxy keeps connections alive as a real server does (SetKeepAlive): then a
// fault that ends the connection (Drop above all) strikes a connection the
// client may have reused, which is when an HTTP client is tempted to send the
// request again by itself. A fault set for
// a path (the request target without its query) spoils the requests of that
// path; everything else passes through untouched. The proxy serves from its
// own threads from construction until destruction, and faults may be set and
// cleared at any time. Answers pass uncompressed (the proxy asks for no
// encoding), so that a spoiled body is the server's own text spoiled.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit::testing {

enum class Fault {
  None,
  // The connection is reset as soon as the request is in; the server never
  // sees it (to the client, as a server that is down).
  Refuse,
  // The server answers (and has committed); the answer is kept back until
  // the client gives up and closes the connection, so it never arrives.
  Hold,
  // The server answers (and has committed); the connection closes without a
  // byte of the answer.
  Drop,
  // The server answers; its head and half its body go out, then the
  // connection closes (the body is shorter than its Content-Length).
  CutShort,
  // The server answers; the answer arrives whole with its status and length,
  // but its body's bytes are scrambled (no longer JSON, or anything else).
  Corrupt,
  // The server is not asked: the proxy answers itself, with what Forge gave.
  Forge,
};

// An answer the proxy makes up (a hostile server, or a party on the path).
struct ForgedAnswer {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers = {};  // besides Content-Length
  std::string body = {};
  // The body sent again and again, without a length, until the client
  // closes the connection: an answer that never ends.
  bool endless = false;
};

// "refuse", "hold", "drop", "cut_short", "corrupt", "forge" ("none").
const char* FaultName(Fault fault);

class FaultProxy {
 public:
  // Sends requests on to the server listening on 127.0.0.1:`upstream_port`.
  explicit FaultProxy(int upstream_port);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path = "") const;
  // A server started again elsewhere; applies to requests taken afterwards.
  void SetUpstream(int upstream_port);
  // On: a connection whose answer went out whole stays open for the client's
  // next request ("Connection: keep-alive"). Off (the default): every
  // connection closes after its answer. Applies from the next answer.
  void SetKeepAlive(bool on);

  // Spoils the next `times` requests of `path` (-1: every one until cleared)
  // with `fault`; replaces a fault already set for the path.
  void Inject(const std::string& path, Fault fault, int times = -1);
  // Answers the next `times` requests of `path` (-1: every one until
  // cleared) with `answer`; the server never sees them.
  void Forge(const std::string& path, ForgedAnswer answer, int times = -1);
  void Clear(const std::string& path);
  void ClearAll();

  // Requests of `path` taken so far, and how many of them were spoiled.
  int Requests(const std::string& path) const;
  int Spoiled(const std::string& path) const;
  // Requests of `path` that reached the server (every one but refused ones).
  int Forwarded(const std::string& path) const;
  // Requests of `path` that came on a connection that had carried one before.
  int Reused(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit::testing
