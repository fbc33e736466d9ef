// The MEASURE verbaliser: an amount followed by unit abbreviations, «5km» -> «five
// kilometers», «3.5kg» -> «three point five kilograms», «1lb» -> «one pound». The amount is
// read by the decimal verbaliser, each unit through units_dict; a range keeps both ends
// («10-20km» -> «ten to twenty kilometers»). Tested by tests/verbalist/words/measure_test.cc.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/units_dict.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tokens/token_tests.h"

namespace verbalist::verbalisers {
namespace {

// A piece that holds one of these keeps its case: «Mm» and «mm» are different units.
constexpr std::string_view kCaseSensitiveChars = "mMnNsStT";

constexpr std::array<std::pair<char32_t, char>, 10> kSuperscriptDigits = {{
    {U'\u2070', '0'},
    {U'\u00B9', '1'},
    {U'\u00B2', '2'},
    {U'\u00B3', '3'},
    {U'\u2074', '4'},
    {U'\u2075', '5'},
    {U'\u2076', '6'},
    {U'\u2077', '7'},
    {U'\u2078', '8'},
    {U'\u2079', '9'},
}};

// Unit names whose singular is not the name without its final "s".
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kIrregularSingulars = {{
    {"inches", "inch"},
    {"cubic inches", "cubic inch"},
    {"square inches", "square inch"},
    {"feet", "foot"},
    {"square feet", "square foot"},
    {"miles per hour", "mile per hour"},
    {"miles per imperial gallon", "mile per imperial gallon"},
    {"miles per yoo aesse gallon", "mile per yoo aesse gallon"},
    {"pounds force", "pound force"},
    {"foot-pounds force", "foot-pound force"},
    {"inch-pounds force", "inch-pound force"},
    {"degrees rankine", "degree rankine"},
    {"degree celsius", "degree celsius"},
}};

std::string singular_unit(std::string_view name) {
  for (const auto& [plural, singular] : kIrregularSingulars)
    if (name == plural) return std::string(singular);
  if (name.ends_with('s')) name.remove_suffix(1);
  return std::string(name);
}

std::optional<std::string_view> unit_name(std::string_view key) {
  static const std::unordered_map<std::string_view, std::string_view> index(units_dict().begin(),
                                                                            units_dict().end());
  const auto it = index.find(key);
  if (it == index.end()) return std::nullopt;
  return it->second;
}

bool is_number_char(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'.';
}

bool is_unit_char(char32_t c) {
  return (c < 0x80 && is_ascii_letter(static_cast<char>(c))) || c == U'å' || c == U'$' ||
         c == U'°' || c == U'µ' || c == U'/' || c == U'%' || (c >= 0x374 && c <= 0x3FF) ||
         c == U'\'' || c == U'"';
}

// The ASCII digit of a superscript digit, or 0 for any other character.
char ascii_of_superscript(char32_t c) {
  for (const auto& [superscript, digit] : kSuperscriptDigits)
    if (c == superscript) return digit;
  return 0;
}

// The one character a unit piece may take after its run: in effect a blank or a digit.
bool is_unit_tail(char32_t c) {
  return c == U' ' || c == U'/' || (c >= U'0' && c <= U'9') ||
         (c < 0x80 && is_ascii_letter(static_cast<char>(c))) || ascii_of_superscript(c) != 0;
}

struct Piece {
  std::string text;
  std::size_t begin, end;  // byte offsets in the token text
  bool digits;             // a run of digits and points
};

// The runs of digits and points and the runs of unit characters (with at most one blank or
// digit after them), left to right; every other character is dropped.
std::vector<Piece> pieces_of(std::string_view s) {
  std::vector<Piece> out;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t begin = pos;
    const char32_t c = text::next_code_point(s, pos);
    const bool digits = is_number_char(c);
    if (!digits && !is_unit_char(c)) continue;
    const auto same_run = digits ? is_number_char : is_unit_char;
    std::size_t end = pos;
    for (std::size_t next = end; next < s.size() && same_run(text::next_code_point(s, next));)
      end = next;
    if (!digits && end < s.size()) {
      std::size_t next = end;
      if (is_unit_tail(text::next_code_point(s, next))) end = next;
    }
    out.push_back({std::string(s.substr(begin, end - begin)), begin, end, digits});
    pos = end;
  }
  return out;
}

bool has_case_sensitive_char(std::string_view piece) {
  return piece.find_first_of(kCaseSensitiveChars) != std::string_view::npos;
}

// Superscript digits become ASCII digits; the piece is lower-cased unless its case matters,
// and a piece that spells "us" («USgal», «US ») loses its punctuation and capitals; blanks go.
std::string rewrite_piece(std::string_view piece) {
  std::string s;
  for (std::size_t pos = 0; pos < piece.size();) {
    const std::size_t begin = pos;
    const char32_t c = text::next_code_point(piece, pos);
    if (const char digit = ascii_of_superscript(c)) {
      s += digit;
    } else {
      s.append(piece.substr(begin, pos - begin));
    }
  }
  if (!has_case_sensitive_char(s)) s = text::lower(s);
  std::string copy = text::lower(remove_punc(s));
  if (copy.find("us") != std::string::npos) s = std::move(copy);
  std::erase(s, ' ');
  return s;
}

// Every run of white space becomes one blank, at the ends too.
std::string fold_blanks(std::string_view s) {
  std::string out;
  bool in_space = false;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t begin = pos;
    const char32_t c = text::next_code_point(s, pos);
    if (text::is_space(c)) {
      if (!in_space) out += ' ';
      in_space = true;
    } else {
      out.append(s.substr(begin, pos - begin));
      in_space = false;
    }
  }
  return out;
}

std::string decimal_text(const std::string& number) {
  return text_of(decimal({number}).at(0));
}

// The names of the unit pieces from `first` on, each after one blank (none before a name
// found in the first piece); `singular` makes the last name singular.
std::string unit_names(const std::vector<std::string>& pieces, std::size_t first, bool singular) {
  std::vector<std::pair<std::size_t, std::string_view>> names;
  for (std::size_t i = first; i < pieces.size(); ++i)
    if (const auto name = unit_name(pieces[i])) names.emplace_back(i, *name);
  std::string out;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k].first > 0) out += ' ';
    const bool last = k + 1 == names.size();
    out += singular && last ? singular_unit(names[k].second) : std::string(names[k].second);
  }
  return out;
}

// «10-20km»: two amounts with one hyphen between them and nowhere else.
bool is_range(std::string_view token_text, const std::vector<Piece>& pieces) {
  if (pieces.size() < 2 || !pieces[0].digits || !pieces[1].digits) return false;
  if (std::count(token_text.begin(), token_text.end(), '-') != 1) return false;
  const std::string_view between =
      token_text.substr(pieces[0].end, pieces[1].begin - pieces[0].end);
  return text::strip(between) == "-" && text::try_parse_float(pieces[0].text) &&
         text::try_parse_float(pieces[1].text);
}

Entry read_measure(const std::string& token) {
  std::string token_text = token;
  std::erase(token_text, ',');
  const std::string minus = token_text.find('-') != std::string::npos ? "minus " : "";

  const std::vector<Piece> found = pieces_of(token_text);
  if (found.empty()) return Entry::Text(minus);
  std::vector<std::string> pieces;
  for (const auto& piece : found) pieces.push_back(rewrite_piece(piece.text));

  if (is_range(token_text, found)) {
    return Entry::Text(fold_blanks(decimal_text(pieces[0]) + " to " + decimal_text(pieces[1]) +
                                   unit_names(pieces, 2, false)));
  }
  const std::string amount = minus + decimal_text(pieces[0]);
  const auto value = text::try_parse_float(pieces[0]);
  // No amount to read: the units alone, in the singular whatever the amount.
  if (!value) return Entry::Text(fold_blanks(unit_names(pieces, 0, true)));
  return Entry::Text(fold_blanks(amount + unit_names(pieces, 1, *value == 1.0)));
}

}  // namespace

Entries measure(TokenList tokens) {
  return read_each(tokens, Entry::Failure(), read_measure);
}

}  // namespace verbalist::verbalisers
