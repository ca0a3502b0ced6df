#pragma once
// The contract of every endpoint's request record.
#include <string>

namespace Qz::PointSystem::Shared {

// A request record names the endpoint path it is sent to. The path is not part
// of the JSON body; only the record's declared fields are.
class IPSRequest {
 public:
  virtual ~IPSRequest() = default;
  // Path relative to the service's base URL, without a leading slash.
  virtual std::string Url() const = 0;
};

// Marker for records that want to be told apart as serialisable; no record
// of the client needs it.
class ISerializableRequest {
 public:
  virtual ~ISerializableRequest() = default;
};

}  // namespace Qz::PointSystem::Shared
