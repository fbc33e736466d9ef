// The tokenizer's whole-line text rewrites, applied in a fixed order before the line is cut
// into tokens (see tokenize.cc for the chain). Each takes one line and returns it rewritten.
#pragma once

#include <string>
#include <string_view>

namespace verbalist {

std::string replace_colons(std::string_view line);
std::string fix_slashes(std::string_view line);
std::string fix_x(std::string_view line);
std::string fix_products(std::string_view line);
std::string fix_quotations(std::string_view line);
std::string fix_AM_PM(std::string_view line);
std::string fix_foreign_chars(std::string_view line);
std::string replace_special_chars(std::string_view line);
std::string replace_brackets(std::string_view line);
std::string fix_dash_and_tilde_btwn_two_nums(std::string_view line);
std::string delete_citations(std::string_view line);
std::string fix_2_d_3_d(std::string_view line);
std::string fix_k_thousand(std::string_view line);
std::string fix_hashtag(std::string_view line);
std::string remove_repeated_symbols_and_spaces(std::string_view line);
std::string fix_comma_and_another_punc(std::string_view line);
std::string fix_comma_and_letters(std::string_view line);

}  // namespace verbalist
