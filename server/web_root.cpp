/*
 * Turns a request path into a reply holding one file of a web build folder, or a short plain-text
 * refusal. Open must succeed first: it stores the folder's real path, against which every later
 * lookup is checked. Get has Resolve map the path to a real file inside that folder, takes the
 * content type from the extension table, then prefers a compressed sidecar the client accepts over
 * the file itself. The ETag comes from whichever file was read, and a match with the client's tag
 * turns the reply into a bodiless 304. Get changes no member, and nothing is cached between calls.
 */
#include "server/web_root.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace zorbel::server {

namespace {

// The page "/" stands for: the build's own page name, or a plain index.
constexpr std::array<std::string_view, 2> kPageNames = {"zorbel.html", "index.html"};

struct TypeEntry {
  std::string_view extension;
  std::string_view type;
};
// Also the list of what may be served: Get answers 404 for a file whose name ends in none of
// these.
constexpr TypeEntry kTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".mem", "application/octet-stream"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".css", "text/css; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".webp", "image/webp"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".otf", "font/otf"},
    {".ttf", "font/ttf"},
    {".woff2", "font/woff2"},
};

// The match is case-sensitive and includes the dot, so ".mjs" is not taken for ".js". The pointer
// goes into the static table and stays valid.
const TypeEntry* TypeOf(std::string_view name) {
  for (const TypeEntry& entry : kTypes) {
    if (name.size() >= entry.extension.size() && name.substr(name.size() - entry.extension.size()) == entry.extension) {
      return &entry;
    }
  }
  return nullptr;
}

// Sidecars in the order they are preferred: brotli packs tighter.
struct Coding {
  std::string_view name;
  std::string_view suffix;
};
constexpr Coding kCodings[] = {{"br", ".br"}, {"gzip", ".gz"}};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Calls each(item) for the comma-separated items of a header value.
template <class Each>
bool AnyItem(std::string_view list, Each each) {
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view item = Trim(list.substr(0, comma));
    if (!item.empty() && each(item)) return true;
    // Needed to end the loop: npos + 1 wraps to 0, so the last item would be removed by nothing
    // and read forever.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// "gzip", "br;q=0.8" accept; "br;q=0" and a missing name refuse.
bool Accepts(std::string_view accept_encoding, std::string_view coding) {
  return AnyItem(accept_encoding, [coding](std::string_view item) {
    size_t semi = item.find(';');
    if (Trim(item.substr(0, semi)) != coding) return false;
    if (semi == std::string_view::npos) return true;
    std::string_view q = Trim(item.substr(semi + 1));
    // A parameter other than q does not refuse the coding.
    if (q.substr(0, 2) != "q=") return true;
    q.remove_prefix(2);
    // Any character besides '0' and '.' means a weight above zero: "0.8" has the 8 and accepts,
    // "0" and "0.000" have none and refuse.
    return q.find_first_not_of("0.") != std::string_view::npos;
  });
}

// The W/ prefix is dropped before comparing, so a weak form of the tag matches too. The quotes are
// part of both sides.
bool MatchesTag(std::string_view if_none_match, const std::string& tag) {
  return AnyItem(if_none_match, [&tag](std::string_view item) {
    if (item == "*") return true;
    if (item.substr(0, 2) == "W/") item.remove_prefix(2);
    return item == tag;
  });
}

std::string Hex(unsigned long long value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // Runs at least once, so that 0 gives "0" and not an empty text.
  do {
    text.insert(text.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value != 0);
  return text;
}

// Reads a regular file opened without following a last symlink; false for
// anything else. *info gets its size and modification time.
bool ReadRegularFile(const std::string& path, std::string& out, struct stat* info) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  // Asks the open descriptor, not the path, so type, size and time belong to the very file that is
  // read.
  bool ok = ::fstat(fd, info) == 0 && S_ISREG(info->st_mode);
  if (ok) {
    out.resize(static_cast<size_t>(info->st_size));
    size_t done = 0;
    while (ok && done < out.size()) {
      ssize_t got = ::read(fd, out.data() + done, out.size() - done);
      if (got < 0 && errno == EINTR) continue;
      // A read of 0 bytes means the file shrank after fstat; that fails instead of returning a
      // body padded with zeros. An empty file skips the loop and succeeds.
      ok = got > 0;
      if (ok) done += static_cast<size_t>(got);
    }
  }
  ::close(fd);
  return ok;
}

// Equal times count as not newer, so a sidecar stamped the same as its file is still used.
bool NewerThan(const struct stat& a, const struct stat& b) {
  return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                              : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

WebReply Refusal(int status, std::string_view what) {
  WebReply reply;
  reply.status = status;
  reply.content_type = "text/plain; charset=utf-8";
  reply.body = std::string(what) + "\n";
  return reply;
}

}  // namespace

bool WebRoot::Open(const std::string& dir, std::string* error) {
  char real[PATH_MAX];
  struct stat info {};
  if (::realpath(dir.c_str(), real) == nullptr || ::stat(real, &info) != 0 || !S_ISDIR(info.st_mode)) {
    if (error) *error = "--web: no such folder: " + dir;
    return false;
  }
  root_ = real;
  if (root_ == "/") {
    // Serving the whole file system is never what was meant.
    root_.clear();
    if (error) *error = "--web: refusing to serve the root folder";
    return false;
  }
  return true;
}

std::string_view WebRoot::ContentType(std::string_view name) {
  const TypeEntry* entry = TypeOf(name);
  return entry ? entry->type : std::string_view();
}

std::string WebRoot::Resolve(std::string_view path, bool* refused) const {
  *refused = true;
  if (path.empty() || path.front() != '/') return {};
  std::string relative;
  while (!path.empty()) {
    path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    // The rest keeps its leading slash, which the next round removes: "/a//b" gives "a", "" and
    // "b", joined as "a/b".
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    if (segment.empty()) continue;
    // "." and ".." segments, hidden names, backslashes and NULs never name a
    // file of the build.
    if (segment.front() == '.' || segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
      return {};
    }
    if (!relative.empty()) relative += '/';
    relative += segment;
  }
  *refused = false;
  char real[PATH_MAX];
  std::string joined = root_ + "/" + relative;
  if (::realpath(joined.c_str(), real) == nullptr) return {};
  std::string resolved = real;
  // The slash after the root matters: with root "/srv/web", a plain prefix test would let
  // "/srv/web2/x" through.
  if (resolved.compare(0, root_.size() + 1, root_ + "/") != 0) return {};
  return resolved;
}

WebReply WebRoot::Get(std::string_view path, std::string_view if_none_match, std::string_view accept_encoding) const {
  if (!IsOpen()) return Refusal(404, "not found");
  std::string file;
  bool refused = false;
  // True for an empty path and for slashes alone; both get the page.
  if (path.find_first_not_of('/') == std::string_view::npos) {
    for (std::string_view page : kPageNames) {
      file = Resolve("/" + std::string(page), &refused);
      if (!file.empty()) break;
    }
  } else {
    file = Resolve(path, &refused);
  }
  if (refused) return Refusal(400, "bad path");
  // Judged by the resolved name: a symlink gets the type of the file it leads to.
  const TypeEntry* type = TypeOf(file);
  if (file.empty() || !type) return Refusal(404, "not found");

  WebReply reply;
  struct stat info {};
  struct stat plain {};
  bool sidecars = ::stat(file.c_str(), &plain) == 0;
  std::string_view coding;
  for (const Coding& candidate : kCodings) {
    if (!sidecars || !Accepts(accept_encoding, candidate.name)) continue;
    // Cutting the root off gives a request path again, such as "/zorbel.js.br", so the sidecar
    // passes the same checks as the file.
    std::string sidecar = Resolve(file.substr(root_.size()) + std::string(candidate.suffix), &refused);
    // A sidecar older than its file is left over from an earlier build.
    if (sidecar.empty() || !ReadRegularFile(sidecar, reply.body, &info) || NewerThan(plain, info)) continue;
    coding = candidate.name;
    break;
  }
  // A rejected sidecar may have left its bytes and times behind; this read replaces both.
  if (coding.empty() && !ReadRegularFile(file, reply.body, &info)) return Refusal(404, "not found");

  // Size and nanosecond time in hex, then the coding: 4096 bytes changed at second 1, sent as
  // brotli, give "1000-3b9aca00-br". The suffix keeps the tags of the codings apart.
  std::string tag = "\"" + Hex(static_cast<unsigned long long>(info.st_size)) + "-" +
                    Hex(static_cast<unsigned long long>(info.st_mtim.tv_sec) * 1000000000ULL +
                        static_cast<unsigned long long>(info.st_mtim.tv_nsec)) +
                    (coding.empty() ? "" : "-" + std::string(coding)) + "\"";
  reply.content_type = std::string(type->type);
  reply.headers = {{"Cache-Control", "no-cache"},
                   {"ETag", tag},
                   {"Vary", "Accept-Encoding"},
                   {"Cross-Origin-Opener-Policy", "same-origin"},
                   {"Cross-Origin-Embedder-Policy", "require-corp"},
                   {"Cross-Origin-Resource-Policy", "same-origin"},
                   {"X-Content-Type-Options", "nosniff"}};
  if (!coding.empty()) reply.headers.emplace_back("Content-Encoding", std::string(coding));
  // Only the body goes; the 304 keeps the headers set above, ETag included.
  if (MatchesTag(if_none_match, tag)) {
    reply.status = 304;
    reply.body.clear();
  }
  return reply;
}

}  // namespace zorbel::server
