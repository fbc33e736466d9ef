// str.lower() / str.upper(): ICU's full case mappings in the root locale, which include the
// unconditional SpecialCasing rules and the Final_Sigma context and nothing language-specific,
// as Python does. Tested by tests/text/unicode/case_mapping_test.cc.
#include <unicode/ucasemap.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

#include "text/errors.h"
#include "text/unicode/pystr.h"

namespace text {
namespace {

struct CaseMapCloser {
  void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

const UCaseMap* root_case_map() {
  static const std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, CaseMapCloser> opened(
        ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
    if (U_FAILURE(status)) throw std::runtime_error("cannot open the Unicode case mapping");
    return opened;
  }();
  return map.get();
}

using Mapper = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string map_case(std::string_view s, Mapper mapper) {
  if (s.size() > INT32_MAX / 3) throw ValueError("text too long for case mapping");
  const auto length = static_cast<int32_t>(s.size());
  // One character grows to at most three times its UTF-8 length ("ΐ" -> "Ϊ́"), so one
  // pass nearly always suffices; the second one covers anything else.
  std::string out(s.size() * 3 + 16, '\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t written = mapper(root_case_map(), out.data(), static_cast<int32_t>(out.size()), s.data(),
                           length, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<std::size_t>(written), '\0');
    status = U_ZERO_ERROR;
    written = mapper(root_case_map(), out.data(), static_cast<int32_t>(out.size()), s.data(),
                     length, &status);
  }
  if (U_FAILURE(status))
    throw ValueError("case mapping failed: " + std::string(u_errorName(status)));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

}  // namespace

std::string lower(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return map_case(s, ucasemap_utf8ToLower);
  }
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

std::string upper(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return map_case(s, ucasemap_utf8ToUpper);
  }
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
  return out;
}

}  // namespace text
