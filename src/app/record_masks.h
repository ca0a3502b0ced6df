#pragma once
// What a record must not keep in the clear: the point-service client token
// (in the key-value store and in the answers that carry it), the app's
// credentials and the gift codes a player got. Each is replaced by
// "masked-" and the first 12 hex digits of its SHA-256, so that one value is
// masked alike wherever it appears (a replay sees the same token in its
// store and in its answers) and none can be read back.
#include <string>

namespace zorbel {

std::string MaskSecret(const std::string& value);
// A JSON answer with every secret member masked; anything else unchanged
// (byte for byte when there is nothing to mask).
std::string MaskAnswerBody(std::string body);
// The key-value store's file with its client token masked. False when the
// file could not be masked (then it must not go into a record).
bool MaskPrefsFile(std::string& bytes, std::string* error);

}  // namespace zorbel
