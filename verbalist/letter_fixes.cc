// Tested by tests/verbalist/pipeline/letter_fixes_test.cc.
#include "verbalist/letter_fixes.h"

#include <vector>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist {
namespace {

// The name of a piece whose upper-case form is one ASCII letter. Besides the letters
// themselves, the dotless i and the long s map to I and S.
std::optional<std::string_view> single_letter_name(std::string_view piece) {
  // A single byte needs no case mapping, since letter_name takes both cases; a digit or a mark
  // gets nothing here.
  if (piece.size() == 1) return letter_name(piece[0]);
  if (piece.empty() || text::code_point_count(piece) != 1) return std::nullopt;
  // The test is on the upper-case form because a letter of two bytes can map to one ASCII byte:
  // «ſ» gives "S", so «ass». A form still longer than one byte, as of «é», has no name.
  const std::string upper = text::upper(piece);
  if (upper.size() != 1) return std::nullopt;
  return letter_name(upper[0]);
}

bool is_single_character(std::string_view piece) {
  return !piece.empty() && text::code_point_count(piece) == 1;
}

}  // namespace

std::optional<std::string_view> letter_name(char letter) {
  if (is_ascii_lower(letter)) return alphabet_pronunciation_dict[letter - 'a'];
  if (is_ascii_upper(letter)) return alphabet_pronunciation_dict[letter - 'A'];
  return std::nullopt;
}

std::string fix_telephone(std::string_view text) {
  return text::replace_all(text, "sil ", ", ");
}

std::string fix_letters(std::string_view text) {
  std::vector<std::string> pieces = text::split(text, " ");
  for (auto& piece : pieces) {
    if (auto name = single_letter_name(piece)) piece = *name;
  }
  return text::join(pieces, " ");
}

std::string fix_electronic(std::string_view text) {
  const std::vector<std::string> pieces = text::split(text, " ");
  std::vector<std::string> joined;
  joined.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool spelled_com =
        i + 2 < pieces.size() && pieces[i] == "c" && pieces[i + 1] == "o" && pieces[i + 2] == "m";
    // The neighbours are read from the uncut input, and any single character counts, digits too:
    // in «4 c o m» the letters stay single. An empty piece between two blanks ends the group.
    const bool stands_alone = spelled_com && (i == 0 || !is_single_character(pieces[i - 1])) &&
                              (i + 3 == pieces.size() || !is_single_character(pieces[i + 3]));
    if (stands_alone) {
      // The loop's own step passes "c", the added two pass "o" and "m".
      joined.emplace_back("com");
      i += 2;
    } else {
      joined.push_back(pieces[i]);
    }
  }
  // The joining must come first: fix_letters would turn «c o m» into «see o am», but leaves the
  // longer piece "com" alone.
  return fix_letters(text::join(joined, " "));
}

std::string fix_plural_alphabets(std::string_view text, bool prev_word_eos) {
  if (text.size() == 3 && is_ascii_letter(text[0]) && text.substr(1) == "'s") {
    return std::string(*letter_name(text[0])) + "s";
  }
  // Lower-case pairs such as «is» and «us» are words and stay.
  if (!prev_word_eos && text.size() == 2 && is_ascii_upper(text[0]) && text[1] == 's') {
    return std::string(*letter_name(text[0])) + "s";
  }
  return std::string(text);
}

}  // namespace verbalist
