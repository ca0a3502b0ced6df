#pragma once
// The point service's 23 endpoints. Answer() takes the path under the base URL
// ("api/user/info") and the body text, checks the credentials and runs the
// endpoint. Credentials are checked on a read connection; an endpoint that
// only reads runs there too, in one read transaction; an endpoint that writes
// runs on the writer as one unit (a savepoint of a shared transaction, see
// WriteBatch; on PostgreSQL a serialisable transaction of its own, see
// SerializableWrites), whose changes are kept only when it succeeds. A completion
// looks up its mission and attempt on the read connection first and builds
// its answer after the writer, which then runs only the approval and credit. Credentials: app/info carries app_key and
// app_secret; message/list and the two site endpoints carry only app_id; every other endpoint carries app_id, app_token
// and the user's client_token.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/api_answer.h"
#include "server/serializable_writes.h"
#include "server/service_clock.h"

namespace zorbel::server {

class Database;
class ReadConnections;
class WriteBatch;

struct ServiceReply {
  ApiAnswer answer;
  bool found = true;   // false for a path that is no endpoint
  std::string caller;  // log tag of the client token, never the token itself
};

class PointService {
 public:
  PointService(Database& writer, WriteBatch& writes, ReadConnections& readers, const ServiceClock& clock)
      : writer_(writer), writes_(writes), readers_(readers), clock_(clock), serializable_writes_(readers) {}

  ServiceReply Answer(std::string_view path, std::string_view body);
  // The envelope text of a reply: data is [] or {} by the endpoint's shape when
  // the answer carries none.
  std::string Envelope(std::string_view path, const ApiAnswer& answer) const;

  // One request on its way through an endpoint (defined with the endpoints).
  struct Call;

 private:
  // Runs a request's changes: on SQLite in the writer's next batch, on
  // PostgreSQL in a serialisable transaction of its own on a pooled
  // connection (then the writer is only the start-up connection).
  void RunOnWriter(const std::function<bool(Database&)>& work);

  Database& writer_;
  WriteBatch& writes_;
  ReadConnections& readers_;
  const ServiceClock& clock_;
  SerializableWrites serializable_writes_;
};

}  // namespace zorbel::server
