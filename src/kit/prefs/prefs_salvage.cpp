/*
 * Recovers chosen rows from a store file that may be damaged, opening it read-only. Read asks
 * SQLite first and turns to FindRows, over the raw bytes of the file and its -wal, for the keys
 * still missing. FindRows treats each occurrence of the key text as a candidate, and DecodeAt
 * accepts it only when the bytes around it form a consistent record. Both ways accept the same
 * pairings of type name and stored value, and give the value as text.
 */
#include "kit/prefs/prefs_salvage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "kit/log/log.h"
#include "kit/util/float_text.h"

namespace kit {
namespace {

// A record that fits in a leaf cell of the smallest page (512 bytes less the
// 35 SQLite reserves) is never split onto overflow pages.
constexpr std::size_t kMaxWholeRecord = 477;
// The raw search reads at most this much of each file.
constexpr std::size_t kMaxScanBytes = 64u << 20;

using Byte = unsigned char;

// SQLite's variable-length integer; 0 when it runs past `end`.
std::size_t GetVarint(const Byte* p, const Byte* end, std::uint64_t& value) {
  // Each byte adds 7 bits, highest first, and its top bit says that more follow; a ninth byte adds
  // all 8. The bytes 0x81 0x0d give (1 << 7) | 13 = 141 and a length of 2.
  value = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    if (p + i >= end) return 0;
    if (i == 8) {
      value = (value << 8) | p[i];
      return 9;
    }
    value = (value << 7) | (p[i] & 0x7f);
    if ((p[i] & 0x80) == 0) return i + 1;
  }
  return 0;
}

// Bytes that a value of this serial type takes in the record. Text has odd numbers from 13 up, so
// 19 means (19 - 13) / 2 = 3 bytes. Null (0) has size 0 too; it passes here and is turned away
// later, when DecodeAt finds no number or text in it.
std::size_t ValueSize(std::uint64_t serial) {
  static constexpr std::size_t kIntSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (serial <= 9) return kIntSizes[serial];
  if (serial >= 13 && serial % 2 == 1) return static_cast<std::size_t>((serial - 13) / 2);
  return SIZE_MAX;  // blobs and reserved types are not values of the store
}

// Serials 8 and 9 stand for the numbers 0 and 1 and take no bytes, so p is not read for them.
std::optional<std::int64_t> IntValue(std::uint64_t serial, const Byte* p) {
  if (serial == 8) return 0;
  if (serial == 9) return 1;
  if (serial < 1 || serial > 6) return std::nullopt;
  std::size_t size = ValueSize(serial);
  // Starting from -1 fills the upper bytes with ones: the single byte 0xFE becomes -2.
  std::int64_t v = (p[0] & 0x80) ? -1 : 0;  // sign-extended big endian
  for (std::size_t i = 0; i < size; ++i) v = static_cast<std::int64_t>((static_cast<std::uint64_t>(v) << 8) | p[i]);
  return v;
}

// The row whose key starts at `key_at`, when the bytes before it are the
// header of a (key, type, value) record of the store.
std::optional<PrefsEntry> DecodeAt(const Byte* begin, const Byte* end, const Byte* key_at, const std::string& key) {
  // A key of 3 bytes needs the serial 2 * 3 + 13 = 19. Comparing it refuses a longer key that
  // merely contains this text.
  const std::uint64_t key_serial = 2 * static_cast<std::uint64_t>(key.size()) + 13;
  // The header ends where the key begins, but its length is unknown, so each start is tried going
  // backwards. The shortest has one byte for its own size and one for each serial: the row abc,
  // int, 5 is 04 13 13 01 in hex, then "abc", "int" and 05.
  for (std::size_t header = 4; header <= 30 && key_at - begin >= static_cast<std::ptrdiff_t>(header); ++header) {
    const Byte* p = key_at - header;
    std::uint64_t header_size = 0, serial[3] = {};
    std::size_t n = GetVarint(p, key_at, header_size);
    if (n == 0 || header_size != header) continue;
    const Byte* q = p + n;
    bool ok = true;
    for (auto& s : serial) {
      std::size_t m = ok ? GetVarint(q, key_at, s) : 0;
      ok = m != 0;
      q += m;
    }
    // The three serials must fill the header exactly, up to the first byte of the key.
    if (!ok || q != key_at || serial[0] != key_serial) continue;
    std::size_t type_size = ValueSize(serial[1]), value_size = ValueSize(serial[2]);
    // The longest type name, "string", has 6 bytes. A serial that is not text gives SIZE_MAX or
    // fails the first test.
    if (serial[1] < 13 || type_size > 6 || value_size == SIZE_MAX) continue;
    // Must come before the pointer sums below, since a size read from damaged bytes can be huge.
    if (header + key.size() + type_size + value_size > kMaxWholeRecord) continue;
    const Byte* type_at = key_at + key.size();
    const Byte* value_at = type_at + type_size;
    if (value_at + value_size > end) continue;
    std::string type(reinterpret_cast<const char*>(type_at), type_size);
    PrefsEntry entry{key, PrefsType::String, {}};
    if (type == "string" && serial[2] >= 13) {
      entry.value.assign(reinterpret_cast<const char*>(value_at), value_size);
    } else if (type == "int" || (type == "float" && serial[2] != 7)) {
      auto v = IntValue(serial[2], value_at);
      if (!v) continue;
      if (type == "int") {
        if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) continue;
        entry.type = PrefsType::Int;
        entry.value = std::to_string(*v);
      } else {
        entry.type = PrefsType::Float;
        entry.value = kit::FloatText(static_cast<float>(*v));
      }
    } else if (type == "float" && serial[2] == 7) {
      // The double is stored big endian. Shifting the bytes together gives the same bits on any
      // host, and memcpy turns them into the number.
      std::uint64_t bits = 0;
      for (std::size_t i = 0; i < 8; ++i) bits = (bits << 8) | value_at[i];
      double d = 0;
      static_assert(sizeof d == sizeof bits);
      std::memcpy(&d, &bits, sizeof d);
      if (std::isnan(d)) continue;
      entry.type = PrefsType::Float;
      entry.value = kit::FloatText(static_cast<float>(d));
    } else {
      continue;
    }
    return entry;
  }
  return std::nullopt;
}

// Gives back whatever could be read, and an empty string when the file cannot be opened, so a
// missing -wal simply adds no rows.
std::string ReadPrefix(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO, which the S_ISREG test then turns away.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat st {};
  std::string bytes;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaxScanBytes));
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      // An error or an early end of file stops the loop, and the bytes read so far are kept.
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
  }
  ::close(fd);
  return bytes;
}

// Rows of the wanted keys that SQLite can still hand out, up to the first
// damage it meets.
std::map<std::string, PrefsEntry> ReadThroughSqlite(const std::filesystem::path& file,
                                                    const std::set<std::string>& wanted) {
  std::map<std::string, PrefsEntry> found;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return found;
  sqlite3* db = nullptr;
  sqlite3_stmt* rows = nullptr;
  // The WHERE condition does not depend on the row: it lets all rows through when prefs is a table
  // and none when it is, say, a view.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db,
                         "SELECT key, type, value FROM prefs"
                         " WHERE (SELECT type FROM sqlite_master WHERE name = 'prefs') = 'table'",
                         -1, &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      auto* key = sqlite3_column_text(rows, 0);
      auto* type = sqlite3_column_text(rows, 1);
      if (!key || !type || !wanted.count(reinterpret_cast<const char*>(key))) continue;
      PrefsEntry entry{reinterpret_cast<const char*>(key), PrefsType::String, {}};
      std::string kind = reinterpret_cast<const char*>(type);
      int column = sqlite3_column_type(rows, 2);
      if (kind == "int" && column == SQLITE_INTEGER) {
        std::int64_t v = sqlite3_column_int64(rows, 2);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) continue;
        entry.type = PrefsType::Int;
        entry.value = std::to_string(v);
      } else if (kind == "float" && (column == SQLITE_FLOAT || column == SQLITE_INTEGER)) {
        entry.type = PrefsType::Float;
        entry.value = kit::FloatText(static_cast<float>(sqlite3_column_double(rows, 2)));
      } else if (kind == "string" && column == SQLITE_TEXT) {
        entry.value.assign(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                           static_cast<std::size_t>(sqlite3_column_bytes(rows, 2)));
      } else {
        continue;
      }
      found[entry.key] = std::move(entry);
    }
  }
  // Runs after a failed open or prepare as well: SQLite may hand back a handle that needs closing
  // even then, and both calls accept null.
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return found;
}

}  // namespace

std::vector<PrefsEntry> PrefsSalvage::FindRows(std::string_view bytes, const std::string& key) {
  std::vector<PrefsEntry> rows;
  // An empty key would match at every offset.
  if (key.empty()) return rows;
  const Byte* begin = reinterpret_cast<const Byte*>(bytes.data());
  const Byte* end = begin + bytes.size();
  // Goes on one byte after the match, not behind it, so overlapping places are tried too: "aa" in
  // "aaa" is tested at 0 and 1.
  for (std::size_t at = bytes.find(key); at != std::string_view::npos; at = bytes.find(key, at + 1)) {
    if (auto row = DecodeAt(begin, end, begin + at, key)) rows.push_back(std::move(*row));
  }
  return rows;
}

std::vector<PrefsEntry> PrefsSalvage::Read(const std::filesystem::path& file, const std::vector<std::string>& keys) {
  std::set<std::string> wanted(keys.begin(), keys.end());
  std::map<std::string, PrefsEntry> found = ReadThroughSqlite(file, wanted);
  std::string db_bytes, wal_bytes;
  bool scanned = false;
  std::vector<PrefsEntry> result;
  for (const std::string& key : keys) {
    if (auto it = found.find(key); it != found.end()) {
      result.push_back(it->second);
      continue;
    }
    // The files are read once, and only if SQLite left some key out.
    if (!scanned) {
      db_bytes = ReadPrefix(file);
      wal_bytes = ReadPrefix(file.string() + "-wal");
      scanned = true;
    }
    std::vector<PrefsEntry> copies = FindRows(db_bytes, key);
    for (auto& row : FindRows(wal_bytes, key)) copies.push_back(std::move(row));
    // Equal copies collapse into one: 5 and 5 count as one value and are taken, while 5 and 7, or
    // an int 5 and a string "5", count as two.
    std::set<std::pair<PrefsType, std::string>> values;
    for (const auto& row : copies) values.emplace(row.type, row.value);
    if (values.size() == 1) {
      result.push_back(copies.front());
    } else if (values.size() > 1) {
      kit::log::Warning("prefs: '%s' has %zu different values in the damaged file; none is taken", key.c_str(),
                        values.size());
    }
  }
  return result;
}

}  // namespace kit
