#pragma once
// zorbel-server programs started as processes of their own on one database:
// a SQLite file, or, in the programs built with ZORBEL_TEST_POSTGRESQL, a
// throwaway PostgreSQL cluster that several processes share. For what only
// separate processes show: a process killed at any moment, two processes
// answering the same request at once.
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/server/server_fixture.h"
#include "tests/support/child_process.h"

namespace zorbel::server::testing {

class ServerProcesses : public ServerTestBase {
 protected:
  ServerProcesses() : ServerTestBase("zorbel-server-procs-") {}

  void TearDown() override {
    processes_.clear();
    ServerTestBase::TearDown();
  }

  // Starts one more server process on the database; its index.
  int StartProcess() {
    auto child = std::make_unique<kit::testing::ChildProcess>(
        std::vector<std::string>{ZORBEL_SERVER_EXE, "--listen", "127.0.0.1:0", "--db", DatabaseTarget(), "--seed",
                                 SeedDir().string(), "--quiet"},
        (dir_ / ("stderr-" + std::to_string(processes_.size()))).string());
    auto line = child->ReadLine(30000);
    const std::string ready = "zorbel-server listening on 127.0.0.1:";
    EXPECT_TRUE(line && line->starts_with(ready)) << "no ready line: " << line.value_or("(none)");
    ports_.push_back(line && line->starts_with(ready) ? std::stoi(line->substr(ready.size())) : 0);
    processes_.push_back(std::move(child));
    return static_cast<int>(processes_.size()) - 1;
  }

  void Kill(int index) {
    ::kill(processes_[static_cast<size_t>(index)]->Pid(), SIGKILL);
    processes_[static_cast<size_t>(index)]->Wait(10000);
  }

  int Port(int index) const { return ports_[static_cast<size_t>(index)]; }

  // One request on a connection of its own; a null JSON when unanswered.
  json Post(int index, const std::string& endpoint, const json& body) const {
    httplib::Client client("127.0.0.1", Port(index));
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    auto res = client.Post(("/api/" + endpoint).c_str(), body.dump(), "application/json");
    if (!res) return json();
    return json::parse(res->body, nullptr, false);
  }

  std::vector<std::unique_ptr<kit::testing::ChildProcess>> processes_;
  std::vector<int> ports_;
};

}  // namespace zorbel::server::testing
