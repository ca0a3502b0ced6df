/*
 * Starts a child process with fork and execv and exchanges whole lines with it over two pipes. The
 * constructor leaves pid_, in_ and out_ at -1 when setup fails, and the methods read those values
 * as "not running" or "closed". ReadLine collects raw chunks in buffer_ and hands out one line per
 * call. Wait reaps the child, or else the destructor kills and reaps it.
 */
#pragma once
// A program started by a benchmark with pipes on its standard input and
// output and its standard error sent to /dev/null (or a file), with its
// process id for /proc. Killed when the object ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class SpawnedProgram {
 public:
  explicit SpawnedProgram(const std::vector<std::string>& argv, const std::string& stderr_path = "/dev/null") {
    int in[2], out[2];
    if (argv.empty() || pipe(in) != 0) return;
    if (pipe(out) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      int err = open(stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      if (err >= 0) dup2(err, STDERR_FILENO);
      // After dup2 the originals are surplus. A child that kept in[1] would hold its own input
      // open and never see its end.
      close(in[0]);
      close(in[1]);
      close(out[0]);
      close(out[1]);
      execv(args[0], args.data());
      // Reached only when execv fails. _exit skips the parent's exit handlers and stdio buffers
      // copied by fork; Wait then reports 127.
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // Applies to the whole process: writing to a child that has exited now fails, so WriteLine
    // returns false instead of the signal ending the benchmark.
    signal(SIGPIPE, SIG_IGN);
    if (pid < 0) {
      close(in[1]);
      close(out[0]);
      return;
    }
    pid_ = pid;
    in_ = in[1];
    out_ = out[0];
  }
  ~SpawnedProgram() {
    if (in_ >= 0) close(in_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  SpawnedProgram(const SpawnedProgram&) = delete;
  SpawnedProgram& operator=(const SpawnedProgram&) = delete;

  int Pid() const { return pid_; }
  bool WriteLine(const std::string& line) {
    std::string data = line + "\n";
    return in_ >= 0 && write(in_, data.data(), data.size()) == static_cast<ssize_t>(data.size());
  }
  // The next output line, or nullopt at its end or after `timeout_ms`.
  std::optional<std::string> ReadLine(int timeout_ms = 60000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
      // Buffered lines come before the deadline and end-of-output checks. After a chunk "a\nb\nc",
      // two calls return "a" and "b" without reading, and "c" stays for the next chunk.
      if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (out_ < 0 || left.count() <= 0) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      // A timeout or an interrupted poll goes round again, where the time left is recomputed.
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[65536];
      ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) {
        close(out_);
        out_ = -1;
        continue;
      }
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  // The exit status, or -1 (then killed) after `timeout_ms`.
  int Wait(int timeout_ms = 30000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // Once reaped, the id may be reused by the system, so the destructor must not signal it.
        pid_ = -1;
        // Death by signal maps above 128, as in shells: SIGKILL (9) gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(2000);
    }
    return -1;
  }

 private:
  int pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

}  // namespace bench
