/*
 * Turns text into an encrypted save file and back, with the free helpers each doing one stage and
 * SaveFile holding the state between calls. Commit runs Gzip, EncodeHeader and Seal, then hands
 * the finished bytes to DataFile::Replace; Load runs ReadAll, DecodeHeader, Open and Gunzip in the
 * reverse order. Both share one cached key, which belongs to the current salt_ and
 * key_iterations_, so those three change together. A stage that fails in Load sends the file to
 * SetAside, and blocked_ then stops Commit if the move failed.
 */
#include "kit/savefile/save_file.h"
#include "kit/log/log.h"
#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace kit {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char kMagic[4] = {'Z', 'S', 'A', 'V'};
constexpr unsigned char kVersion = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// 4 + 1 + 4 + 16 + 12 = 37 bytes. The literal offsets in DecodeHeader follow from the same layout:
// count at 5, salt at 9, nonce at 25.
constexpr std::size_t kHeaderSize = sizeof kMagic + 1 + 4 + kSaltSize + kNonceSize;

struct Header {
  std::uint32_t iterations = 0;
  std::array<unsigned char, kSaltSize> salt{};
  std::array<unsigned char, kNonceSize> nonce{};
};

// The count is written lowest byte first whatever the host's byte order: 100000 (0x000186A0)
// becomes A0 86 01 00.
Bytes EncodeHeader(const Header& h) {
  Bytes out(std::begin(kMagic), std::end(kMagic));
  out.push_back(kVersion);
  for (int shift = 0; shift < 32; shift += 8) out.push_back((h.iterations >> shift) & 0xff);
  out.insert(out.end(), h.salt.begin(), h.salt.end());
  out.insert(out.end(), h.nonce.begin(), h.nonce.end());
  return out;
}

std::optional<Header> DecodeHeader(const Bytes& file, std::string& error) {
  // The comma expression sets the reason, then returns nullopt. Passing this check means at least
  // 37 + 16 = 53 bytes, which the fixed offsets below and the size subtraction in Open depend on.
  if (file.size() < kHeaderSize + kTagSize) return error = "file too short", std::nullopt;
  if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return error = "not a save file", std::nullopt;
  if (file[4] != kVersion) return error = "unknown save file version", std::nullopt;
  Header h;
  for (int i = 0; i < 4; ++i) h.iterations |= static_cast<std::uint32_t>(file[5 + i]) << (8 * i);
  // The count is needed to derive the key, so it has to be used before the tag can vouch for it.
  // This range check therefore comes first and bounds the work a damaged header can ask for.
  if (h.iterations == 0 || h.iterations > SaveFile::kMaxIterations) {
    return error = "implausible key derivation count", std::nullopt;
  }
  std::memcpy(h.salt.data(), file.data() + 9, kSaltSize);
  std::memcpy(h.nonce.data(), file.data() + 9 + kSaltSize, kNonceSize);
  return h;
}

std::optional<Bytes> Gzip(std::string_view text) {
  z_stream zs{};
  // Adding 16 to the 15-bit window size selects the gzip wrapper instead of the zlib one; Gunzip
  // must pass the same value.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return std::nullopt;
  }
  // Sized for the worst case, so a single deflate call with Z_FINISH can take all the input. Any
  // result but Z_STREAM_END counts as failure.
  Bytes out(deflateBound(&zs, static_cast<uLong>(text.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

// Refuses (nullopt, `error` says why) damaged data and anything that would
// expand beyond `limit` bytes.
std::optional<std::string> Gunzip(const Bytes& data, std::size_t limit, std::string& error) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return error = "decompression failed", std::nullopt;
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char chunk[65536];
  int rc = Z_OK;
  bool too_big = false;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    std::size_t produced = sizeof chunk - zs.avail_out;
    // Checked before appending, so the output never grows past the limit. With a 4 MiB limit, 64
    // full chunks fit exactly and one more byte in the 65th stops the loop.
    if (out.size() + produced > limit) {
      too_big = true;
      break;
    }
    out.append(chunk, produced);
    if (rc == Z_BUF_ERROR && zs.avail_out != 0) break;  // input ended early
    if (rc == Z_BUF_ERROR) rc = Z_OK;
  }
  // The stream must have ended and used up all its input, so both a truncated stream and extra
  // bytes after its end are refused.
  bool complete = !too_big && rc == Z_STREAM_END && zs.avail_in == 0;
  inflateEnd(&zs);
  if (too_big) return error = "the text expands beyond " + std::to_string(limit) + " bytes", std::nullopt;
  if (!complete) return error = "compressed data is damaged", std::nullopt;
  return out;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Returns ciphertext followed by the tag.
std::optional<Bytes> Seal(const std::array<unsigned char, 32>& key, const Header& h, const Bytes& aad,
                          const Bytes& plain) {
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Bytes out(plain.size() + kTagSize);
  int len = 0;
  int total = 0;
  // The call with a null output feeds the header in as authenticated but unencrypted data, and
  // must come before the plaintext. No IV length is set because 12 bytes is the GCM default.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), h.nonce.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data(), &len, plain.data(), static_cast<int>(plain.size())) != 1) {
    return std::nullopt;
  }
  total = len;
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + total, &len) != 1) return std::nullopt;
  total += len;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + total) != 1) {
    return std::nullopt;
  }
  // GCM does not pad, so the result is as long as the plaintext plus the 16-byte tag.
  out.resize(static_cast<std::size_t>(total) + kTagSize);
  return out;
}

// Needs a file that DecodeHeader has accepted; a shorter one would make cipher_size wrap around.
std::optional<Bytes> Open(const std::array<unsigned char, 32>& key, const Header& h, const Bytes& file) {
  const unsigned char* cipher = file.data() + kHeaderSize;
  std::size_t cipher_size = file.size() - kHeaderSize - kTagSize;
  // Copied because the OpenSSL control call takes a non-const pointer and the file is const.
  Bytes tag(file.end() - kTagSize, file.end());
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Bytes plain(cipher_size + 16);
  int len = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), h.nonce.data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, file.data(), static_cast<int>(kHeaderSize)) != 1 ||
      EVP_DecryptUpdate(ctx.get(), plain.data(), &len, cipher, static_cast<int>(cipher_size)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) {
    return std::nullopt;
  }
  int total = len;
  // The tag is compared here. Until this succeeds the decrypted bytes are unverified, so they are
  // dropped on failure.
  if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + total, &len) != 1) return std::nullopt;
  plain.resize(static_cast<std::size_t>(total + len));
  return plain;
}

// The whole file, or nullopt and the reason (DataFile::Read's checks).
std::optional<Bytes> ReadAll(const std::filesystem::path& path, std::size_t limit, std::string& error) {
  DataFileRead read = DataFile::Read(path, limit);
  if (read.status == DataFileStatus::Missing) return error = "missing", std::nullopt;
  if (read.status != DataFileStatus::Read) return error = read.error, std::nullopt;
  return Bytes(read.bytes.begin(), read.bytes.end());
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path dir, std::string root, std::string password, SaveFileSettings settings)
    : dir_(std::move(dir)), root_(std::move(root)), password_(std::move(password)), settings_(settings) {
  // A count above the maximum would produce files that DecodeHeader refuses, so 0 or 2,000,000
  // both become 100000.
  if (settings_.iterations == 0 || settings_.iterations > kMaxIterations) settings_.iterations = 100000;
  if (settings_.max_text_bytes == 0) settings_.max_text_bytes = SaveFileSettings{}.max_text_bytes;
}

SaveFile::~SaveFile() {
  // A plain memset just before the memory goes away could be optimised out; OPENSSL_cleanse is
  // not.
  OPENSSL_cleanse(key_.data(), key_.size());
  if (!password_.empty()) OPENSSL_cleanse(password_.data(), password_.size());
}

std::filesystem::path SaveFile::Path() const { return dir_ / (root_ + ".sav"); }

// Reads salt_, so callers set the salt first. On failure no key counts as cached and the stored
// count is 0.
bool SaveFile::DeriveKey(std::uint32_t iterations) {
  have_key_ = PKCS5_PBKDF2_HMAC(password_.data(), static_cast<int>(password_.size()), salt_.data(),
                                static_cast<int>(salt_.size()), static_cast<int>(iterations), EVP_sha256(),
                                static_cast<int>(key_.size()), key_.data()) == 1;
  key_iterations_ = have_key_ ? iterations : 0;
  return have_key_;
}

bool SaveFile::StartFreshKey() {
  // Cleared before the salt changes, so a failing random source cannot leave the old key paired
  // with a new salt.
  have_key_ = false;
  if (RAND_bytes(salt_.data(), static_cast<int>(salt_.size())) != 1) return false;
  return DeriveKey(settings_.iterations);
}

// Returns the new path, or an empty string after blocking commits and adding the cause to the
// caller's message.
std::string SaveFile::SetAside(std::string& error_out) {
  std::string why;
  std::filesystem::path target = DataFolder::SetAside(Path(), &why);
  if (target.empty()) {
    blocked_ = true;
    error_out += "; could not move it aside: " + why;
    return {};
  }
  return target.string();
}

std::size_t SaveFile::MaxFileBytes() const {
  // Allows for data that gzip cannot shrink. For the default 4 MiB: 4194304 + 16384 + 1024 + 37 +
  // 16 = 4211765 bytes.
  return settings_.max_text_bytes + settings_.max_text_bytes / 256 + 1024 + kHeaderSize + kTagSize;
}

SaveLoadResult SaveFile::Load() {
  SaveLoadResult result;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present and is not reported
  // as Missing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(Path(), ec))) {
    blocked_ = false;
    return result;
  }
  DataFolder::MakePrivate(Path());
  std::string problem;
  std::optional<Bytes> file = ReadAll(Path(), MaxFileBytes(), problem);
  std::optional<Header> header;
  if (file) header = DecodeHeader(*file, problem);
  if (header) {
    // Derivation is the slow step, so it is skipped when the cached key already fits, as when
    // loading a file this object has just committed.
    bool same_key = have_key_ && key_iterations_ == header->iterations &&
                    std::equal(salt_.begin(), salt_.end(), header->salt.begin());
    if (!same_key) {
      // The file's salt and count stay in use for later commits: a file made with 50000 rounds
      // keeps 50000 even if the settings say 100000.
      salt_ = header->salt;
      if (!DeriveKey(header->iterations)) problem = "key derivation failed";
    }
    std::optional<Bytes> plain;
    if (have_key_) plain = Open(key_, *header, *file);
    // Without a key the earlier derivation message is kept.
    if (have_key_ && !plain) problem = "authentication failed (wrong password or damaged file)";
    std::optional<std::string> text;
    if (plain) text = Gunzip(*plain, settings_.max_text_bytes, problem);
    if (text) {
      blocked_ = false;
      result.status = SaveLoadStatus::Loaded;
      result.text = std::move(*text);
      return result;
    }
  }
  result.status = SaveLoadStatus::SetAside;
  result.error = problem;
  result.set_aside_path = SetAside(result.error);
  have_key_ = false;  // the next commit starts a new file with a new salt
  kit::log::Error("savefile: %s is unusable (%s); kept as %s", Path().c_str(), result.error.c_str(),
                  result.set_aside_path.empty() ? "is, commits refused" : result.set_aside_path.c_str());
  return result;
}

bool SaveFile::Commit(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) {
    kit::log::Error("savefile: commit of %s failed: %s", Path().c_str(), why.c_str());
    if (error) *error = why;
    return false;
  };
  if (blocked_) return fail("an unreadable save file is in the way and could not be moved aside");
  // A longer text would make a file that Load refuses.
  if (text.size() > settings_.max_text_bytes) {
    return fail("the text is " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(settings_.max_text_bytes) + " a save file holds");
  }
  // Only the first commit without a usable key pays for derivation; later ones reuse the key.
  if (!have_key_ && !StartFreshKey()) return fail("key derivation failed");
  Header header;
  header.iterations = key_iterations_;
  header.salt = salt_;
  // The key outlives a single commit, and GCM breaks down if a nonce repeats under one key, so
  // each commit draws a new one.
  if (RAND_bytes(header.nonce.data(), static_cast<int>(header.nonce.size())) != 1) {
    return fail("the random source failed");
  }
  std::optional<Bytes> packed = Gzip(text);
  if (!packed) return fail("compression failed");
  Bytes file = EncodeHeader(header);
  // At this point `file` holds just the header, which is what Open later authenticates; the
  // ciphertext and tag are appended only afterwards.
  std::optional<Bytes> sealed = Seal(key_, header, file, *packed);
  if (!sealed) return fail("encryption failed");
  file.insert(file.end(), sealed->begin(), sealed->end());

  DataFolder::Prepare(dir_);
  std::string why;
  if (!DataFile::Replace(Path(), std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), &why)) {
    return fail(why);
  }
  return true;
}

}  // namespace kit
