#pragma once
// One encrypted, compressed save file under a named root.
//
// The caller's text is gzip-compressed, then sealed with AES-256-GCM under a
// key derived by PBKDF2-HMAC-SHA256 from the password and a random 16-byte
// salt. The file `<dir>/<root>.sav` is:
//
//   "ZSAV" | version (1 byte) | iterations (4 bytes, little endian) |
//   salt (16) | nonce (12) | ciphertext | tag (16)
//
// with the header (everything before the ciphertext) authenticated as well.
// The key is derived once per salt and reused, so a commit costs one
// compression, one encryption and the writes; every commit gets a fresh
// random nonce.
//
// Commit() replaces the file atomically (temporary file, fsync, rename, fsync
// of the folder): after a crash the file holds the last or the one before.
// A file that cannot be read back (bad header, wrong password, tampering,
// truncation, bad compressed data, a read error, a folder in its place) is
// renamed aside to `<root>.sav.corrupt-<UTC timestamp>`, logged and reported
// in the result, and the next commit starts a fresh file. If it cannot be
// moved aside, commits are refused until a later Load() succeeds, so it is
// never silently overwritten.
//
// Limits, so a hostile or damaged file costs a bounded time and memory: a
// header may ask for at most kMaxIterations key-derivation rounds (ten times
// the default; well under a second), the text may expand to at most
// `max_text_bytes`, and the file may be at most a little larger than that.
// Files beyond a limit are unusable like any other. Commit refuses a longer
// text, so nothing it writes is refused later.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kit {

enum class SaveLoadStatus { Missing, Loaded, SetAside };

struct SaveLoadResult {
  SaveLoadStatus status = SaveLoadStatus::Missing;
  std::string text;                      // the committed text when Loaded
  std::filesystem::path set_aside_path;  // where a bad file went (SetAside)
  std::string error;                     // why it was set aside
};

struct SaveFileSettings {
  // PBKDF2 rounds for new files; a file's own count is read from its header.
  std::uint32_t iterations = 100000;
  // The longest text a file may hold (4 MiB).
  std::size_t max_text_bytes = 4u << 20;
};

class SaveFile {
 public:
  // `dir` is created at the first commit if missing. The password is a
  // setting of the build, never a literal in code.
  SaveFile(std::filesystem::path dir, std::string root, std::string password, SaveFileSettings settings = {});
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  SaveLoadResult Load();
  // Replaces the file with `text`. Returns false with a reason (also logged)
  // when nothing was written; the previous file is then intact.
  bool Commit(std::string_view text, std::string* error = nullptr);

  std::filesystem::path Path() const;

  static constexpr std::uint32_t kMaxIterations = 1'000'000;

 private:
  bool DeriveKey(std::uint32_t iterations);
  bool StartFreshKey();
  std::string SetAside(std::string& error_out);
  std::size_t MaxFileBytes() const;

  std::filesystem::path dir_;
  std::string root_;
  std::string password_;
  SaveFileSettings settings_;
  std::array<unsigned char, 16> salt_{};
  std::array<unsigned char, 32> key_{};
  std::uint32_t key_iterations_ = 0;
  bool have_key_ = false;
  bool blocked_ = false;  // a bad file could not be moved aside
};

}  // namespace kit
