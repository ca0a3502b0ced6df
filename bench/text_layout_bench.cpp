// Text layout, which runs whenever a label's text changes: the line breaks
// and the filling of lines for the game's kind of texts, measured with the
// font-free width estimate so that only the layout is timed.
//
//   BM_LayoutJapanese   a Japanese notice of about 120 characters, 12 em wide.
//   BM_LayoutLatin      an English paragraph with a URL and "100pt", 24 em wide.
//   BM_FindLineBreaks   the break opportunities alone, per code point of the notice.
#include <benchmark/benchmark.h>

#include <string>

#include "kit/render/line_breaker.h"
#include "kit/render/text_layout.h"

namespace {

const std::string kJapanese =
    "「ゲームをダウンロード」してください。ショッピングでポイントがたまります（最大100pt）。"
    "通信エラーが発生しました。電波の良いところで、もう一度お試しください。"
    "ミッションをクリアするとポイントがもらえます！ちょっとしたスキマ時間に、ぜひチャレンジしてね。";
const std::string kLatin =
    "Tap the claim button to receive 100pt, then open the exchange list. Gift codes can be copied and "
    "used at https://example.com/zorbel/help/points?lang=en&from=app within 30 days.";

float Estimate(std::string_view s) { return kit::EstimateTextWidth(s, 1.0f); }

void BM_LayoutJapanese(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::LayoutLines(kJapanese, 12, Estimate));
}
BENCHMARK(BM_LayoutJapanese);

void BM_LayoutLatin(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::LayoutLines(kLatin, 24, Estimate));
}
BENCHMARK(BM_LayoutLatin);

void BM_FindLineBreaks(benchmark::State& state) {
  std::vector<char32_t> codes = kit::DecodeUtf8(kJapanese);
  std::u32string text(codes.begin(), codes.end());
  for (auto _ : state) benchmark::DoNotOptimize(kit::FindLineBreaks(text));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FindLineBreaks);

}  // namespace

BENCHMARK_MAIN();
