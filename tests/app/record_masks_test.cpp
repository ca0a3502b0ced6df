// A record keeps no secret in the clear: tokens, credentials and gift codes
// are masked alike wherever they appear; anything else stays byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/record_masks.h"
#include "kit/platform/data_file.h"
#include "kit/prefs/prefs_store.h"

namespace zorbel {
namespace {

// Checks masking at two levels: members of a JSON answer, and a token inside the bytes of a
// preferences database. Both compare with MaskSecret, so a value has the same mask in either
// place. The answer cases work on strings alone, while the store case writes a real file, masks a
// copy of its bytes and opens both files again to compare them.
TEST(RecordMasks, SecretMembersOfAnAnswerAreMaskedAlikeAndTheRestKept) {
  const std::string token = "a7f6d992-836d-4d29-9aa1-510f0565e072";
  const std::string masked = MaskSecret(token);
  EXPECT_EQ(masked.rfind("masked-", 0), 0u);
  // "masked-" takes 7 characters and leaves 12 for the rest, so the 36-character token shrinks to
  // 19.
  EXPECT_EQ(masked.size(), 19u);
  EXPECT_EQ(MaskSecret(token), masked) << "one value, one mask";
  // The body with odd spacing and 1.50 would change if it were parsed and written out again. An
  // empty token stays empty, and text that is not JSON comes back whole although it names a secret
  // member.
  struct Case {
    std::string body;
    std::string expected;
  } cases[] = {
      {R"({"error_code":0,"data":{"user_id":1,"client_token":")" + token + R"(","point":5}})",
       R"({"error_code":0,"data":{"user_id":1,"client_token":")" + masked + R"(","point":5}})"},
      {R"({"error_code":0,"data":[{"exchange_id":3,"exchange_code":"GIFT-1234"}]})",
       R"({"error_code":0,"data":[{"exchange_id":3,"exchange_code":")" + MaskSecret("GIFT-1234") + R"("}]})"},
      {"{ \"error_code\" : 0, \"data\" : {\"point\": 1.50} }", "{ \"error_code\" : 0, \"data\" : {\"point\": 1.50} }"},
      {R"({"client_token":""})", R"({"client_token":""})"},
      {"not json client_token", "not json client_token"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskAnswerBody(c.body), c.expected) << c.body;
}

TEST(RecordMasks, TheKeyValueStoresTokenIsMaskedInTheCopyOnly) {
  const auto dir = std::filesystem::temp_directory_path() / ("zorbel-mask-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string error;
  {
    // The inner block destroys the store before the file's bytes are read below.
    auto store = kit::PrefsStore::Open(dir / "prefs.sqlite", &error);
    ASSERT_TRUE(store) << error;
    store->SetString("Qz_PS_ClientToken", "secret-token");
    store->SetInt("Score", 42);
    ASSERT_TRUE(store->Save());
  }
  std::string bytes = kit::DataFile::Read(dir / "prefs.sqlite", 1 << 20).bytes;
  ASSERT_FALSE(bytes.empty());
  std::string copy = bytes;
  ASSERT_TRUE(MaskPrefsFile(copy, &error)) << error;
  // Searches the raw bytes, so a token left behind outside the live value would be found too.
  EXPECT_EQ(copy.find("secret-token"), std::string::npos);
  ASSERT_TRUE(kit::DataFile::Replace(dir / "masked.sqlite", copy, &error));
  auto masked = kit::PrefsStore::Open(dir / "masked.sqlite", &error);
  ASSERT_TRUE(masked) << error;
  EXPECT_EQ(masked->GetString("Qz_PS_ClientToken"), MaskSecret("secret-token"));
  EXPECT_EQ(masked->GetInt("Score"), 42);
  auto original = kit::PrefsStore::Open(dir / "prefs.sqlite", &error);
  EXPECT_EQ(original->GetString("Qz_PS_ClientToken"), "secret-token");
  // Both stores are closed before their directory is removed.
  original.reset();
  masked.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
