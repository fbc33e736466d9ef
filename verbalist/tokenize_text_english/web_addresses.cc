// Tested by tests/verbalist/rewrites/web_addresses_test.cc.
#include "verbalist/tokenize_text_english/web_addresses.h"

#include "text/regex/regex.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokens/addresses.h"

namespace verbalist {
namespace {

// The stand-ins are Yi syllables: letters to every rewrite, and in no table of the chain.
constexpr char32_t kFirstStandIn = 0xA000;
constexpr char32_t kLastStandIn = 0xA48C;

std::string stand_in(std::size_t index) {
  std::string s;
  text::append_utf8(s, kFirstStandIn + static_cast<char32_t>(index));
  return s;
}

bool holds_stand_in_letter(std::string_view line) {
  for (std::size_t pos = 0; pos < line.size();) {
    const char32_t c = text::next_code_point(line, pos);
    if (c >= kFirstStandIn && c <= kLastStandIn) return true;
  }
  return false;
}

// Where the text of a link «[text](address)» ends once the chain has taken its parenthesis
// away («[text]address», «text]address» when the text has blanks), or npos when the piece is
// no such link.
std::size_t link_text_end(std::string_view piece) {
  const std::size_t text_end = piece.find(']') + 1;
  if (text_end == 0 || text_end >= piece.size()) return std::string_view::npos;
  const auto address = address_pattern().search(piece.substr(text_end));
  return address && address->start() == 0 ? text_end : std::string_view::npos;
}

}  // namespace

AddressesSetAside::AddressesSetAside(std::string_view line) : line_(line) {
  // A line that already holds such a letter is rewritten as it stands: a stand-in could not
  // be told from the letter.
  if (!may_hold_address(line) || holds_stand_in_letter(line)) return;
  constexpr std::size_t kMaxAddresses = kLastStandIn - kFirstStandIn + 1;
  line_ = address_pattern().sub(line, [this](const text::Match& m) {
    if (addresses_.size() == kMaxAddresses) return std::string(m.group());
    addresses_.emplace_back(m.group());
    return stand_in(addresses_.size() - 1);
  });
}

std::string AddressesSetAside::put_back(std::string_view rewritten) const {
  std::string s(rewritten);
  for (std::size_t i = 0; i < addresses_.size(); ++i) {
    s = text::replace_all(s, stand_in(i), addresses_[i]);
  }
  return s;
}

bool holds_address(std::string_view piece) {
  return may_hold_address(piece) &&
         (address_pattern().search(piece).has_value() || link_text_end(piece) != piece.npos);
}

std::vector<std::string> cut_angle_brackets(std::string_view piece) {
  // The piece was searched for its address already; only one opening a bracket is searched
  // again.
  if (piece.starts_with('<')) {
    const auto address = address_pattern().search(piece);
    if (address && address->start() == 1 && piece.substr(address->end()).starts_with('>'))
      return {"<", std::string(address->group()), std::string(piece.substr(address->end()))};
  }
  // The text of a link and its address are read apart.
  if (const std::size_t text_end = link_text_end(piece); text_end != piece.npos)
    return {std::string(piece.substr(0, text_end)), std::string(piece.substr(text_end))};
  return {std::string(piece)};
}

}  // namespace verbalist
