/*
 * Works off queued requests by moving one state per update() call: wait for a head, send it, wait
 * for its answer. The HTTP handler only records the response in the shared Running record; a later
 * update() reads it and FinishHead passes the result to the request's callback. A request
 * therefore needs at least three updates, and its entry stays at the front of the queue until it
 * ends.
 */
#include "ads/house/network_manager.h"

#include "kit/time/clock.h"

namespace zorbel {

void NetworkManager::connect(WWWParam param) { m_pConnectList.push_back(std::move(param)); }

void NetworkManager::Reset() {
  // Dropped requests get no callback, so an owner can call this while it is being destroyed.
  if (_running && !_running->done && _http) _http->Cancel(_running->id);
  _running.reset();
  m_pConnectList.clear();
  m_nState = STATE_REQUEST_WAIT;
  _http = nullptr;
}

std::string NetworkManager::UrlEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 positive, so the shift below gives a valid index. A
  // space, 0x20, becomes "%20": 32 >> 4 is 2 and 32 & 15 is 0.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string NetworkManager::RequestUrl(const WWWParam& p) {
  return p.baseUrl + "?func_id=" + std::to_string(p.funcId) + "&interstitial_registration_id=" + UrlEncode(p.regId);
}

void NetworkManager::FinishHead(NetStatusID id, const std::string& text) {
  // Still unfinished here means a time-out; an answered request has nothing left to cancel.
  if (_running && !_running->done && _http) _http->Cancel(_running->id);
  _running.reset();
  // The head leaves the queue before its callback runs, so that the callback
  // may queue the next request.
  WWWParam head = std::move(m_pConnectList.front());
  m_pConnectList.pop_front();
  m_nState = STATE_REQUEST_WAIT;
  if (head.callback) head.callback(id, text);
}

void NetworkManager::update() {
  switch (m_nState) {
    case STATE_REQUEST_WAIT:
      if (!m_pConnectList.empty()) m_nState = STATE_CONNECT;
      break;
    case STATE_CONNECT: {
      if (m_pConnectList.empty()) {
        m_nState = STATE_REQUEST_WAIT;
        break;
      }
      const WWWParam& head = m_pConnectList.front();
      // Such a head is dropped without calling its callback, so the parameter list must not be
      // empty even though RequestUrl does not send it.
      if (head.baseUrl.empty() || head.pList.empty()) {
        m_pConnectList.pop_front();
        m_nState = STATE_REQUEST_WAIT;
        break;
      }
      kit::HttpClient& http = _http ? *_http : kit::HttpClient::Default();
      // Remembered so that a later Cancel reaches the client that issued the id.
      _http = &http;
      auto running = std::make_shared<Running>();
      // An answer that comes after _running was reset finds the record gone and does nothing.
      std::weak_ptr<Running> weak = running;
      kit::HttpRequest request;
      request.url = RequestUrl(head);
      request.kind = "house_ad";
      running->id = http.Send(std::move(request), [weak](const kit::HttpResponse& r) {
        if (auto run = weak.lock()) {
          run->done = true;
          run->response = r;
        }
      });
      _running = running;
      // The time-out counts from the sending, not from the time spent in the queue.
      m_fTime = kit::Clock::Main().RealTime();
      m_nState = STATE_CONNECT_WAIT;
      break;
    }
    case STATE_CONNECT_WAIT: {
      if (m_pConnectList.empty()) {
        m_nState = STATE_REQUEST_WAIT;
        break;
      }
      if (!_running) {
        FinishHead(NetStatusID::CONNECT, "");
        break;
      }
      if (!_running->done) {
        if (kit::Clock::Main().RealTime() - m_fTime + kit::kTimeEpsilon >= TIME_OUT) {
          FinishHead(NetStatusID::TIME_OUT, "");
        }
        break;
      }
      // A copy, because FinishHead resets _running before it hands the text to the callback.
      const kit::HttpResponse r = _running->response;
      if (!r.Ok() || r.body.empty()) {
        FinishHead(NetStatusID::CONNECT, r.error);
      } else {
        FinishHead(NetStatusID::SUCCESS, r.body);
      }
      break;
    }
  }
}

}  // namespace zorbel
