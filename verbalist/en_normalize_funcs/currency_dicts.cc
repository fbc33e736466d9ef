// The currency tables and the flat lists drawn from them; the long table of currency codes is
// kept as data in currency_codes.tsv and compiled in. Tested by
// tests/verbalist/pipeline/tables_test.cc.
#include "verbalist/en_normalize_funcs/currency_dicts.h"

#include <algorithm>
#include <iterator>

#include "text/tsv_table.h"
#include "verbalist/en_normalize_funcs/currency_codes_tsv.h"

namespace verbalist {

// Keeps the rows in their given order and, beside them, a hash index from each key to the position
// of its row. Keys and values are views, so the table owns no characters: whatever text the rows
// point at must outlive it, which string literals do. The index holds positions rather than
// pointers, so it stays right in a copy of the table.
CurrencyTable::CurrencyTable(std::vector<Row> rows) {
  rows_.reserve(rows.size());
  // Neither container can end up with more entries than there are incoming rows, so this one
  // reservation each is enough; repeated keys only leave some of it unused.
  index_.reserve(rows.size());
  for (const auto& row : rows) {
    // As in a dictionary built row by row: a repeated key takes the later value and keeps
    // its first place.
    auto [it, inserted] = index_.emplace(row.first, rows_.size());
    // The position was taken from rows_.size() before the push, so it is exactly where the new row
    // lands. Pushing first would make every index entry point one row too far. Both containers
    // grow together here and stay equal in size.
    if (inserted) {
      rows_.push_back(row);
    } else {
      // For a known key the emplace changes nothing and hands back the existing entry, whose
      // second is a position, not a value. With rows (a, 1), (b, 2), (a, 3), the third row finds
      // position 0 and overwrites the 1 there, leaving (a, 3), (b, 2).
      rows_[it->second].second = row.second;
    }
  }
}

// Looks up the position first and then reads the value from the row, so the words live in one
// place and rows() and find() cannot disagree. The result is a view of the text the row was built
// from, not a copy, and an unknown key gives nullopt instead of an error.
std::optional<std::string_view> CurrencyTable::find(std::string_view key) const {
  auto it = index_.find(key);
  if (it == index_.end()) return std::nullopt;
  return rows_[it->second].second;
}

// The table is a local static: it is built on the first call, the language makes that safe when
// several threads arrive at once, and the reference stays valid until static objects are destroyed
// at exit. The accessors below work the same way, which lets them call one another without
// depending on the order in which globals are initialised.
const CurrencyTable& currency_dict() {
  // In UTF-8 only "$" is a single byte; "£" takes two and "€" three. A lookup therefore needs the
  // whole sign as its key, never one char of the text. The row order here is also the order of
  // currency_codes().
  static const CurrencyTable table({
      {"$", "dollars"},  {"¢", "cents"},         {"£", "pounds"},   {"¥", "yens"},
      {"₣", "francs"},   {"₤", "liras"},         {"₧", "pesetas"},  {"€", "euros"},
      {"₹", "rupees"},   {"₩", "wons"},          {"₴", "hryvnias"}, {"₯", "drachmas"},
      {"₮", "tugriks"},  {"₰", "german pennys"}, {"₲", "guaranis"}, {"₱", "pesos"},
      {"₳", "australs"}, {"₵", "cedis"},         {"₭", "kips"},     {"₪", "new sheqels"},
      {"₫", "dong"},
  });
  return table;
}

const CurrencyTable& currency_code_dict() {
  static const CurrencyTable table(text::tsv_pairs<kCurrencyCodesTsv>());
  return table;
}

// These letters serve both as keys of combined_dict() and, together with their words, as entries
// of currency_units(). Each key is one letter long while the currency codes have three or four,
// which is what keeps the two key sets apart when they are merged.
const CurrencyTable& number_abbrev_dict() {
  static const CurrencyTable table({
      {"k", "thousand"},
      {"m", "million"},
      {"b", "billion"},
      {"t", "trillion"},
      {"q", "quadrillion"},
  });
  return table;
}

// Merges the two tables through the same constructor, so its rule for repeated keys applies across
// them as well: if a code ever equalled a magnitude letter, the magnitude word would win but sit
// at the code's place. Calling the other accessors inside the initialiser ensures that both source
// tables exist before they are read.
const CurrencyTable& combined_dict() {
  static const CurrencyTable table([] {
    // A copy is needed here because the magnitudes are appended to it; the shared code table must
    // stay as it is. The magnitudes are only read, so a reference is enough for them.
    std::vector<CurrencyTable::Row> rows = currency_code_dict().rows();
    const auto& magnitudes = number_abbrev_dict().rows();
    rows.insert(rows.end(), magnitudes.begin(), magnitudes.end());
    return rows;
  }());
  return table;
}

const CurrencyTable& magnitude_abbrev_dict() {
  static const CurrencyTable table({{"bn", "billion"}, {"tn", "trillion"}});
  return table;
}

bool is_english_word_code(std::string_view code) {
  // The codes of currency_code_dict, in its order, that the shipped English word list holds,
  // and "all", which that list leaves out with the other commonest words of English.
  static constexpr std::string_view kWordCodes[] = {
      "all", "bam",  "bob", "cad", "che", "cop", "cup", "dop", "gel", "gip",
      "lak", "mad",  "mop", "pen", "rub", "sar", "top", "try", "yer", "zar",
      "imp", "dash", "ara", "bad", "bop", "cyp", "sit", "sur",
  };
  return std::find(std::begin(kWordCodes), std::end(kWordCodes), code) != std::end(kWordCodes);
}

// Takes the keys of the sign table and drops the names, so a bare "dollars" gets into none of the
// flat lists from here. The entries are views of the same literals the table uses, so no text is
// copied.
const std::vector<std::string_view>& currency_codes() {
  static const std::vector<std::string_view> list = [] {
    std::vector<std::string_view> out;
    for (const auto& [sign, name] : currency_dict().rows()) out.push_back(sign);
    return out;
  }();
  return list;
}

// Letter and word alternate, so the 5 rows give 10 entries and the word for the letter at position
// i is at i + 1: "k" is at 0 and "thousand" at 1.
const std::vector<std::string_view>& currency_units() {
  static const std::vector<std::string_view> list = [] {
    std::vector<std::string_view> out;
    for (const auto& [letter, word] : number_abbrev_dict().rows()) {
      out.push_back(letter);
      out.push_back(word);
    }
    return out;
  }();
  return list;
}

// With n rows, the code of row i is at i and its name at n + i: of the 610 entries, "aed" is at 0
// and "united arab emirates dirhams" at 305. Names shared by several codes are not merged;
// "chinese yuans" appears three times, for cny, cnh and rmb.
const std::vector<std::string_view>& country_codes() {
  static const std::vector<std::string_view> list = [] {
    const auto& rows = currency_code_dict().rows();
    std::vector<std::string_view> out;
    out.reserve(2 * rows.size());
    // Two passes are needed to put all codes ahead of all names; pushing both in one loop would
    // interleave them as currency_units() does.
    for (const auto& row : rows) out.push_back(row.first);
    for (const auto& row : rows) out.push_back(row.second);
    return out;
  }();
  return list;
}

// Joins the lists into 21 + 10 + 610 = 641 entries: signs at 0 to 20, magnitudes at 21 to 30,
// codes at 31 to 335 and names from 336 on. Repeats are kept, so the list is a sequence, not a
// set. The first call also builds the three source lists if they are not there yet.
const std::vector<std::string_view>& currencies() {
  static const std::vector<std::string_view> list = [] {
    // Declaring the result as a plain vector copies the sign list, so the inserts below do not
    // grow the list that currency_codes() hands out.
    std::vector<std::string_view> out = currency_codes();
    // The accessor is called twice, for begin and for end, which is valid only because both calls
    // return a reference to the same static vector; returning by value would pair iterators of two
    // different vectors.
    out.insert(out.end(), currency_units().begin(), currency_units().end());
    out.insert(out.end(), country_codes().begin(), country_codes().end());
    return out;
  }();
  return list;
}

}  // namespace verbalist
