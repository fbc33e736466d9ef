// A number followed by a unit symbol of a table becomes the number and the unit's spoken name.
// A hand matcher stands in for one long alternation: at each spot it reads a number
// ("-?\d+\.*\d*", greedy), the blanks after it, then tries the table's unit forms in table
// order; the first form that is not followed by a word character wins, not the longest. No
// unit form starts with a digit, a full stop or a blank, so giving back part of the number or
// the blanks could never let a form match: the greedy reading is the only one to try.
// Tested by tests/verbalist/rewrites/unit_rewrite_test.cc.
#include "verbalist/tokenize_text_english/unit_rewrite.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/currency_dicts.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist {
namespace {

struct UnitForm {
  std::string text;       // the unit as it must be written
  std::string_view name;  // its spoken name, owned by the table
  bool also_a_word = false;
};

// Unit symbols that are also common English words. After a number such a symbol is read as a
// unit only when it ends the phrase: «a 12 in. pipe» and «it is 12 in» are inches, but in
// «moved in 1990 in London», «2 in 3» and «turned 30 in '05» a word or number follows, so
// "in" stays a word.
bool is_also_a_word(std::string_view key) {
  return key == "in";
}

// A unit of one letter followed by a full stop and a letter is the first initial of a dotted
// abbreviation: «740 B.C.» is no billion, «30 m.p.h.» no meters.
bool starts_dotted_abbreviation(const UnitForm& form, std::string_view s, std::size_t end) {
  return text::code_point_count(form.text) == 1 && end + 1 < s.size() && s[end] == '.' &&
         is_ascii_letter(s[end + 1]);
}

// The marks that may open what follows a word: quotes, apostrophes and opening brackets
// («30 in '05», «30 in "the final"», «in (2019)»).
bool opens_a_phrase(char32_t c) {
  return std::u32string_view(U"'\"`([{\u2018\u2019\u201C").find(c) != std::u32string_view::npos;
}

// Whether a word character follows byte `after` of `s`, past any white space and opening
// marks.
bool word_follows(std::string_view s, std::size_t after) {
  while (after < s.size()) {
    const char32_t c = text::next_code_point(s, after);
    if (!text::is_space(c) && !opens_a_phrase(c)) return text::is_word(c);
  }
  return false;
}

// The unit forms of one table in match order, indexed by their first byte.
class UnitMatcher {
 public:
  UnitMatcher(const UnitTable& table, bool case_sensitive) {
    for (const auto& [key, name] : table) {
      const bool word = is_also_a_word(key);
      if (case_sensitive) {
        add(std::string(key), name, word);
      } else {
        // Only the all-small and all-capital forms are read; a key in mixed case is not
        // itself a form («mpgU.S» gives «mpgu.s» and «MPGU.S»).
        add(text::lower(key), name, word);
        add(text::upper(key), name, word);
      }
    }
  }

  // The first form, in table order, written at byte `at` of `s` and not followed by a word
  // character.
  const UnitForm* find(std::string_view s, std::size_t at) const {
    for (const std::size_t i : by_first_byte_[static_cast<unsigned char>(s[at])]) {
      const UnitForm& form = forms_[i];
      if (s.compare(at, form.text.size(), form.text) != 0) continue;
      const std::size_t end = at + form.text.size();
      std::size_t after = end;
      if (after < s.size() && text::is_word(text::next_code_point(s, after))) continue;
      if (form.also_a_word && s.compare(end, 1, ".") != 0 && word_follows(s, end)) continue;
      if (starts_dotted_abbreviation(form, s, end)) continue;
      return &form;
    }
    return nullptr;
  }

 private:
  void add(std::string form, std::string_view name, bool also_a_word) {
    if (form.empty()) return;
    by_first_byte_[static_cast<unsigned char>(form[0])].push_back(forms_.size());
    forms_.push_back({std::move(form), name, also_a_word});
  }

  std::vector<UnitForm> forms_;
  std::array<std::vector<std::size_t>, 256> by_first_byte_;
};

// The matchers of the three shared tables are built once; any other table is read afresh.
const UnitMatcher* shared_matcher(const UnitTable& dic, bool case_sensitive) {
  if (&dic == &units_dict_special() && !case_sensitive) {
    static const UnitMatcher kSpecial(units_dict_special(), false);
    return &kSpecial;
  }
  if (&dic == &units_dict_case_sensitive() && case_sensitive) {
    static const UnitMatcher kCaseSensitive(units_dict_case_sensitive(), true);
    return &kCaseSensitive;
  }
  if (&dic == &units_dict() && !case_sensitive) {
    static const UnitMatcher kGeneral(units_dict(), false);
    return &kGeneral;
  }
  return nullptr;
}

// Moves `pos` past a run of decimal digits (any script).
void skip_digits(std::string_view s, std::size_t& pos) {
  while (pos < s.size()) {
    if (is_ascii_digit(s[pos])) {
      ++pos;
      continue;
    }
    if (static_cast<unsigned char>(s[pos]) < 0x80) return;
    std::size_t next = pos;
    if (!text::is_decimal(text::next_code_point(s, next))) return;
    pos = next;
  }
}

bool has_decimal_digit(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    if (is_ascii_digit(s[pos])) return true;
    if (static_cast<unsigned char>(s[pos]) < 0x80) {
      ++pos;
    } else if (text::is_decimal(text::next_code_point(s, pos))) {
      return true;
    }
  }
  return false;
}

// Whether a currency sign stands just before byte `at` of `s`, blanks between them allowed.
bool follows_currency_sign(std::string_view s, std::size_t at) {
  std::string_view before = s.substr(0, at);
  while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
  for (const std::string_view sign : currency_codes()) {
    if (before.ends_with(sign)) return true;
  }
  return false;
}

// After an amount of money a magnitude letter is no unit: «$5m» is five million dollars, not
// five meters.
bool is_magnitude_of_amount(std::string_view s, std::size_t number_start, const UnitForm& unit) {
  return number_abbrev_dict().contains(text::lower(unit.text)) &&
         follows_currency_sign(s, number_start);
}

std::string rewrite_units(std::string_view s, const UnitMatcher& units) {
  std::string out;
  std::size_t copied = 0;  // s[0, copied) is in `out` already
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t number_end = pos + (s[pos] == '-' ? 1 : 0);
    const std::size_t digits_start = number_end;
    skip_digits(s, number_end);
    if (number_end > digits_start) {
      // A number starting further inside this digit run would end where this one ends and
      // meet the same text after it, so on a miss the scan goes on behind the run.
      const std::size_t first_run_end = number_end;
      while (number_end < s.size() && s[number_end] == '.') ++number_end;
      skip_digits(s, number_end);
      std::size_t unit_start = number_end;
      while (unit_start < s.size() && s[unit_start] == ' ') ++unit_start;
      if (unit_start < s.size()) {
        if (const UnitForm* unit = units.find(s, unit_start)) {
          if (is_magnitude_of_amount(s, pos, *unit)) {
            pos = unit_start + unit->text.size();  // the amount stays as written
            continue;
          }
          out.append(s.substr(copied, number_end - copied));
          out += ' ';
          out.append(unit->name);
          pos = copied = unit_start + unit->text.size();
          continue;
        }
      }
      pos = first_run_end;
      continue;
    }
    text::next_code_point(s, pos);
  }
  out.append(s.substr(copied));
  return out;
}

}  // namespace

std::string _normalize_with_dictionary(std::string_view text, const UnitTable& dic,
                                       bool case_sensitive) {
  if (!has_decimal_digit(text)) return std::string(text);
  if (const UnitMatcher* shared = shared_matcher(dic, case_sensitive)) {
    return rewrite_units(text, *shared);
  }
  return rewrite_units(text, UnitMatcher(dic, case_sensitive));
}

}  // namespace verbalist
