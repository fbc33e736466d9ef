// The currency tables: currency signs, currency codes and magnitude letters, each mapped to its
// spoken words, in a fixed order (the tokenizer's flat lists are drawn from them in that
// order). Built once, never changed.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace verbalist {

// An ordered table of string keys and values with exact, case-sensitive lookup.
class CurrencyTable {
 public:
  using Row = std::pair<std::string_view, std::string_view>;

  explicit CurrencyTable(std::vector<Row> rows);

  const std::vector<Row>& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }
  bool contains(std::string_view key) const { return index_.count(key) != 0; }
  // The value of `key`, or nothing when it is no key of the table.
  std::optional<std::string_view> find(std::string_view key) const;

 private:
  std::vector<Row> rows_;
  std::unordered_map<std::string_view, std::size_t> index_;
};

// The 21 currency signs and their names ("$" -> "dollars", "₫" -> "dong").
const CurrencyTable& currency_dict();
// The 305 lower-case currency codes and their plural names ("usd" -> "u s dollars").
const CurrencyTable& currency_code_dict();
// The 5 magnitude letters ("k" -> "thousand" ... "q" -> "quadrillion").
const CurrencyTable& number_abbrev_dict();
// currency_code_dict's rows followed by number_abbrev_dict's (310 rows; no key is shared).
const CurrencyTable& combined_dict();
// The magnitudes written with two letters after an amount («£2bn», «$3tn»).
const CurrencyTable& magnitude_abbrev_dict();

// Whether a currency code is also an English word («cup», «all», «top»). Written in small
// letters such a code is the word; only in capitals does it name the currency.
bool is_english_word_code(std::string_view code);

// The tokenizer's flat lists, drawn from the tables in table order.
const std::vector<std::string_view>& currency_codes();  // the 21 signs
const std::vector<std::string_view>& currency_units();  // k, thousand, m, million, ...
const std::vector<std::string_view>& country_codes();   // the 305 codes, then their 305 names
const std::vector<std::string_view>& currencies();      // the three lists above, in that order

}  // namespace verbalist
