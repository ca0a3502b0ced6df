#pragma once
// One prepared HTTP exchange with the service: the unit of sending and of
// re-sending. It is shared (std::shared_ptr) between the routine that sends it
// and whoever keeps a PSRequestError to re-send it; it lives as long as either.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Qz::PointSystem::Shared {

class PSRequestError;

// Request headers as name/value pairs, in the order they are set.
using HeaderInfo = std::vector<std::pair<std::string, std::string>>;

class PSServerRequest {
 public:
  // Takes the response text of an exchange that succeeded at the HTTP level.
  using SuccessHandler = std::function<void(const std::string& responseText)>;
  using ErrorHandler = std::function<void(const PSRequestError& error)>;

  PSServerRequest(std::string methodType, HeaderInfo headerInfo, std::string url, std::string body);

  const std::string& MethodType() const { return _methodType; }
  const HeaderInfo& GetHeaderInfo() const { return _headerInfo; }
  void SetHeaderInfo(HeaderInfo headerInfo) { _headerInfo = std::move(headerInfo); }
  // Path relative to the base URL.
  const std::string& Url() const { return _url; }
  const std::string& Body() const { return _body; }

  // The callbacks stay with the request for its whole life, so a re-send
  // reaches the same receivers as the first send.
  void SetCallbacks(SuccessHandler successCallback, ErrorHandler errorCallback);
  const SuccessHandler& SuccessCallback() const { return _successCallback; }
  const ErrorHandler& ErrorCallback() const { return _errorCallback; }

  // HTTP status of the latest completed exchange (0 before any answer). The
  // server client sets it before calling back, so a success handler that finds
  // the text unusable can report the status it came with.
  int LastStatus() const { return _lastStatus; }
  void SetLastStatus(int status) { _lastStatus = status; }

 private:
  std::string _methodType;
  HeaderInfo _headerInfo;
  std::string _url;
  std::string _body;
  SuccessHandler _successCallback;
  ErrorHandler _errorCallback;
  int _lastStatus = 0;
};

using PSServerRequestPtr = std::shared_ptr<PSServerRequest>;

}  // namespace Qz::PointSystem::Shared
