// Text layout: the whole input laid out as text in a few box widths, and in
// the width its last four bytes make as a float (zero, negative, NaN,
// infinite and tiny ones included), with and without a hanging indent.
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "kit_logs.h"
#include "kit/render/text_layout.h"

namespace {

void Lay(std::string_view text, float width, bool hanging) {
  const auto measure = [](std::string_view utf8) { return kit::EstimateTextWidth(utf8, 1.0f); };
  for (const kit::TextLine& line : kit::LayoutLines(text, width, measure, hanging)) {
    if (!kit::IsValidUtf8(line.text)) {
      zorbel::fuzz::Fail("a laid-out line is not UTF-8");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Lay(text, 0.5f, true);
  Lay(text, 3.0f, false);
  Lay(text, 12.0f, true);
  if (size >= 4) {
    float width = 0;
    std::memcpy(&width, data + size - 4, sizeof width);
    Lay(text, width, size % 2 == 0);
  }
  return 0;
}
