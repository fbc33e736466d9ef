// The form in which a language name or code is looked up: the same for the table built from the
// ISO 639 data and for what a caller passes, so "Modern Greek (1453-)", "modern greek" and
// "ModernGreek" all meet at one key.
#pragma once

#include <string>
#include <string_view>

namespace brisvane_relay::languages {

// Lower-cases `name` and deletes every white-space character, keeping any parenthesis:
// "Chinese (Traditional)" -> "chinese(traditional)".
std::string spelling_key(std::string_view name);

// The spelling key without the span from its first "(" to its last ")":
// "Malay (macrolanguage)" -> "malay", " Zh-CN " -> "zh-cn".
std::string language_key(std::string_view name);

}  // namespace brisvane_relay::languages
