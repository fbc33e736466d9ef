// Made-up tokens of the rare classes, in the forms the tokenizer hands on, one maker per
// class. Used by synthetic_sentences.cc, which puts them into sentence frames.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace verbalist::trainer::synthetic {

// mt19937_64's output is fixed by the standard, and below() maps it the same way everywhere.
// Several makers draw twice within one expression, whose order the compiler picks, so a seed
// gives the same sentences for one compiler, not necessarily for every compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[below(static_cast<int>(N))];
  }

 private:
  std::mt19937_64 engine_;
};

using Piece = std::pair<std::string, int>;  // a token and its class number
using Pieces = std::vector<Piece>;

Pieces make_time(Random& r);        // 10:30, 7:15:30, 5pm, 10:30 am
Pieces make_address(Random& r);     // A1, M25, I-95
Pieces make_fraction(Random& r);    // 3/4, ½, 3½, -5/8, 16/5
Pieces make_telephone(Random& r);   // 978-0-471-33206-0, 1-800-555-0199
Pieces make_money(Random& r);       // $3.50, $ 5 million, 5 euros, USD 100
Pieces make_digit(Random& r);       // Boeing 747, RX 2540, 007
Pieces make_electronic(Random& r);  // www.site.com, https://site.org/a-b/c.html, j.smith@b.net
Pieces make_decimal(Random& r);     // 3.14, .5, -2.5, 1,234.5
Pieces make_measure(Random& r);     // 12 km, 3.5kg, 100 mph
Pieces make_date(Random& r);        // 25/12/2005, 12/25/2005, 2005-12-25, 25.12.2005

}  // namespace verbalist::trainer::synthetic
