#pragma once
// The house advert's request queue: GET requests worked off one at a time by
// a small state machine, one step per frame, each with a time-out of 60 s of
// real time. The callback of a request runs from update(), on the main thread.
// The house-ad manager holds the run's one queue and steps it every frame.
#include <deque>
#include <memory>
#include <string>

#include "ads/house/www_param.h"
#include "kit/net/http_client.h"

namespace zorbel {

class NetworkManager {
 public:
  static constexpr int STATE_REQUEST_WAIT = 0;
  static constexpr int STATE_CONNECT = 1;
  static constexpr int STATE_CONNECT_WAIT = 2;
  static constexpr double TIME_OUT = 60.0;

  // Queues a request.
  void connect(WWWParam param);
  // One step of the state machine.
  void update();

  // The address of a request: the base URL, "?func_id=", the function id,
  // "&interstitial_registration_id=" and the registration id (URL-encoded).
  static std::string RequestUrl(const WWWParam& param);
  static std::string UrlEncode(const std::string& text);

  // The HTTP client requests go through (the frame loop's by default).
  void SetHttpClient(kit::HttpClient* client) { _http = client; }
  int State() const { return m_nState; }
  std::size_t Queued() const { return m_pConnectList.size(); }
  // Drops the queue, the running request and the HTTP client (tests; a new run).
  void Reset();

 private:
  struct Running {
    kit::HttpRequestId id = 0;
    bool done = false;
    kit::HttpResponse response;
  };
  void FinishHead(NetStatusID id, const std::string& text);

  kit::HttpClient* _http = nullptr;
  std::deque<WWWParam> m_pConnectList;
  int m_nState = STATE_REQUEST_WAIT;
  std::shared_ptr<Running> _running;
  double m_fTime = 0;
};

}  // namespace zorbel
