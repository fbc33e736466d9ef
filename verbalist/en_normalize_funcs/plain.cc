// The PLAIN verbaliser: ordinary words, mostly given back as written. A British spelling
// becomes American («colour» -> «color»), a token of digits and a month's letters goes to the
// date verbaliser («Jan2009»), digits without letters to the cardinal verbaliser, and any
// other mix of letters and digits is read piece by piece («abc12def» -> «abc twelve def»).
// Only the first token's entry is returned. Tested by tests/verbalist/words/plain_test.cc.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/en_normalize_funcs/wordpairs.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tokens/token_tests.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::verbalisers {
namespace {

// The token cut before and after each run of decimal digits (of any script), with the points
// inside it: text, run, text, ..., text; the first and the last text may be empty.
std::vector<std::string> split_at_digit_runs(std::string_view t) {
  std::vector<std::string> pieces(1);
  bool in_run = false;
  for (std::size_t pos = 0; pos < t.size();) {
    const std::size_t begin = pos;
    const bool digit =
        text::is_decimal(text::next_code_point(t, pos)) || is_point_inside_number(t, begin);
    if (digit != in_run) pieces.emplace_back();
    in_run = digit;
    pieces.back().append(t.substr(begin, pos - begin));
  }
  if (in_run) pieces.emplace_back();
  return pieces;
}

// Each piece after a blank, a run of digits (every odd piece) or a piece of digit characters
// read by the cardinal verbaliser (whose number 0 for it is a TypeError), which hands a run
// with points to the decimal verbaliser: «v1.2.3» -> «v one point two point three». The text
// after the last digit run is kept; a token that ends in a digit gets no trailing blank.
std::string read_piece_by_piece(std::string_view t) {
  const std::vector<std::string> pieces = split_at_digit_runs(t);
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    if (i + 1 == pieces.size() && piece.empty()) break;
    if (i > 0) out += ' ';
    const bool number = i % 2 == 1 || text::is_digit(piece);
    out += number ? text_of(cardinal({piece}).at(0)) : piece;
  }
  return out;
}

Entry read_plain(const std::string& t) {
  std::string seg_letter, seg_number;
  for (const char c : t) {
    if (is_ascii_letter(c)) seg_letter += static_cast<char>(c | 0x20);
    if (is_ascii_digit(c)) seg_number += c;
  }
  if (const auto american = american_form(text::lower(t)))
    return Entry::Text(std::string(*american));
  if (seg_number.empty()) return Entry::Text(t);
  if (seg_letter.empty()) return cardinal({t}).at(0);
  if (is_month_word(seg_letter)) {
    const Entries dates = date({t});
    if (dates.empty()) throw text::IndexError("list index out of range");
    return dates[0];
  }
  return Entry::Text(read_piece_by_piece(t));
}

}  // namespace

Entries plain(TokenList tokens) {
  const Entries rows = read_each(tokens, Entry::None(), read_plain);
  if (rows.empty()) throw text::IndexError("index 0 is out of bounds for axis 0 with size 0");
  return {rows[0]};
}

}  // namespace verbalist::verbalisers
