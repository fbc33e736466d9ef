// JSON in and out of the services: replies parsed with nlohmann::json, request bodies written
// the way the services' own web clients write them, and reply-reading failures turned into the
// error kinds a diagnostic names.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "text/errors.h"

namespace brisvane_relay::http {

// The parsed `body`. Throws JSONDecodeError when it is not JSON (an HTML page, for instance) or
// holds a number beyond any double or arrays and objects nested more than 256 deep; its message
// gives the place, never the reply's text.
nlohmann::json parse_json_reply(const std::string& body);

// `value` as compact JSON with ", " and ": " between items and every character outside ASCII
// written as a \u escape: {"id": 1, "params": {"texts": ["caf\u00e9"]}}. Members keep their
// insertion order.
std::string json_with_spaced_separators(const nlohmann::ordered_json& value);

// A whole number of a reply ("id": 52340001, "code": 200, also 200.0) as a long long. Throws
// TypeError for any other value, a number beyond the range of long long included: converting
// one would be undefined.
long long reply_integer(const nlohmann::json& value);

// Runs `read`, which picks values out of a parsed reply, and reports a missing member as
// KeyError, a missing element as IndexError and a value of another type as TypeError, each
// saying what is wrong in its own words: the library's text is no help to whoever reads the
// diagnostic. The translator adds the service and the address (see translator.h).
template <typename Read>
auto read_reply(Read&& read) {
  try {
    return std::forward<Read>(read)();
  } catch (const nlohmann::json::out_of_range& e) {
    if (e.id == 401) throw text::IndexError("an element is missing");
    throw text::KeyError("a member is missing");
  } catch (const nlohmann::json::type_error&) {
    throw text::TypeError("a value is of another type");
  }
}

}  // namespace brisvane_relay::http
