// The HTTP client of the browser build, on emscripten's fetch (the browser's
// XMLHttpRequest underneath): the same Send/Poll shape as the desktop's curl
// client. Answers arrive from the browser's event loop between frames; their
// callbacks run only from Poll, like the desktop's.
//
// What the browser decides by itself: it follows redirects, adds its own
// Accept-Encoding and unpacks the answer (so the wire limit is checked on
// Content-Length, the body limit on the unpacked bytes), and it refuses to
// set the framing headers (Host, Content-Length...), which it writes itself.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "kit/log/log.h"
#include "kit/net/http_client.h"
#include "kit/net/http_request.h"
#include "kit/routine/cancellation.h"

namespace kit {
namespace {

struct Transfer {
  HttpRequestId id = 0;
  HttpRequest request;
  HttpClient::Callback done;
  HttpResponse response;
  HttpAnswerLimit limit;
  std::vector<std::string> header_strings;  // what header_pointers point into
  std::vector<const char*> header_pointers;
  emscripten_fetch_t* fetch = nullptr;
};

// Headers the browser writes itself and refuses from a page.
bool BrowserOwnsHeader(std::string_view name) {
  for (std::string_view own : {"Host", "Content-Length", "Accept-Encoding", "Connection", "Expect",
                               "Transfer-Encoding", "Keep-Alive", "TE", "Upgrade", "Cookie", "Date", "Origin"}) {
    if (EqualsIgnoreCase(name, own)) return true;
  }
  return false;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
  return std::any_of(request.headers.begin(), request.headers.end(),
                     [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

// The header list as the desktop client sends it: the caller's headers and,
// unless `exact_headers`, curl's defaults (Accept, and a form Content-Type
// for a body that names none).
void BuildHeaders(Transfer& t) {
  const HttpRequest& r = t.request;
  for (const auto& [name, value] : r.headers) {
    if (BrowserOwnsHeader(name)) continue;
    t.header_strings.push_back(name);
    t.header_strings.push_back(value);
  }
  if (!r.exact_headers) {
    if (!HasHeader(r, "Accept")) t.header_strings.insert(t.header_strings.end(), {"Accept", "*/*"});
    const bool has_body = r.method == "POST" || !r.body.empty();
    if (has_body && !HasHeader(r, "Content-Type"))
      t.header_strings.insert(t.header_strings.end(), {"Content-Type", "application/x-www-form-urlencoded"});
  }
  for (const auto& s : t.header_strings) t.header_pointers.push_back(s.c_str());
  t.header_pointers.push_back(nullptr);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

void ReadHeaders(emscripten_fetch_t* fetch, HttpResponse& response) {
  std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return;
  std::string text(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
  text.resize(std::strlen(text.c_str()));
  std::string_view rest(text);
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    response.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
}

std::string OverLimit(const Transfer& t, const char* counted, std::size_t limit) {
  kit::log::Warning("http: the answer from %s (%s) is larger than its limit of %zu bytes %s; dropped",
                    kit::log::Excerpt(t.request.url, 120).c_str(),
                    t.request.kind.empty() ? "no kind" : t.request.kind.c_str(), limit, counted);
  return "answer larger than " + std::to_string(limit) + " bytes " + counted;
}

void Complete(Transfer& t, emscripten_fetch_t* fetch, bool succeeded) {
  HttpResponse& r = t.response;
  r.status = fetch->status;
  ReadHeaders(fetch, r);
  const std::size_t wire = t.limit.wire_bytes, body = t.limit.body_bytes;
  auto length = r.Header("Content-Length");
  if (wire > 0 && length && std::strtoull(length->c_str(), nullptr, 10) > wire) {
    r = {HttpResult::ConnectionError, r.status, {}, OverLimit(t, "on the wire", wire), {}};
    return;
  }
  if (body > 0 && static_cast<std::size_t>(fetch->numBytes) > body) {
    r = {HttpResult::ConnectionError, r.status, {}, OverLimit(t, "unpacked", body), {}};
    return;
  }
  if (fetch->data && fetch->numBytes > 0) r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  if (r.status == 0) {
    // No answer: refused, unreachable, timed out or stopped by the browser
    // (a cross-origin answer without its permission looks the same).
    r.result = HttpResult::ConnectionError;
    r.body.clear();
    r.headers.clear();
    r.error = "could not reach " + kit::log::Excerpt(t.request.url, 120) + " (the browser's request failed)";
    return;
  }
  if (!succeeded || r.status >= 400) {
    r.result = HttpResult::ProtocolError;
    std::string text(Trim(fetch->statusText));
    r.error = "HTTP/1.1 " + std::to_string(r.status) + (text.empty() ? "" : " " + text);
    return;
  }
  r.result = HttpResult::Success;
  r.error.clear();
}

}  // namespace

struct HttpClient::Impl {
  HttpRequestId next_id = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
  std::deque<std::unique_ptr<Transfer>> finished;
  CancellationSource destroyed;

  ~Impl();
  static void OnDone(emscripten_fetch_t* fetch, bool succeeded);
  static void OnSuccess(emscripten_fetch_t* fetch) { OnDone(fetch, true); }
  static void OnError(emscripten_fetch_t* fetch) { OnDone(fetch, false); }
};

namespace {
// The transfers in flight, by the value their fetch carries as user data: a
// fetch whose transfer is gone (cancelled, or its client destroyed) finds
// nothing here and is left alone.
std::map<HttpRequestId, void*>& InFlight() {
  static std::map<HttpRequestId, void*> in_flight;
  return in_flight;
}
HttpRequestId g_next_fetch = 1;

void* FetchKey(HttpRequestId key) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(key)); }
}  // namespace

void HttpClient::Impl::OnDone(emscripten_fetch_t* fetch, bool succeeded) {
  const auto key = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(fetch->userData));
  auto owner = InFlight().find(key);
  if (owner == InFlight().end()) return;  // closed by Cancel or the client's end
  Impl* impl = static_cast<Impl*>(owner->second);
  InFlight().erase(owner);
  auto it = std::find_if(impl->running.begin(), impl->running.end(),
                         [fetch](const auto& entry) { return entry.second->fetch == fetch; });
  if (it != impl->running.end()) {
    Complete(*it->second, fetch, succeeded);
    it->second->fetch = nullptr;
    impl->finished.push_back(std::move(it->second));
    impl->running.erase(it);
  }
  emscripten_fetch_close(fetch);
}

HttpClient::Impl::~Impl() {
  destroyed.Cancel();
  for (auto& [id, transfer] : running) {
    if (!transfer->fetch) continue;
    InFlight().erase(static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(transfer->fetch->userData)));
    emscripten_fetch_close(transfer->fetch);
  }
}

HttpClient::HttpClient(HttpSettings settings) : settings_(settings), impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::SendDirect(HttpRequest request, Callback done) {
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.id = impl_->next_id++;
  t.request = std::move(request);
  t.done = std::move(done);
  t.limit = settings_.LimitFor(t.request.kind);
  const HttpRequestId id = t.id;
  const bool http = t.request.url.starts_with("http://") || t.request.url.starts_with("https://");
  if (!http || t.request.method.empty() || t.request.method.size() >= 32) {
    t.response.result = HttpResult::ConnectionError;
    t.response.error = http ? "unusable HTTP method" : "only http and https addresses are fetched";
    impl_->finished.push_back(std::move(transfer));
    return id;
  }
  BuildHeaders(t);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, t.request.method.c_str());
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = &Impl::OnSuccess;
  attr.onerror = &Impl::OnError;
  attr.requestHeaders = t.header_pointers.data();
  if (t.request.method == "POST" || !t.request.body.empty()) {
    attr.requestData = t.request.body.data();
    attr.requestDataSize = t.request.body.size();
  }
  attr.timeoutMSecs = settings_.total_timeout_ms > 0 ? static_cast<unsigned long>(settings_.total_timeout_ms) : 0;
  const HttpRequestId key = g_next_fetch++;
  attr.userData = FetchKey(key);
  InFlight()[key] = impl_.get();
  // The answer never comes back inside this call: the browser delivers it
  // from its event loop, after this frame.
  t.fetch = emscripten_fetch(&attr, t.request.url.c_str());
  impl_->running.emplace(id, std::move(transfer));
  return id;
}

void HttpClient::CancelDirect(HttpRequestId id) {
  auto it = impl_->running.find(id);
  if (it != impl_->running.end()) {
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    impl_->running.erase(it);
    if (transfer->fetch) {
      InFlight().erase(static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(transfer->fetch->userData)));
      emscripten_fetch_close(transfer->fetch);
    }
    return;
  }
  auto& done = impl_->finished;
  done.erase(std::remove_if(done.begin(), done.end(), [&](const auto& t) { return t->id == id; }), done.end());
}

void HttpClient::PollDirect() {
  HandOutFinished(impl_->finished, impl_->destroyed.Token());
}

// Nothing can be waited for inside the page: answers come between frames.
void HttpClient::Wait(long) {}

std::size_t HttpClient::PendingDirect() const { return impl_->running.size() + impl_->finished.size(); }

}  // namespace kit
