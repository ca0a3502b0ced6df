// The point service's 23 endpoints on a database seeded from server/seed
// (in a fresh folder of the run): the first byte names the endpoint, the
// rest is the body. The seed's app and a player registered at the start
// make the credentials of the corpus valid, so the fuzzer reaches past them.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "server/database.h"
#include "server/point_service.h"
#include "server/read_connections.h"
#include "server/schema/schema_migrations.h"
#include "server/seed_loader.h"
#include "server/service_clock.h"
#include "server/write_batch.h"

namespace {

using namespace zorbel::server;

constexpr std::string_view kPaths[] = {
    "api/app/info",           "api/user/info",        "api/user/register",       "api/mission/get",
    "api/mission/action",     "api/mission/complete", "api/mission/failed",      "api/point/history",
    "api/exchange/history",   "api/exchange_info/list", "api/exchange_info/detail", "api/exchange/point",
    "api/exchange/code",      "api/expired/duedate",  "api/message/list",        "api/banner/action",
    "api/banner_category/list", "api/banner/detail",  "api/banner/list",         "api/banner_point/history",
    "api/banner/search",      "api/site_info/list",   "api/site_info/detail",
};

struct Service {
  std::filesystem::path dir;
  ServiceClock clock{[] { return std::int64_t{1767225600}; }};  // a fixed day: runs repeat
  Database db;
  std::unique_ptr<WriteBatch> writes;
  ReadConnections readers;
  std::unique_ptr<PointService> service;
};

Service* Open() {
  auto* s = new Service;
  s->dir = std::filesystem::temp_directory_path() / ("zorbel-fuzz-point-service-" + std::to_string(getpid()));
  std::filesystem::remove_all(s->dir);
  std::filesystem::create_directories(s->dir);
  const std::string file = (s->dir / "points.db").string();
  std::string error;
  if (!s->db.Open(file, &error) || !SchemaMigrations::Apply(s->db, &error) ||
      !SeedLoader::SeedIfEmpty(s->db, ZORBEL_SOURCE_DIR "/server/seed", &error)) {
    fprintf(stderr, "fuzz_point_service: cannot seed the database: %s\n", error.c_str());
    abort();
  }
  s->readers.SetPath(file);
  s->writes = std::make_unique<WriteBatch>(s->db);
  s->service = std::make_unique<PointService>(s->db, *s->writes, s->readers, s->clock);
  s->service->Answer("api/user/register",
                     R"({"app_id":1,"app_token":"zorbel-local-app-token","client_token":"fuzz-client-token"})");
  return s;
}

void Close(Service* s) {
  std::filesystem::remove_all(s->dir);
}

Service* service = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  service = Open();
  atexit([] { Close(service); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::fuzz::Input in(data, size);
  const std::string_view path = kPaths[in.Byte() % std::size(kPaths)];
  const std::string_view body = in.Rest();
  ServiceReply reply = service->service->Answer(path, body);
  (void)service->service->Envelope(path, reply.answer);
  return 0;
}
