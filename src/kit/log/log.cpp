/*
 * Turns printf-style calls and ready-made lines into log output, and makes outside text fit to
 * quote in it. The level functions format through WriteFormatted and end in Write, which sends the
 * line to the optional file and then to the current sink or standard error. Sink, minimum level
 * and file descriptor sit in one process-wide State behind a mutex that is not recursive, so
 * nothing here logs or calls a sink while holding it. ScopedCapture swaps the sink in that same
 * state and later puts the old one back.
 */
#include "kit/log/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace kit::log {

namespace {

struct State {
  std::mutex mutex;
  Sink sink;
  Level min_level = Level::Info;
  int file = -1;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
State& Global() {
  static State state;
  return state;
}

const char* Prefix(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug: ";
    case Level::Warning:
      return "warning: ";
    case Level::Error:
      return "error: ";
    case Level::Info:
      break;
  }
  return "";
}

// Ignores the level: standard error shows the bare line, while Write puts a prefix on the file's
// copy.
void WriteStandardError(Level, std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void WriteFormatted(Level level, const char* format, va_list args) {
  if (level < MinLevel()) return;
  char small[512];
  // The first pass consumes a copy, because a long line needs args again. n leaves out the
  // terminator: 511 characters fit in small, while 512 make text 513 bytes for the second pass,
  // then shrink it to 512.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return;
  std::string text;
  if (static_cast<size_t>(n) < sizeof small) {
    text.assign(small, static_cast<size_t>(n));
  } else {
    text.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(n));
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  Write(level, text);
}

}  // namespace

void SetSink(Sink sink) {
  std::lock_guard lock(Global().mutex);
  Global().sink = std::move(sink);
}

void SetMinLevel(Level level) {
  std::lock_guard lock(Global().mutex);
  Global().min_level = level;
}

Level MinLevel() {
  std::lock_guard lock(Global().mutex);
  return Global().min_level;
}

std::optional<Level> LevelNamed(std::string_view name) {
  std::string lower;
  // tolower is undefined for negative values, which a plain char above 0x7F can be; hence the
  // cast.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "debug") return Level::Debug;
  if (lower == "info") return Level::Info;
  if (lower == "warning") return Level::Warning;
  if (lower == "error") return Level::Error;
  return std::nullopt;
}

bool SetFile(const std::string& path) {
  int fd = -1;
  if (!path.empty()) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
      Error("log: cannot open %s", path.c_str());
      return false;
    }
  }
  // Error takes the mutex itself, so the lock comes only after the open. A failed open has already
  // returned, leaving the earlier file in use; an empty path arrives here with fd at -1, which
  // turns file output off.
  std::lock_guard lock(Global().mutex);
  if (Global().file >= 0) ::close(Global().file);
  Global().file = fd;
  return true;
}

void Write(Level level, std::string_view line) {
  // Copied under the lock and used after its release, so a sink may call SetSink or MinLevel
  // without deadlock.
  Sink sink;
  int file = -1;
  {
    std::lock_guard lock(Global().mutex);
    if (level < Global().min_level) return;
    sink = Global().sink;
    file = Global().file;
  }
  if (file >= 0) {
    std::string text(Prefix(level));
    text.append(line);
    text += '\n';
    [[maybe_unused]] auto written = ::write(file, text.data(), text.size());
  }
  if (sink) {
    sink(level, line);
  } else {
    WriteStandardError(level, line);
  }
}

// The argument names both the function and its Level enumerator, so the two must stay spelled
// alike.
#define KIT_LOG_LEVEL_FUNCTION(name)           \
  void name(const char* format, ...) {         \
    va_list args;                              \
    va_start(args, format);                    \
    WriteFormatted(Level::name, format, args); \
    va_end(args);                              \
  }
KIT_LOG_LEVEL_FUNCTION(Debug)
KIT_LOG_LEVEL_FUNCTION(Info)
KIT_LOG_LEVEL_FUNCTION(Warning)
KIT_LOG_LEVEL_FUNCTION(Error)
#undef KIT_LOG_LEVEL_FUNCTION

void CheckFailed(const char* file, int line, const char* condition, const char* message) {
  Error("check failed at %s:%d: %s (%s)", file, line, message, condition);
#if defined(KIT_CHECK_ABORTS)
  std::abort();
#endif
}

namespace {

// Length of the UTF-8 sequence at the start of `s` and its code point; 0
// when it is not well-formed (overlong, surrogate, past U+10FFFF, cut off).
std::size_t DecodeUtf8(std::string_view s, char32_t& cp) {
  // Needs at least one byte in s; the loop in Excerpt guarantees it.
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || n > s.size()) return 0;
  // The lead byte gives the top bits and each continuation byte adds six: C3 A9 starts as 3, then
  // 3 << 6 | 0x29 makes 0xE9.
  cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b >> 6) != 0x2) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest code point that needs each length, indexed by n: C0 80 decodes to 0, below 0x80, so
  // it is refused as overlong.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsHiddenCharacter(char32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F || cp == 0xFEFF;
}

void AppendEscapedByte(std::string& out, unsigned char c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", c);
  out += hex;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t max_bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    std::size_t n = DecodeUtf8(text.substr(i), cp);
    // The budget counts input bytes, not the longer escaped output. With one byte left, a two-byte
    // character ends the loop whole instead of being split.
    if (i + std::max<std::size_t>(n, 1) > max_bytes) break;
    if (n == 0 || cp < 0x20 || cp == 0x7F || cp == '\\') {
      // Only one byte is consumed even when a longer sequence was broken, so valid text right
      // after the bad byte is still decoded.
      AppendEscapedByte(out, static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (IsHiddenCharacter(cp)) {
      char code[16];
      std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(cp));
      out += code;
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

ScopedCapture::ScopedCapture() {
  std::lock_guard lock(Global().mutex);
  previous_ = Global().sink;
  // The sink holds this object's address, so it must not outlive the capture. Nested captures have
  // to end in reverse order, as each puts back the sink it found.
  Global().sink = [this](Level, std::string_view line) { lines_.emplace_back(line); };
}

// The delegated constructor has released the mutex before this body locks it again.
ScopedCapture::ScopedCapture(Level min_level) : ScopedCapture() {
  std::lock_guard lock(Global().mutex);
  previous_level_ = Global().min_level;
  Global().min_level = min_level;
}

ScopedCapture::~ScopedCapture() {
  std::lock_guard lock(Global().mutex);
  Global().sink = std::move(previous_);
  // Empty unless a level was given, so a plain capture leaves the minimum level alone.
  if (previous_level_) Global().min_level = *previous_level_;
}

bool ScopedCapture::Contains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace kit::log
