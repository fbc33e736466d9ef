// Throughput of text::Regex's global operations on fixed-seed mixed text from 1 KB to 1 MB:
// time must grow linearly (the subject's UTF-8 is checked once per call, not per match).
// Figures only.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "text/regex/regex.h"

namespace {

// Words, digits, punctuation and some non-ASCII text, as the programs see.
std::string mixed_text(std::size_t bytes) {
  static constexpr std::string_view kPieces[] = {
      "the ",   "Mrs. ", "café ",    "12:30 ",   "3x4 ",  "XIV ", "!!! ",   "(a) ",
      "Ωμέγα ", "٣٤ ",   "e\u0301 ", "wow!!!! ", "B.A. ", "5% ",  "\u3000", "a,b "};
  std::mt19937 random(42);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  std::string s;
  while (s.size() < bytes) s += kPieces[pick(random)];
  return s;
}

void run_sub(benchmark::State& state, const text::Regex& r, std::string_view replacement) {
  const std::string s = mixed_text(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(r.sub(s, replacement));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.size()));
}

void BM_SubPunctuation(benchmark::State& state) {
  static const text::Regex r(R"([^\w\s])");
  run_sub(state, r, "");
}
BENCHMARK(BM_SubPunctuation)->RangeMultiplier(32)->Range(1 << 10, 1 << 20);

void BM_SubRepeatedNonWords(benchmark::State& state) {  // lazy group and back reference
  static const text::Regex r(R"((\W+?)\1+)");
  run_sub(state, r, R"(\1)");
}
BENCHMARK(BM_SubRepeatedNonWords)->RangeMultiplier(32)->Range(1 << 10, 1 << 20);

void BM_SubIgnoreCaseWord(benchmark::State& state) {  // \b lookarounds under IGNORECASE
  static const text::Regex r(R"(\bmrs\.)", text::Regex::kIgnoreCase);
  run_sub(state, r, "missus");
}
BENCHMARK(BM_SubIgnoreCaseWord)->RangeMultiplier(32)->Range(1 << 10, 1 << 20);

void BM_FindRomanNumerals(benchmark::State& state) {  // many empty matches
  static const text::Regex r(
      R"(\b(?=[MDCLXVI]+\b)M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})\b)");
  const std::string s = mixed_text(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(r.finditer(s));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.size()));
}
BENCHMARK(BM_FindRomanNumerals)->RangeMultiplier(32)->Range(1 << 10, 1 << 20);

void BM_CompileLookbehindPattern(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(text::Regex(R"((?<=\D) *: *(?=\D))"));
}
BENCHMARK(BM_CompileLookbehindPattern);

}  // namespace

BENCHMARK_MAIN();
