// Text layout: the whole input laid out as text in a few box widths, and in
// the width its last four bytes make as a float (zero, negative, NaN,
// infinite and tiny ones included), with and without a hanging indent. The
// line breaker also gets the input as raw 32-bit values (surrogates, values
// past U+10FFFF), which the layout never hands it.
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "kit/render/line_breaker.h"
#include "kit/render/text_layout.h"
#include "kit_logs.h"

namespace {

void Lay(std::string_view text, float width, bool hanging) {
  const auto measure = [](std::string_view utf8) { return kit::EstimateTextWidth(utf8, 1.0f); };
  for (const kit::TextLine& line : kit::LayoutLines(text, width, measure, hanging)) {
    if (!kit::IsValidUtf8(line.text)) {
      zorbel::fuzz::Fail("a laid-out line is not UTF-8");
    }
  }
}

void Break(const std::uint8_t* data, std::size_t size) {
  std::u32string codes(size / 4, U'\0');
  if (!codes.empty()) std::memcpy(codes.data(), data, codes.size() * 4);
  for (kit::LineBreakRules rules : {kit::LineBreakRules::kDefault, kit::LineBreakRules::kJapanese}) {
    std::vector<kit::LineBreak> breaks = kit::FindLineBreaks(codes, rules);
    if (breaks.size() != codes.size() || (!breaks.empty() && breaks.back() != kit::LineBreak::kMandatory)) {
      zorbel::fuzz::Fail("the line breaker's answer does not fit its text");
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
  Break(data, size);
  return 0;
}
