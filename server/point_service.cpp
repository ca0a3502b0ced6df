#include "server/point_service.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "server/database.h"
#include "server/exchange_desk.h"
#include "server/hashing.h"
#include "server/mission_desk.h"
#include "server/offer_wall.h"
#include "server/point_ledger.h"
#include "server/read_connections.h"
#include "server/request_body.h"
#include "server/serializable_writes.h"
#include "server/write_batch.h"

namespace zorbel::server {

namespace {

// Which fields Authorize demands: app_key with app_secret, app_id alone, app_id with app_token, or
// those two plus client_token. Only kUser sets Call::user_id, so an endpoint that uses the user
// must ask for it.
enum class Access { kKeySecret, kAppOnly, kAppToken, kUser };

ApiAnswer Malformed(const RequestBody& body) {
  return ApiAnswer::Fail(ApiError::kRequestError, "malformed body: " + body.Problem());
}

}  // namespace

// State of one request, created in Answer and passed by reference through authorization and the
// endpoint. The ids stay 0 until Authorize succeeds.
struct PointService::Call {
  explicit Call(std::string_view text) : body(text) {}
  RequestBody body;
  std::int64_t now = 0;
  std::int64_t app_id = 0;
  std::int32_t expire_days = 0;
  std::int64_t user_id = 0;
  std::string client_token;
  // Set by an endpoint that prepares on the read connection what it writes:
  // the part that runs on the writer (true keeps its changes), and the answer,
  // built after the writer is free again.
  std::function<bool(Database& writer)> on_writer;
  std::function<ApiAnswer()> answer_after;
};

namespace {

struct AppRow {
  std::int64_t id = 0;
  std::string name, token, salt, secret_hash;
  std::int32_t expire_days = 0;
};

// Loads one app by the condition in where, which is joined into the SQL and must therefore be a
// fixed text with one placeholder. Returns false and leaves out unchanged when no row matches.
bool LoadApp(Database& db, const char* where, std::int64_t id, std::string_view key, AppRow& out) {
  Statement q(db, std::string("SELECT app_id, name, app_token, secret_salt, secret_hash, "
                              "point_expired_days FROM apps WHERE ") +
                      where);
  // An empty key selects lookup by id, so a caller that searches by key has to rule out an empty
  // one first.
  if (key.empty()) {
    q.Bind(1, id);
  } else {
    q.Bind(1, key);
  }
  if (!q.Step()) return false;
  out = {q.Int(0), q.Text(1), q.Text(2), q.Text(3), q.Text(4), static_cast<std::int32_t>(q.Int(5))};
  return true;
}

// Builds the user object shared by user/info and user/register. The token is passed in because
// registration stores only its hash. The user must exist, which holds for both callers: the id was
// just found or inserted.
Json UserRecord(Database& db, std::int64_t user_id, const std::string& token, std::int64_t now) {
  Statement q(db, "SELECT player_id, app_id, nickname, memo FROM users WHERE user_id = ?");
  q.Bind(1, user_id);
  q.Step();
  return {{"user_id", user_id},
          {"client_token", token},
          {"player_id", q.Text(0)},
          {"app_id", q.Int(1)},
          {"nickname", q.Text(2)},
          {"memo", q.Text(3)},
          {"point", PointLedger(db).Balance(user_id, now)}};
}

// Returns the user id, or 0 when the token is empty or unknown. The lookup is limited to the app,
// so the same token under another app is a different user.
std::int64_t FindUser(Database& db, std::int64_t app_id, const std::string& token) {
  if (token.empty()) return 0;
  Statement q(db, "SELECT user_id FROM users WHERE app_id = ? AND token_hash = ?");
  q.Bind(1, app_id).Bind(2, Hashing::Sha256Hex(token));
  return q.Step() ? q.Int(0) : 0;
}

// Checks the credentials an endpoint carries; fills the caller's app (and user).
ApiAnswer Authorize(Database& db, Access access, PointService::Call& call) {
  RequestBody& body = call.body;
  AppRow app;
  // The read of the fields comes before Ok() in both branches, so a field of the wrong form is
  // reported as malformed and not as bad credentials.
  if (access == Access::kKeySecret) {
    std::string key = body.String("app_key");
    std::string secret = body.String("app_secret");
    if (!body.Ok()) return Malformed(body);
    // The empty key is refused here because LoadApp would otherwise bind the id 0. An unknown key
    // and a wrong secret get the same message, so the answer does not tell which was wrong.
    if (key.empty() || !LoadApp(db, "app_key = ?", 0, key, app) ||
        !Hashing::SameText(Hashing::SaltedHash(app.salt, secret), app.secret_hash)) {
      return ApiAnswer::Fail(ApiError::kRequestError, "bad app key or secret");
    }
  } else {
    std::int32_t app_id = body.Int("app_id");
    // For kAppOnly the token is neither read nor compared; the app id only has to exist.
    std::string token = access == Access::kAppOnly ? std::string() : body.String("app_token");
    if (access == Access::kUser) call.client_token = body.String("client_token");
    if (!body.Ok()) return Malformed(body);
    if (!LoadApp(db, "app_id = ?", app_id, {}, app) ||
        (access != Access::kAppOnly && !Hashing::SameText(token, app.token))) {
      return ApiAnswer::Fail(ApiError::kRequestError, "bad app id or token");
    }
  }
  // From here on the app id comes from the database row, not from the body.
  call.app_id = app.id;
  call.expire_days = app.expire_days;
  if (access == Access::kUser) {
    call.user_id = FindUser(db, app.id, call.client_token);
    if (call.user_id == 0) return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown user");
  }
  // Only the error code of this answer matters: kNone lets Answer go on to the endpoint, whose own
  // answer replaces the empty object.
  return ApiAnswer::Ok(Json::object());
}

ApiAnswer AppInfo(Database& db, PointService::Call& call) {
  AppRow app;
  // The row was found by Authorize in the same read transaction, so it is found again here.
  LoadApp(db, "app_id = ?", call.app_id, {}, app);
  return ApiAnswer::Ok(
      {{"app_id", app.id}, {"app_token", app.token}, {"name", app.name}, {"point_expired_days", app.expire_days}});
}

// Registration is idempotent: a known token answers its user unchanged, except
// that a user without a player id takes the one given now.
ApiAnswer Register(Database& db, PointService::Call& call) {
  std::string token = call.body.String("client_token", 128);
  std::string player_id = call.body.String("player_id", 128);
  if (!call.body.Ok()) return Malformed(call.body);
  if (token.empty()) return ApiAnswer::Fail(ApiError::kRequestError, "client_token is empty");
  call.client_token = token;
  std::int64_t user_id = FindUser(db, call.app_id, token);
  if (user_id == 0) {
    if (player_id.empty()) player_id = Hashing::RandomHex(8);
    Statement insert(db,
                     "INSERT INTO users (app_id, token_hash, player_id, nickname, memo, created_at) "
                     "VALUES (?, ?, ?, '', '', ?) RETURNING user_id");
    insert.Bind(1, call.app_id).Bind(2, Hashing::Sha256Hex(token)).Bind(3, player_id);
    insert.Bind(4, call.now);
    if (!insert.Step()) throw DatabaseError{"the new user got no id"};
    user_id = insert.Int(0);
  } else if (!player_id.empty()) {
    Statement fill(db, "UPDATE users SET player_id = ? WHERE user_id = ? AND player_id = ''");
    fill.Bind(1, player_id).Bind(2, user_id).Run();
  }
  return ApiAnswer::Ok(UserRecord(db, user_id, token, call.now));
}

ApiAnswer ExpiredDueDate(Database& db, PointService::Call& call) {
  ExpiryDue due = PointLedger(db).NextExpiry(call.user_id, call.now);
  return ApiAnswer::Ok(
      {{"user_id", call.user_id}, {"point", due.point}, {"expire_due_date", ServiceClock::Format(due.due_at)}});
}

// Fields are read first, so a malformed body is refused before any change.
template <class Run>
ApiAnswer IfWellFormed(const RequestBody& body, Run run) {
  // The lambda's body runs only after the fields have been read, because the caller reads them
  // before this call and Ok() then covers them too.
  return body.Ok() ? run() : Malformed(body);
}

// The values are matched by position, so their order must follow the fields of MissionCaller.
// Mission steps also carry expire_days, which a credit needs; ExchangeCaller has no such value.
MissionCaller MissionCallerOf(const PointService::Call& call) {
  return {call.app_id, call.user_id, call.expire_days, call.now};
}

ExchangeCaller ExchangeCallerOf(const PointService::Call& call) { return {call.app_id, call.user_id, call.now}; }

ApiAnswer UserInfo(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(UserRecord(db, call.user_id, call.client_token, call.now));
}

ApiAnswer MissionGet(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(MissionDesk(db).List(call.app_id, call.now));
}

// mission/action, mission/complete and mission/failed: one attempt step each.
template <auto Step>
ApiAnswer MissionStep(Database& db, PointService::Call& call) {
  std::int32_t mission_id = call.body.Int("mission_id");
  std::string option_data = call.body.String("option_data");
  return IfWellFormed(call.body, [&] {
    MissionDesk missions(db);
    return (missions.*Step)(MissionCallerOf(call), mission_id, option_data);
  });
}

// mission/complete: the mission and the attempt are looked up on the read
// connection, the writer only approves and credits (MissionDesk::Approve).
ApiAnswer CompleteMission(Database& reader, PointService::Call& call) {
  std::int32_t mission_id = call.body.Int("mission_id");
  std::string option_data = call.body.String("option_data");
  return IfWellFormed(call.body, [&] {
    MissionCaller caller = MissionCallerOf(call);
    auto pending =
        std::make_shared<MissionDesk::Completion>(MissionDesk(reader).PrepareComplete(caller, mission_id, option_data));
    if (pending->answer) return *pending->answer;
    // Each run on the writer starts from what the read found (PostgreSQL may
    // run it again after a conflict; the first run needs no reset).
    call.on_writer = [pending, prepared = *pending, caller, runs = 0](Database& writer) mutable {
      if (runs++ > 0) *pending = prepared;
      return MissionDesk(writer).Approve(caller, *pending);
    };
    call.answer_after = [pending] { return MissionDesk::CompletionAnswer(*pending); };
    return ApiAnswer::Ok(Json::object());
  });
}

// Answers from MissionDesk's records; banner_point/history below asks OfferWall instead. The
// filters are passed on as they came.
ApiAnswer PointHistory(Database& db, PointService::Call& call) {
  std::int32_t mission_id = call.body.Int("mission_id");
  std::string option_data = call.body.String("option_data");
  std::string status = call.body.String("status");
  return IfWellFormed(
      call.body, [&] { return ApiAnswer::Ok(MissionDesk(db).History(call.user_id, mission_id, option_data, status)); });
}

ApiAnswer ExchangeHistory(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(ExchangeDesk(db).History(call.user_id));
}

ApiAnswer ExchangeOffers(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(ExchangeDesk(db).Offers(ExchangeCallerOf(call)));
}

ApiAnswer ExchangeOffer(Database& db, PointService::Call& call) {
  std::int32_t id = call.body.Int("exchange_info_id");
  return IfWellFormed(call.body, [&] { return ExchangeDesk(db).Offer(ExchangeCallerOf(call), id); });
}

// Runs on the writer, and its error code decides whether the changes are kept. It is marked as a
// list in the table, so a refused exchange carries [] as data.
ApiAnswer ExchangePoint(Database& db, PointService::Call& call) {
  std::int32_t id = call.body.Int("exchange_info_id");
  std::int32_t point = call.body.Int("point");
  return IfWellFormed(call.body, [&] { return ExchangeDesk(db).Exchange(ExchangeCallerOf(call), id, point); });
}

ApiAnswer ExchangeCodes(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(ExchangeDesk(db).Codes(call.user_id));
}

ApiAnswer MessageList(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(OfferWall(db).Messages(call.app_id));
}

ApiAnswer BannerAction(Database& db, PointService::Call& call) {
  std::int32_t banner_id = call.body.Int("banner_id");
  return IfWellFormed(call.body, [&] { return OfferWall(db).Action(call.app_id, call.user_id, banner_id, call.now); });
}

ApiAnswer BannerCategories(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(OfferWall(db).Categories(call.app_id, call.now));
}

ApiAnswer BannerDetail(Database& db, PointService::Call& call) {
  std::int32_t banner_id = call.body.Int("banner_id");
  return IfWellFormed(call.body, [&] { return OfferWall(db).Banner(call.app_id, banner_id); });
}

// The numbers are passed on without a range check here; OfferWall holds the default and the
// largest page size.
ApiAnswer BannerList(Database& db, PointService::Call& call) {
  std::int32_t start = call.body.Int("start");
  std::int32_t limit = call.body.Int("limit");
  std::int32_t category = call.body.Int("category_id");
  std::int32_t platform = call.body.Int("platform");
  return IfWellFormed(call.body,
                      [&] { return OfferWall(db).Banners(call.app_id, call.now, start, limit, category, platform); });
}

ApiAnswer BannerPointHistory(Database& db, PointService::Call& call) {
  return ApiAnswer::Ok(OfferWall(db).PointHistory(call.user_id));
}

ApiAnswer BannerSearch(Database& db, PointService::Call& call) {
  std::string keyword = call.body.String("keyword");
  std::int32_t limit = call.body.Int("limit");
  return IfWellFormed(call.body, [&] { return OfferWall(db).Search(call.app_id, call.now, keyword, limit); });
}

ApiAnswer SiteList(Database& db, PointService::Call& call) { return ApiAnswer::Ok(OfferWall(db).Sites(call.app_id)); }

ApiAnswer SiteDetail(Database& db, PointService::Call& call) {
  std::int32_t id = call.body.Int("site_info_id");
  return IfWellFormed(call.body, [&] { return OfferWall(db).Site(call.app_id, id); });
}

// Where an endpoint runs: on the read connection, on the writer (it changes
// the database), or first on the read connection, which hands the writer what
// is left to change (Call::on_writer).
enum class Runs { kReader, kWriter, kReaderThenWriter };

// One row of the dispatch table. The flag list must match what run answers on success, because
// Envelope uses it for the empty data of an error.
struct Endpoint {
  std::string_view path;
  Access access;
  bool list;  // answers an array
  Runs runs;
  ApiAnswer (*run)(Database& db, PointService::Call& call);
};

// The size has to equal the number of rows. With fewer rows the rest would be filled with an empty
// path and a null run, and an empty path would then match one of them.
constexpr std::array<Endpoint, 23> kEndpoints = {{
    {"api/app/info", Access::kKeySecret, false, Runs::kReader, AppInfo},
    {"api/user/info", Access::kUser, false, Runs::kReader, UserInfo},
    {"api/user/register", Access::kAppToken, false, Runs::kWriter, Register},
    {"api/mission/get", Access::kUser, true, Runs::kReader, MissionGet},
    {"api/mission/action", Access::kUser, false, Runs::kWriter, MissionStep<&MissionDesk::Action>},
    {"api/mission/complete", Access::kUser, false, Runs::kReaderThenWriter, CompleteMission},
    {"api/mission/failed", Access::kUser, false, Runs::kWriter, MissionStep<&MissionDesk::Fail>},
    {"api/point/history", Access::kUser, true, Runs::kReader, PointHistory},
    {"api/exchange/history", Access::kUser, true, Runs::kReader, ExchangeHistory},
    {"api/exchange_info/list", Access::kUser, true, Runs::kReader, ExchangeOffers},
    {"api/exchange_info/detail", Access::kUser, false, Runs::kReader, ExchangeOffer},
    {"api/exchange/point", Access::kUser, true, Runs::kWriter, ExchangePoint},
    {"api/exchange/code", Access::kUser, true, Runs::kReader, ExchangeCodes},
    {"api/expired/duedate", Access::kUser, false, Runs::kReader, ExpiredDueDate},
    {"api/message/list", Access::kAppOnly, true, Runs::kReader, MessageList},
    {"api/banner/action", Access::kUser, false, Runs::kWriter, BannerAction},
    {"api/banner_category/list", Access::kUser, true, Runs::kReader, BannerCategories},
    {"api/banner/detail", Access::kUser, false, Runs::kReader, BannerDetail},
    {"api/banner/list", Access::kUser, true, Runs::kReader, BannerList},
    {"api/banner_point/history", Access::kUser, true, Runs::kReader, BannerPointHistory},
    {"api/banner/search", Access::kUser, true, Runs::kReader, BannerSearch},
    {"api/site_info/list", Access::kAppOnly, true, Runs::kReader, SiteList},
    {"api/site_info/detail", Access::kAppOnly, false, Runs::kReader, SiteDetail},
}};

// Compares the whole path exactly, so a leading or trailing slash makes it unknown. The pointer
// refers to the constant table and stays valid.
const Endpoint* FindEndpoint(std::string_view path) {
  for (const auto& endpoint : kEndpoints) {
    if (endpoint.path == path) return &endpoint;
  }
  return nullptr;
}

}  // namespace

void PointService::RunOnWriter(const std::function<bool(Database&)>& work) {
  if (writer_.IsPostgres()) {
    serializable_writes_.Run(work);
  } else {
    writes_.Run([&] { return work(writer_); });
  }
}

ServiceReply PointService::Answer(std::string_view path, std::string_view body) {
  ServiceReply reply;
  const Endpoint* endpoint = FindEndpoint(path);
  if (!endpoint) {
    reply.found = false;
    reply.answer = ApiAnswer::Fail(ApiError::kNotFoundData, "no such endpoint");
    return reply;
  }
  Call call(body);
  call.now = clock_.Now();
  try {
    if (!call.body.Ok()) {
      reply.answer = Malformed(call.body);
    } else {
      // Apps and users are never removed, so credentials found on a read
      // connection still hold when the writer runs the endpoint.
      ReadConnections::Lease reader = readers_.Borrow();
      // A request that writes reads on PostgreSQL without a transaction of
      // its own (two round trips fewer): each of its reads is consistent by
      // itself, and the writer checks again what may have changed since.
      std::optional<ReadTransaction> view;
      if (!((*reader).IsPostgres() && endpoint->runs != Runs::kReader)) view.emplace(*reader);
      reply.answer = Authorize(*reader, endpoint->access, call);
      if (reply.answer.error == ApiError::kNone && endpoint->runs != Runs::kWriter) {
        reply.answer = endpoint->run(*reader, call);
      }
    }
    if (reply.answer.error == ApiError::kNone && endpoint->runs == Runs::kWriter) {
      RunOnWriter([&](Database& db) {
        reply.answer = endpoint->run(db, call);
        return reply.answer.error == ApiError::kNone;
      });
    } else if (reply.answer.error == ApiError::kNone && call.on_writer) {
      RunOnWriter(call.on_writer);
      reply.answer = call.answer_after();
    }
  } catch (const DatabaseError& e) {
    reply.answer = ApiAnswer::Fail(ApiError::kInternalError, "database: " + e.message);
  } catch (const std::exception& e) {
    reply.answer = ApiAnswer::Fail(ApiError::kInternalError, e.what());
  }
  reply.caller = Hashing::LogTag(call.client_token);
  return reply;
}

// Writes error_code, then data, then message if there is one. An unknown path has no table entry
// and gets {} as its data.
std::string PointService::Envelope(std::string_view path, const ApiAnswer& answer) const {
  const Endpoint* endpoint = FindEndpoint(path);
  bool list = endpoint && endpoint->list;
  // Written around the data's own text: copying the data into an envelope
  // object first would duplicate every record of a list.
  auto dump = [](const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); };
  std::string text = "{\"error_code\":" + std::to_string(static_cast<int>(answer.error)) + ",\"data\":";
  // Data set together with an error is not sent; the endpoint's empty shape takes its place.
  if (answer.error == ApiError::kNone && !answer.data.is_null()) {
    text += dump(answer.data);
  } else {
    text += list ? "[]" : "{}";
  }
  // Dumped as a JSON string, so quotes and line breaks in the message are escaped.
  if (!answer.message.empty()) text += ",\"message\":" + dump(Json(answer.message));
  text += '}';
  return text;
}

}  // namespace zorbel::server
