#include "kit/net/http_client.h"

#include "kit/net/curl_library.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <map>

#include "kit/log/log.h"
#include "kit/net/http_request.h"
#include "kit/routine/cancellation.h"

namespace kit {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Only called once a transfer exists, that is once the library is loaded.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

}  // namespace

// One request from Send until its callback has been handed out. Lives on the
// heap so the buffers curl points at stay put.
struct Transfer {
  HttpRequestId id = 0;
  HttpRequest request;
  HttpClient::Callback done;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  HttpResponse response;
  std::string status_line;
  char error_buffer[CURL_ERROR_SIZE] = {};
  bool setup_failed = false;
  HttpAnswerLimit limit;
  // Set when the answer passed its limit: the reason, which replaces curl's.
  std::string over_limit;

  ~Transfer() {
    if (easy) Curl().easy_cleanup(easy);
    if (header_list) Curl().slist_free_all(header_list);
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  HttpRequestId next_id = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
  // Finished transfers whose callbacks have not run yet, in finishing order.
  std::deque<std::unique_ptr<Transfer>> finished;
  // Cancelled when the client goes, so a Poll whose callback destroyed the
  // client stops touching it.
  CancellationSource destroyed;

  // curl is loaded by the first request (see CurlLibrary); a client that
  // never sends one never loads it.
  bool Start(std::string& error) {
    if (multi) return true;
    const CurlLibrary* curl = CurlLibrary::Get(&error);
    if (curl) multi = curl->multi_init();
    if (curl && !multi) error = "curl could not make its transfer queue";
    return multi != nullptr;
  }
  ~Impl() {
    destroyed.Cancel();
    for (auto& [id, transfer] : running) {
      if (transfer->easy && multi) Curl().multi_remove_handle(multi, transfer->easy);
    }
    running.clear();
    finished.clear();
    if (multi) Curl().multi_cleanup(multi);
  }
};

namespace {

// Marks the transfer as over its limit; curl then ends it with an error.
void StopOverLimit(Transfer& t, const char* counted, std::size_t limit) {
  if (!t.over_limit.empty()) return;
  t.over_limit = "answer larger than " + std::to_string(limit) + " bytes " + counted;
  kit::log::Warning("http: the answer from %s (%s) is larger than its limit of %zu bytes %s; dropped",
                    kit::log::Excerpt(t.request.url, 120).c_str(),
                    t.request.kind.empty() ? "no kind" : t.request.kind.c_str(), limit, counted);
  t.response.body.clear();
  t.response.body.shrink_to_fit();
}

// Unpacked bytes, as curl hands them over.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  const std::size_t limit = transfer->limit.body_bytes;
  if (limit > 0 && n > limit - std::min(limit, transfer->response.body.size())) {
    StopOverLimit(*transfer, "unpacked", limit);
    return CURL_WRITEFUNC_ERROR;
  }
  transfer->response.body.append(data, n);
  return n;
}

// Bytes of the body as they came over the wire, before any unpacking: an
// answer that unpacks to little or nothing still counts here.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t limit = transfer->limit.wire_bytes;
  if (limit == 0 || received <= 0 || static_cast<std::uint64_t>(received) <= limit) return 0;
  StopOverLimit(*transfer, "on the wire", limit);
  return 1;
}

// Each header line arrives alone. A new status line (after a 100 Continue or
// an interim reply) starts the header list afresh so only the final reply's
// headers are kept.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line = Trim(std::string_view(data, size * count));
  if (line.empty()) return size * count;
  if (line.starts_with("HTTP/")) {
    transfer->status_line = std::string(line);
    transfer->response.headers.clear();
    return size * count;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return size * count;
  transfer->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                          std::string(Trim(line.substr(colon + 1))));
  return size * count;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
  return std::any_of(request.headers.begin(), request.headers.end(),
                     [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

void SetMethodAndBody(Transfer& t) {
  const HttpRequest& r = t.request;
  if (r.method == "GET" && r.body.empty()) {
    Curl().easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
    return;
  }
  if (r.method == "HEAD") {
    Curl().easy_setopt(t.easy, CURLOPT_NOBODY, 1L);
    return;
  }
  if (r.method == "POST" || !r.body.empty()) {
    Curl().easy_setopt(t.easy, CURLOPT_POST, 1L);
    Curl().easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    Curl().easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.body.data());
  }
  if (r.method != "POST") Curl().easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
}

void SetHeaders(Transfer& t) {
  for (const auto& [name, value] : t.request.headers) {
    std::string line = name + ": " + value;
    if (value.empty()) line = name + ";";  // curl's way of sending an empty header
    t.header_list = Curl().slist_append(t.header_list, line.c_str());
  }
  // Without this curl waits for a 100 Continue before sending larger bodies.
  if (!HasHeader(t.request, "Expect")) t.header_list = Curl().slist_append(t.header_list, "Expect:");
  // "Name:" with nothing after it removes a header curl would add itself.
  if (t.request.exact_headers) {
    for (std::string_view name : {"Accept", "Content-Type"}) {
      if (HasHeader(t.request, name)) continue;
      t.header_list = Curl().slist_append(t.header_list, (std::string(name) + ":").c_str());
    }
  }
  Curl().easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.header_list);
}

bool Configure(Transfer& t, const HttpSettings& settings) {
  t.easy = Curl().easy_init();
  if (!t.easy) return false;
  Curl().easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
  Curl().easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
  // A new connection is never "reused", so libcurl has no reason to send the
  // request a second time (see HttpRequest::repeatable). The connection may
  // serve later repeatable requests.
  if (!t.request.Repeatable()) Curl().easy_setopt(t.easy, CURLOPT_FRESH_CONNECT, 1L);
  Curl().easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connect_timeout_ms);
  Curl().easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, settings.total_timeout_ms);
  Curl().easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, settings.verify_tls ? 1L : 0L);
  Curl().easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, settings.verify_tls ? 2L : 0L);
  // Every encoding curl can unpack is offered, unless the caller asked for
  // its headers alone.
  if (!t.request.exact_headers) Curl().easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
  Curl().easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.error_buffer);
  Curl().easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, OnBody);
  Curl().easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  Curl().easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, OnHeader);
  Curl().easy_setopt(t.easy, CURLOPT_HEADERDATA, &t);
  Curl().easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
  t.limit = settings.LimitFor(t.request.kind);
  if (t.limit.wire_bytes > 0) {
    // A Content-Length over the limit is refused before the body comes.
    Curl().easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limit.wire_bytes));
    Curl().easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    Curl().easy_setopt(t.easy, CURLOPT_XFERINFODATA, &t);
  }
  SetMethodAndBody(t);
  SetHeaders(t);
  return true;
}

void Complete(Transfer& t, CURLcode code) {
  HttpResponse& r = t.response;
  Curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (code == CURLE_FILESIZE_EXCEEDED) StopOverLimit(t, "on the wire", t.limit.wire_bytes);
  if (!t.over_limit.empty()) {
    r.result = HttpResult::ConnectionError;
    r.error = t.over_limit;
    return;
  }
  if (code != CURLE_OK) {
    r.result = HttpResult::ConnectionError;
    r.error = t.error_buffer[0] ? std::string(t.error_buffer) : Curl().easy_strerror(code);
    return;
  }
  if (r.status >= 400) {
    r.result = HttpResult::ProtocolError;
    r.error = t.status_line.empty() ? "HTTP " + std::to_string(r.status) : t.status_line;
    return;
  }
  r.result = HttpResult::Success;
  r.error.clear();
}

}  // namespace

HttpClient::HttpClient(HttpSettings settings) : settings_(settings), impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::SendDirect(HttpRequest request, Callback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = impl_->next_id++;
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  HttpRequestId id = transfer->id;
  std::string why;
  bool ok = impl_->Start(why) && Configure(*transfer, settings_) &&
            Curl().multi_add_handle(impl_->multi, transfer->easy) == CURLM_OK;
  if (!ok) {
    // Reported from the next Poll like any other failure.
    transfer->response.result = HttpResult::ConnectionError;
    transfer->response.error = why.empty() ? "could not start the HTTP transfer" : why;
    transfer->setup_failed = true;
    impl_->finished.push_back(std::move(transfer));
    return id;
  }
  impl_->running.emplace(id, std::move(transfer));
  return id;
}

void HttpClient::CancelDirect(HttpRequestId id) {
  auto it = impl_->running.find(id);
  if (it != impl_->running.end()) {
    Curl().multi_remove_handle(impl_->multi, it->second->easy);
    impl_->running.erase(it);
    return;
  }
  auto& done = impl_->finished;
  done.erase(std::remove_if(done.begin(), done.end(), [&](const auto& t) { return t->id == id; }), done.end());
}

void HttpClient::PollDirect() {
  if (impl_->multi) {
    int still_running = 0;
    Curl().multi_perform(impl_->multi, &still_running);
    int left = 0;
    while (CURLMsg* msg = Curl().multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      Curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      CURLcode code = msg->data.result;
      auto it = impl_->running.find(raw->id);
      if (it == impl_->running.end()) continue;
      Complete(*raw, code);
      Curl().multi_remove_handle(impl_->multi, raw->easy);
      impl_->finished.push_back(std::move(it->second));
      impl_->running.erase(it);
    }
  }
  // Callbacks run only now, outside curl.
  HandOutFinished(impl_->finished, impl_->destroyed.Token());
}

void HttpClient::Wait(long max_ms) {
  if (!impl_->multi || Pending() == 0) return;
  if (!impl_->finished.empty()) return;
  int fds = 0;
  Curl().multi_poll(impl_->multi, nullptr, 0, static_cast<int>(max_ms), &fds);
}

std::size_t HttpClient::PendingDirect() const { return impl_->running.size() + impl_->finished.size(); }

}  // namespace kit
