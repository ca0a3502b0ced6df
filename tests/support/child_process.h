#pragma once
// A program started with pipes on its standard input and output, for tests
// that drive real executables. Standard error is left to the test's own.
// The child is killed when the object ends.
#include <optional>
#include <string>
#include <vector>

namespace kit::testing {

class ChildProcess {
 public:
  // Starts `argv[0]` with the arguments; Running() tells whether it worked.
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Running() const { return pid_ > 0; }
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
