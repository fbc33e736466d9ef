// Parsing replies, checking their numbers, and writing request bodies in the spaced JSON layout.
#include "brisvane_relay/http/json_reply.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "brisvane_relay/http/http_errors.h"

namespace brisvane_relay::http {

namespace {

// The parser's message without the text it last read: a diagnostic must not quote the reply.
// "[json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing
// value - invalid literal; last read: '<'" -> "parse error at line 1, column 1: syntax error
// while parsing value - invalid literal (byte 1 of the reply)".
std::string without_reply_text(const nlohmann::json::parse_error& e) {
  std::string_view message = e.what();
  if (const auto id_end = message.find("] "); id_end != std::string_view::npos) {
    message.remove_prefix(id_end + 2);
  }
  message = message.substr(0, message.find("; last read:"));
  return std::string(message) + " (byte " + std::to_string(e.byte) + " of the reply)";
}

// The services nest a handful of levels; a reply of millions of "[" would otherwise cost
// about 80 bytes of parsed values for each byte.
constexpr std::size_t kMaxNesting = 256;

// Throws JSONDecodeError at the first array or object nested deeper than kMaxNesting, before
// any value is built. Brackets inside strings do not count.
void check_nesting(std::string_view body) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) {
        throw JSONDecodeError("nesting deeper than " + std::to_string(kMaxNesting) +
                              " levels (byte " + std::to_string(i + 1) + " of the reply)");
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
}

}  // namespace

nlohmann::json parse_json_reply(const std::string& body) {
  check_nesting(body);
  try {
    return nlohmann::json::parse(body);
  } catch (const nlohmann::json::parse_error& e) {
    throw JSONDecodeError(without_reply_text(e));
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double ("1e400"); the message would quote it.
    throw JSONDecodeError("the reply holds a value that cannot be read (error " +
                          std::to_string(e.id) + ")");
  }
}

long long reply_integer(const nlohmann::json& value) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  if (value.is_number_unsigned()) {
    if (value.get<unsigned long long>() <= static_cast<unsigned long long>(kMax)) {
      return value.get<long long>();
    }
  } else if (value.is_number_integer()) {
    return value.get<long long>();
  } else if (value.is_number_float()) {
    // 2^63 is exact as a double; every integral double in [-2^63, 2^63) converts.
    constexpr double kLimit = 9223372036854775808.0;
    const double d = value.get<double>();
    if (std::trunc(d) == d && d >= -kLimit && d < kLimit) return static_cast<long long>(d);
  }
  // The kind of value only: a diagnostic never quotes the reply.
  throw text::TypeError(
      std::string("expected an integer, not ") +
      (value.is_number() ? "a number out of range or with a fraction" : value.type_name()));
}

std::string json_with_spaced_separators(const nlohmann::ordered_json& value) {
  constexpr bool kEnsureAscii = true;
  if (value.is_object()) {
    std::string out = "{";
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it != value.begin()) out += ", ";
      out += nlohmann::ordered_json(it.key()).dump(-1, ' ', kEnsureAscii);
      out += ": ";
      out += json_with_spaced_separators(it.value());
    }
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ", ";
      out += json_with_spaced_separators(value[i]);
    }
    return out + "]";
  }
  return value.dump(-1, ' ', kEnsureAscii);
}

}  // namespace brisvane_relay::http
