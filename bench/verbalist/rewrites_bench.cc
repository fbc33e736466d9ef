// Time of the tokenizer's rewrite chain on one line of about 20 tokens, and of its costliest
// single rewrites. The chain should add at most 100 microseconds to such a line. Then the
// inputs that are hard for single rewrites, on lines of growing length: their time should
// grow linearly (the reported BigO). Figures only.
#include <benchmark/benchmark.h>

#include <string>

#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/units_dict.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"
#include "verbalist/tokenize_text_english/tokenize.h"
#include "verbalist/tokenize_text_english/unit_rewrite.h"
#include "verbalist/tools_english/abbrev_list.h"
#include "verbalist/tools_english/roman_numerals.h"

namespace {

// Twenty tokens that give most rewrites something to do.
constexpr std::string_view kLine =
    "Mrs. Smith paid $5k for 3x4 rooms (about 20 m²) at 5pm; R&D rose 5%–10% in 1999 "
    "under Louis XIV, café #1!!";

// Twenty plain words: what most lines look like.
constexpr std::string_view kPlainLine =
    "the quick brown fox jumps over the lazy dog while the cat sleeps on a warm mat near "
    "the old red barn";

void BM_RewriteChain(benchmark::State& state) {
  const std::string_view line = state.range(0) == 0 ? kLine : kPlainLine;
  for (auto _ : state) benchmark::DoNotOptimize(verbalist::rewrite_line(line));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
  state.SetLabel(state.range(0) == 0 ? "busy line" : "plain line");
}
BENCHMARK(BM_RewriteChain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitTables(benchmark::State& state) {
  for (auto _ : state) {
    std::string s = verbalist::_normalize_with_dictionary(kLine, verbalist::units_dict_special());
    s = verbalist::_normalize_with_dictionary(s, verbalist::units_dict_case_sensitive(), true);
    benchmark::DoNotOptimize(verbalist::_normalize_with_dictionary(s, verbalist::units_dict()));
  }
}
BENCHMARK(BM_UnitTables)->Unit(benchmark::kMicrosecond);

// A long number with no unit after it: every spot inside it starts a number, so the unit
// rewrite must not read the rest of the number again from each of them.
void BM_UnitTablesLongNumber(benchmark::State& state) {
  const std::string line = std::string(static_cast<std::size_t>(state.range(0)), '7') + " apples";
  for (auto _ : state) {
    benchmark::DoNotOptimize(verbalist::_normalize_with_dictionary(line, verbalist::units_dict()));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnitTablesLongNumber)
    ->RangeMultiplier(4)
    ->Range(256, 65536)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// A line that holds one spot many times: each found spot is replaced everywhere in turn, so
// the copies after the first must not each cost a pass over the line.
void BM_RepeatedSpots(benchmark::State& state) {
  std::string line;
  while (line.size() < static_cast<std::size_t>(state.range(0))) line += "a+ x1-2 ";
  for (auto _ : state) {
    std::string s = verbalist::replace_special_chars(line);
    benchmark::DoNotOptimize(verbalist::fix_dash_and_tilde_btwn_two_nums(s));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RepeatedSpots)
    ->RangeMultiplier(4)
    ->Range(256, 65536)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// A long run of blanks that no dash ends: each of its positions starts a try at a dash
// between words, which must not read the rest of the run again.
void BM_DashAfterLongBlankRun(benchmark::State& state) {
  const std::string line = "a" + std::string(static_cast<std::size_t>(state.range(0)), ' ') + "b";
  for (auto _ : state) {
    benchmark::DoNotOptimize(verbalist::fix_dash_and_tilde_btwn_two_nums(line));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DashAfterLongBlankRun)
    ->RangeMultiplier(4)
    ->Range(256, 65536)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void BM_ExpandAbbreviations(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(verbalist::expand_abbreviations(kLine));
}
BENCHMARK(BM_ExpandAbbreviations)->Unit(benchmark::kMicrosecond);

void BM_RomanToWords(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(verbalist::roman_to_words(kLine));
}
BENCHMARK(BM_RomanToWords)->Unit(benchmark::kMicrosecond);

// A long run of distinct marks is the worst case of the repeated-run scan: at every spot it
// tries every run length and finds no copy. The arrows and mathematical signs from U+2190 on
// are all marks, none a word character.
void BM_RepeatedSymbolsWorstCase(benchmark::State& state) {
  std::u32string marks;
  for (char32_t c = U'\u2190'; marks.size() < static_cast<std::size_t>(state.range(0)); ++c) {
    marks += c;
  }
  const std::string line = text::encode_utf8(marks);
  for (auto _ : state) {
    benchmark::DoNotOptimize(verbalist::remove_repeated_symbols_and_spaces(line));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RepeatedSymbolsWorstCase)
    ->RangeMultiplier(2)
    ->Range(32, 512)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
