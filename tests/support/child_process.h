#pragma once
// A program started with pipes on its standard input and output, for tests
// that drive real executables (tests and benchmarks). Standard error is left
// to the caller's own unless a file is named for it. The child is killed when
// the object ends.
#include <optional>
#include <string>
#include <vector>

namespace kit::testing {

class ChildProcess {
 public:
  // Starts `argv[0]` with the arguments; Running() tells whether it worked.
  // A non-empty `stderr_path` receives the child's standard error
  // (truncated first; "/dev/null" silences it).
  explicit ChildProcess(const std::vector<std::string>& argv, const std::string& stderr_path = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Running() const { return pid_ > 0; }
  // The child's process id (for /proc), or -1.
  int Pid() const { return pid_; }
  bool WriteLine(const std::string& line);
  // The next line of output (without its newline), or nullopt on end of
  // output or after `timeout_ms` of wall-clock time.
  std::optional<std::string> ReadLine(int timeout_ms = 30000);
  void CloseInput();
  // Waits for the exit; the exit status, or -1 after `timeout_ms` (then kills).
  int Wait(int timeout_ms = 30000);

 private:
  int pid_ = -1;
  int in_fd_ = -1;   // child's stdin
  int out_fd_ = -1;  // child's stdout
  std::string buffer_;
};

}  // namespace kit::testing
