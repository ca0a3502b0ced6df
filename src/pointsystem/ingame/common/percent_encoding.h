#pragma once
// Percent-encoding of a text for one segment of a URL path: every byte but
// the unreserved characters (letters, digits, "-", ".", "_", "~") becomes
// "%" and two upper-case hexadecimal digits, so a name from a settings sheet
// cannot add folders, a query or a fragment to the address it goes into.
#include <string>
#include <string_view>

namespace zorbel {

std::string PercentEncode(std::string_view text);

}  // namespace zorbel
