#pragma once
// The game's web build served from one folder (--web DIR): the page at "/",
// its script, WebAssembly module and packed data beside it, same-origin with
// the services so that the page needs no cross-origin rights.
//
// Only regular files inside the folder are served, with a type from the
// table of known extensions: a path with a ".." or "." segment, a backslash,
// a NUL or a hidden name is refused, and a file whose real path (symlinks
// followed) leaves the folder is not found. Files are read at every request,
// so a rebuild applies without a restart.
//
// Answers carry the isolation headers a page needs for threads
// (Cross-Origin-Opener-Policy same-origin, Cross-Origin-Embedder-Policy
// require-corp) and a cache policy for names without a content hash:
// "no-cache" with an ETag of size and modification time, so a browser
// revalidates each load (answered 304 while unchanged) and never runs a new
// script beside an old module. Nothing is compressed as it is sent (brotli
// at its best takes seconds for a script of a few megabytes, at every first
// visit); a precompressed sidecar ("NAME.br", "NAME.gz", written by
// scripts/web/precompress) is sent in place of the file when the client
// accepts that coding and the sidecar is at least as new as the file.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel::server {

struct WebReply {
  int status = 200;
  std::string content_type;
  std::string body;
  // Headers besides Content-Type, in the order they are sent.
  std::vector<std::pair<std::string, std::string>> headers;
};

class WebRoot {
 public:
  // False with the reason when dir is no readable folder.
  bool Open(const std::string& dir, std::string* error);
  bool IsOpen() const { return !root_.empty(); }

  // path: the decoded request path ("/", "/zorbel.js"). if_none_match and
  // accept_encoding: the request's headers of those names ("" when absent).
  WebReply Get(std::string_view path, std::string_view if_none_match, std::string_view accept_encoding) const;

  // The type sent for a file name ("" for an extension not served).
  static std::string_view ContentType(std::string_view name);

 private:
  // The real path of a file of the folder for a request path; "" when the
  // path is refused or leaves the folder. *refused tells the two apart.
  std::string Resolve(std::string_view path, bool* refused) const;

  std::string root_;  // real path, without a trailing slash
};

}  // namespace zorbel::server
