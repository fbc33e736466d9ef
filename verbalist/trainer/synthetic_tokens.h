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

struct Piece {
  std::string token;
  int class_number = 0;
  bool joined = false;  // written against the piece before it, without a blank
};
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

// Written forms of books, letters and software documentation (synthetic_genres.cc).
Pieces make_written_date(Random& r);    // November 7th, 1917; 7th November; Sept. 25th; MARCH 7TH
Pieces make_large_number(Random& r);    // 4,000,000; 27,000; 1,234,567
Pieces make_bracketed_list(Random& r);  // [1, 2, 3], [1914, 1918]
Pieces make_compound(Random& r);        // 6-inch, well—known, word--word
Pieces make_version(Random& r);         // 8.2.0289, 5.1, CVE-2025-0167, 32-bit, UTF-8
Pieces make_heading(Random& r);         // CATALOGUE OF THE PLANTS, with inflected and made-up words

// Software documentation, changelogs, manual pages and calendars (synthetic_documentation.cc).
Pieces make_mail_address(Random& r);       // <j.r.smith2@lists.example.co.uk>, gnarlson@debian.org
Pieces make_bare_domain(Random& r);        // BioLib.cz, nl.newsbank.com, example.com.au
Pieces make_identifier(Random& r);         // EVP_PKEY_CTX_new, pthread_setconcurrency(3), {WOMBAT}
Pieces make_release(Random& r);            // 10.1, 2.4.58, 1.17.x
Pieces make_package_version(Random& r);    // 2:1.8.4-2, 5.3.3-1ubuntu2
Pieces make_magnitude_decimal(Random& r);  // 1.2 million
Pieces make_score(Random& r);              // 98/100, 7/10
Pieces make_month_day(Random& r);          // 01/06, 12/25, 3/20
Pieces make_point_time(Random& r);         // 9.00 a.m., 10.30 pm
Pieces make_arithmetic(Random& r);         // 8*7, 2+2
Pieces make_negative_number(Random& r);    // -1
Pieces make_capital_ordinal(Random& r);    // 42ND, 101ST
Pieces make_decade(Random& r);             // 60's, 1960's, 80s
Pieces make_year_list(Random& r);          // 1803, 1825, 1838 and 1847
Pieces make_year_before_dash(Random& r);   // 1862--September 22
// Filler words of documentation frames.
Pieces make_person_name(Random& r);   // Jane Roe
Pieces make_date_stamp(Random& r);    // Tue, 26 Jan 2021 10:05:25 +0200
Pieces make_product_name(Random& r);  // MariaDB, ICU
Pieces make_package_name(Random& r);  // libx11, python3-lxml

// A pronounceable made-up word of two to four syllables, in lower case.
std::string made_up_word(Random& r);
// A number of `count` digits without a leading zero; `count` random digits.
std::string number(Random& r, int count);
std::string digits(Random& r, int count);
std::string with_thousands_commas(const std::string& n);
std::string two_digits(int n);  // «07», «12»
std::string capitalized(std::string word);

}  // namespace verbalist::trainer::synthetic
