#pragma once
// The program's one log. Every diagnostic line goes through here: the default
// sink writes it to standard error, tests replace the sink to capture or
// silence the errors they expect, and the app may add a file in the data
// folder. Lines are plain text without a trailing newline.
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Receives every line at or above the minimum level. Called on the thread
// that logged; the default sink is safe from any thread.
using Sink = std::function<void(Level level, std::string_view line)>;

// Replaces the sink; an empty function restores the standard-error sink.
void SetSink(Sink sink);
// Lines below this level are dropped before formatting (default Info).
void SetMinLevel(Level level);
Level MinLevel();
// "debug", "info", "warning" or "error" (any case); nullopt for anything else.
std::optional<Level> LevelNamed(std::string_view name);

// Also appends every line to this file (created 0600); "" closes it.
// Returns false (and logs why) when the file cannot be opened.
bool SetFile(const std::string& path);

void Write(Level level, std::string_view line);

// printf-style; a trailing "\n" in the format is dropped.
void Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Info(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports a broken invariant with its place in the source. Aborts when the
// program was built with the sanitizers (so tests find it), else returns.
void CheckFailed(const char* file, int line, const char* condition, const char* message);

// Bytes of outside text that Excerpt keeps by default.
inline constexpr std::size_t kExcerptBytes = 200;

// Outside text (an answer's body, a stored value, a URL given on the command
// line) made fit to quote in one log line: at most `max_bytes` of it, cut on
// a character boundary and followed by "... (N bytes)" when it was longer;
// line breaks, tabs, other control characters (C0, DEL, C1), bidirectional
// overrides, line separators and bytes that are not UTF-8 escaped (\n, \r,
// \t, \xHH, \u{HHHH}), and the backslash doubled, so that the quote can
// neither forge a line of its own nor hide what it holds.
std::string Excerpt(std::string_view text, std::size_t max_bytes = kExcerptBytes);

// Captures every line for the lifetime of the object instead of printing
// it; restores the previous sink on destruction. For tests. Given a level,
// it also sets the minimum level for its lifetime (Debug to see the lines a
// player's console leaves out).
class ScopedCapture {
 public:
  ScopedCapture();
  explicit ScopedCapture(Level min_level);
  ~ScopedCapture();
  ScopedCapture(const ScopedCapture&) = delete;
  ScopedCapture& operator=(const ScopedCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // True when any captured line contains the text.
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  Sink previous_;
  std::optional<Level> previous_level_;
};

}  // namespace kit::log

// KIT_CHECK(cond, value, message): when cond does not hold, logs the file,
// line and message and returns `value` from the enclosing function (aborting
// in the sanitizer build). KIT_CHECK_VOID for functions returning nothing.
#define KIT_CHECK(cond, value, message)                              \
  do {                                                               \
    if (!(cond)) {                                                   \
      ::kit::log::CheckFailed(__FILE__, __LINE__, #cond, (message)); \
      return value;                                                  \
    }                                                                \
  } while (false)

#define KIT_CHECK_VOID(cond, message)                                \
  do {                                                               \
    if (!(cond)) {                                                   \
      ::kit::log::CheckFailed(__FILE__, __LINE__, #cond, (message)); \
      return;                                                        \
    }                                                                \
  } while (false)
