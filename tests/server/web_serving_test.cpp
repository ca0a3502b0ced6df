// The web build served beside the services (--web), and cross-origin
// answers for the listed origins only (--cors-origin).
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "server/server.h"
#include "tests/server/raw_connection.h"

namespace zorbel::server {
namespace {

namespace fs = std::filesystem;
using testing::RawAnswer;
using testing::RawConnection;

// An origin is scheme, host and port with nothing after them. The tests compare the echoed header
// with this text exactly, and the same origin with a slash added is refused.
constexpr const char* kListed = "http://play.example.test:8080";

// Gives each test its own folder tree and a running server. Only dir_/web is served; the database
// and outside.js lie one level up, so an answer that reaches past the served folder can be
// recognised.
class WebServing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name depends on the process alone, so the tests of one run use the same path in turn.
    // Clearing it first also removes what an earlier process with the same id left.
    dir_ = fs::temp_directory_path() / ("zorbel-web-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "web" / "assets");
    // A directory with a servable extension: the name alone would pass, so its 404 depends on what
    // kind of file it is.
    fs::create_directories(dir_ / "web" / "folder.js");
    Write("web/zorbel.html", "<!doctype html>page");
    Write("web/zorbel.js", "js-plain");
    Write("web/zorbel.js.gz", "js-gzip");
    // The explicit length keeps the leading NUL. Built from the bare literal, the string would end
    // there and the file would be empty.
    Write("web/zorbel.wasm", std::string("\0asm", 4));
    // Sidecars hold marker text, not compressed data, so a body tells which file was sent. They
    // are written after the plain file because a sidecar older than its file is not sent.
    Write("web/zorbel.wasm.br", "wasm-br");
    Write("web/zorbel.wasm.gz", "wasm-gzip");
    Write("web/zorbel.data", "data");
    Write("web/assets/a.png", "png");
    Write("web/.hidden.js", "hidden");
    Write("web/build.ninja", "not served");
    // This word is the marker searched for in every answer of the path test; no served file may
    // contain it.
    Write("outside.js", "secret");
    fs::create_symlink(dir_ / "outside.js", dir_ / "web" / "leak.js");
    fs::create_symlink(dir_, dir_ / "web" / "up");
    // A relative link target is resolved from the link's own folder, so this one ends at
    // web/zorbel.js.
    fs::create_symlink("zorbel.js", dir_ / "web" / "alias.js");
    StartServer({kListed});
  }
  void TearDown() override {
    // The server goes first, since its database is inside the folder being removed.
    server_.reset();
    fs::remove_all(dir_);
  }

  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // next step. The parent folder must already exist, as ofstream creates none.
  void Write(const std::string& name, const std::string& bytes) { std::ofstream(dir_ / name, std::ios::binary) << bytes; }

  // Also called by a test to replace the server from SetUp with one that has other origins; each
  // start gets a new database.
  void StartServer(std::vector<std::string> origins) {
    // The old server has to let go of the database before its files are deleted.
    server_.reset();
    // SQLite may keep a write-ahead log and a shared-memory file beside the database, and a stale
    // log must not meet a new database. Removing a file that is not there is no error, so the
    // first start passes too.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(dir_.string() + "/points.db" + suffix);
    ServerOptions options;
    options.port = 0;
    options.database_path = (dir_ / "points.db").string();
    // The seed comes from the source tree, so the app credentials posted by the tests below have
    // to match it.
    options.seed_dir = std::string(ZORBEL_SOURCE_DIR) + "/server/seed";
    options.web_dir = (dir_ / "web").string();
    options.cors_origins = std::move(origins);
    options.log = [](const std::string&) {};
    server_ = std::make_unique<Server>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }

  // One request written as is (no client tidies its path).
  RawAnswer Raw(const std::string& method, const std::string& target, const std::string& headers = "") {
    RawConnection connection(server_->Port());
    // The extra headers are pasted between two others, so they must be empty or whole lines that
    // each end in CRLF.
    connection.Send(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "Connection: close\r\n\r\n");
    auto answers = connection.ReadAnswers(1);
    // Calling front() on an empty vector is undefined, so a missing answer becomes a default
    // RawAnswer for the caller's checks to judge.
    return answers.empty() ? RawAnswer{} : answers.front();
  }

  fs::path dir_;
  std::unique_ptr<Server> server_;
};

TEST_F(WebServing, ServesTheBuildWithItsTypesAndRefusesWhatLiesOutside) {
  struct Case {
    const char* target;
    int status;
    const char* type;  // Content-Type of a 200
    const char* body;  // of a 200
  };
  // A well-formed path with nothing to serve gets 404; a path refused for its spelling gets 400,
  // even if the file exists, as with /.hidden.js and /./zorbel.js. Escapes count as what they
  // decode to: /..%2foutside.js becomes /../outside.js and is refused.
  const Case cases[] = {
      {"/", 200, "text/html; charset=utf-8", "<!doctype html>page"},
      {"/zorbel.html", 200, "text/html; charset=utf-8", "<!doctype html>page"},
      {"/zorbel.js?v=3", 200, "text/javascript; charset=utf-8", "js-plain"},
      {"/zorbel.wasm", 200, "application/wasm", nullptr},
      {"/zorbel.data", 200, "application/octet-stream", "data"},
      {"/assets/a.png", 200, "image/png", "png"},
      {"//assets//a.png", 200, "image/png", "png"},
      {"/alias.js", 200, "text/javascript; charset=utf-8", "js-plain"},  // a symlink that stays inside
      {"/missing.js", 404, nullptr, nullptr},
      {"/folder.js", 404, nullptr, nullptr},    // not a regular file
      {"/build.ninja", 404, nullptr, nullptr},  // no type of the build
      {"/leak.js", 404, nullptr, nullptr},      // a symlink out of the folder
      {"/up/outside.js", 404, nullptr, nullptr},
      {"/../outside.js", 400, nullptr, nullptr},
      {"/assets/../../outside.js", 400, nullptr, nullptr},
      {"/%2e%2e/outside.js", 400, nullptr, nullptr},
      {"/assets/%2E%2E/%2E%2E/outside.js", 400, nullptr, nullptr},
      {"/..%2foutside.js", 400, nullptr, nullptr},
      {"/..%5coutside.js", 400, nullptr, nullptr},
      {"/zorbel.js%00.png", 400, nullptr, nullptr},
      {"/.hidden.js", 400, nullptr, nullptr},
      {"/./zorbel.js", 400, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    RawAnswer answer = Raw("GET", c.target);
    EXPECT_EQ(answer.status, c.status) << c.target;
    // Checked before the status filter, so that error answers are covered as well.
    EXPECT_EQ(answer.body.find("secret"), std::string::npos) << c.target;
    if (c.status != 200) continue;
    EXPECT_EQ(answer.headers["content-type"], c.type) << c.target;
    // The wasm case has no expected body because its content starts with a NUL, where a C string
    // comparison would stop.
    if (c.body) {
      EXPECT_EQ(answer.body, c.body) << c.target;
    }
    // Browsers treat a page as cross-origin isolated only with both this header and the next, and
    // shared memory for WebAssembly threads depends on that.
    EXPECT_EQ(answer.headers["cross-origin-opener-policy"], "same-origin") << c.target;
    EXPECT_EQ(answer.headers["cross-origin-embedder-policy"], "require-corp") << c.target;
    // The browser may store the file but must ask again before using it, which is where the entity
    // tag comes in.
    EXPECT_EQ(answer.headers["cache-control"], "no-cache") << c.target;
  }
}

TEST_F(WebServing, TheServicesKeepTheirPaths) {
  httplib::Client client("127.0.0.1", server_->Port());
  // The web folder has no such file, so a 200 can only come from the services, although the path
  // has two segments like /assets/a.png.
  auto sheet = client.Get("/comexamplezorbel/config_def.json");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->status, 200);
  EXPECT_NE(sheet->body.find("sheet_name"), std::string::npos);
  auto region = client.Get("/apps/tracking/?nocache=1");
  ASSERT_TRUE(region);
  EXPECT_NE(region->body.find("country_code"), std::string::npos);
  auto api = client.Post("/api/app/info", R"({"app_key":"zorbel-local-key","app_secret":"zorbel-local-secret"})",
                         "application/json");
  ASSERT_TRUE(api);
  // The match is on raw text, so it relies on JSON written without a space after the colon.
  EXPECT_NE(api->body.find("\"error_code\":0"), std::string::npos);
  // Two segments that are no sheet belong to the build.
  EXPECT_EQ(client.Get("/assets/a.png")->body, "png");
}

TEST_F(WebServing, RevalidatesByTagAndSendsASidecarOnlyToWhoAcceptsIt) {
  RawAnswer first = Raw("GET", "/zorbel.js");
  std::string tag = first.headers["etag"];
  ASSERT_FALSE(tag.empty());
  // The tag goes back exactly as received, quotes included.
  EXPECT_EQ(Raw("GET", "/zorbel.js", "If-None-Match: " + tag + "\r\n").status, 304);
  EXPECT_EQ(Raw("GET", "/zorbel.js", "If-None-Match: \"other\"\r\n").status, 200);

  // Sent precompressed when a sidecar is there and the client takes it.
  RawAnswer br = Raw("GET", "/zorbel.wasm", "Accept-Encoding: gzip, deflate, br\r\n");
  // Both sidecars exist and gzip is named first, yet brotli is sent: the order in the request does
  // not decide.
  EXPECT_EQ(br.body, "wasm-br");
  EXPECT_EQ(br.headers["content-encoding"], "br");
  EXPECT_EQ(br.headers["content-type"], "application/wasm");
  // Each encoding needs its own tag, or a client holding the brotli bytes could be told 304 when
  // it asks for the plain ones.
  EXPECT_NE(br.headers["etag"], Raw("GET", "/zorbel.wasm").headers["etag"]);
  EXPECT_EQ(Raw("GET", "/zorbel.wasm", "Accept-Encoding: gzip\r\n").body, "wasm-gzip");
  // In HTTP a quality of 0 means "not acceptable", so naming an encoding is not enough to receive
  // it.
  for (const char* refusing : {"Accept-Encoding: gzip;q=0, br;q=0\r\n", "Accept-Encoding: identity\r\n", ""}) {
    RawAnswer plain = Raw("GET", "/zorbel.wasm", refusing);
    EXPECT_EQ(plain.body, std::string("\0asm", 4)) << refusing;
    EXPECT_EQ(plain.headers.count("content-encoding"), 0u) << refusing;
  }
  // A sidecar older than its file is from an earlier build: not sent.
  fs::last_write_time(dir_ / "web" / "zorbel.wasm.br",
                      fs::last_write_time(dir_ / "web" / "zorbel.wasm") - std::chrono::seconds(10));
  // This same server sent the brotli sidecar earlier, so its age must be looked at again after
  // that; gzip is the next choice.
  EXPECT_EQ(Raw("GET", "/zorbel.wasm", "Accept-Encoding: br, gzip\r\n").body, "wasm-gzip");
  // Text too, from its sidecar and compressed once; without one nothing is
  // compressed as it is sent.
  RawAnswer js = Raw("GET", "/zorbel.js", "Accept-Encoding: gzip, br\r\n");
  EXPECT_EQ(js.body, "js-gzip");
  EXPECT_EQ(js.headers["content-encoding"], "gzip");
  RawAnswer page = Raw("GET", "/", "Accept-Encoding: gzip, br\r\n");
  EXPECT_EQ(page.body, "<!doctype html>page");
  EXPECT_EQ(page.headers.count("content-encoding"), 0u);
}

TEST_F(WebServing, CrossOriginAnswersOnlyForListedOrigins) {
  const std::string listed = std::string("Origin: ") + kListed + "\r\n";
  const std::string other = "Origin: http://evil.example.test\r\n";
  const std::string post_json =
      "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: content-type\r\n";
  struct Case {
    const char* name;
    std::string method;
    std::string target;
    std::string headers;
    int status;
    bool allowed;  // Access-Control-Allow-Origin echoes the origin
  };
  // A preflight is an OPTIONS request that names the method it asks for, and it passes only if
  // origin, method and headers are all accepted. A plain GET from another origin is still answered
  // 200; without the allow header it is the browser that keeps the answer from the page.
  const Case cases[] = {
      {"preflight, listed", "OPTIONS", "/api/mission/complete", listed + post_json, 204, true},
      {"preflight, other origin", "OPTIONS", "/api/mission/complete", other + post_json, 403, false},
      {"preflight, no origin", "OPTIONS", "/api/mission/complete", post_json, 403, false},
      {"preflight, origin with a path", "OPTIONS", "/api/user/info",
       std::string("Origin: ") + kListed + "/\r\n" + post_json, 403, false},
      {"preflight, a header not sent by the game", "OPTIONS", "/api/user/info",
       listed + "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: content-type, x-admin\r\n",
       403, false},
      {"preflight, another method", "OPTIONS", "/api/user/info",
       listed + "Access-Control-Request-Method: DELETE\r\n", 403, false},
      {"plain OPTIONS is no preflight", "OPTIONS", "/api/user/info", listed, 404, true},
      {"GET, listed", "GET", "/apps/tracking/", listed, 200, true},
      {"GET, other origin", "GET", "/apps/tracking/", other, 200, false},
      {"GET of the build, listed", "GET", "/zorbel.js", listed, 200, true},
      {"a refusal still carries it", "GET", "/missing.js", listed, 404, true},
  };
  for (const Case& c : cases) {
    RawAnswer answer = Raw(c.method, c.target, c.headers);
    EXPECT_EQ(answer.status, c.status) << c.name;
    if (c.allowed) {
      EXPECT_EQ(answer.headers["access-control-allow-origin"], kListed) << c.name;
    } else {
      EXPECT_EQ(answer.headers.count("access-control-allow-origin"), 0u) << c.name;
    }
    // Expected on refusals too: the answer depends on the origin, so a shared cache must not reuse
    // one origin's answer for another.
    EXPECT_NE(answer.headers["vary"].find("Origin"), std::string::npos) << c.name;
  }
  RawAnswer preflight = Raw("OPTIONS", "/api/mission/complete", listed + post_json);
  EXPECT_NE(preflight.headers["access-control-allow-methods"].find("POST"), std::string::npos);
  EXPECT_NE(preflight.headers["access-control-allow-headers"].find("Content-Type"), std::string::npos);

  // A POST from the listed page gets its answer, and the header with it.
  RawConnection connection(server_->Port());
  const std::string body = R"({"app_key":"zorbel-local-key","app_secret":"zorbel-local-secret"})";
  // Written by hand because Raw sends no body; Content-Length has to equal the body's size for the
  // request to be whole.
  connection.Send("POST /api/app/info HTTP/1.1\r\nHost: x\r\n" + listed +
                  "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  auto answers = connection.ReadAnswers(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].headers["access-control-allow-origin"], kListed);
}

TEST_F(WebServing, NoOriginIsListedByDefault) {
  StartServer({});
  RawAnswer preflight = Raw("OPTIONS", "/api/user/info",
                            std::string("Origin: ") + kListed + "\r\nAccess-Control-Request-Method: POST\r\n");
  EXPECT_EQ(preflight.status, 403);
  RawAnswer get = Raw("GET", "/zorbel.js", std::string("Origin: ") + kListed + "\r\n");
  EXPECT_EQ(get.headers.count("access-control-allow-origin"), 0u);
  // An exact match: with no origins listed the answer does not depend on Origin, so Vary leaves it
  // out.
  EXPECT_EQ(get.headers["vary"], "Accept-Encoding");
}

// Uses no fixture, since every start here is expected to fail.
TEST(WebServingOptions, RefusesAMissingFolderAndMalformedOrigins) {
  ServerOptions options;
  options.port = 0;
  options.database_path = (fs::temp_directory_path() / ("zorbel-web-opts-" + std::to_string(::getpid()))).string();
  options.seed_dir = std::string(ZORBEL_SOURCE_DIR) + "/server/seed";
  options.log = [](const std::string&) {};
  std::string error;
  options.web_dir = "/nonexistent/zorbel-web";
  EXPECT_FALSE(Server(options).Start(&error));
  EXPECT_NE(error.find("--web"), std::string::npos) << error;
  options.web_dir = "/";
  EXPECT_FALSE(Server(options).Start(&error));
  // Cleared so that the failures below can come only from the origins.
  options.web_dir.clear();
  for (const char* origin : {"*", "null", "play.example.test", "http://a.test/", "ftp://a.test", "http://a.test/x"}) {
    options.cors_origins = {origin};
    // Without this, the message from the previous round could satisfy the search below.
    error.clear();
    EXPECT_FALSE(Server(options).Start(&error)) << origin;
    EXPECT_NE(error.find("--cors-origin"), std::string::npos) << origin;
  }
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(options.database_path + suffix);
}

}  // namespace
}  // namespace zorbel::server
