// Exercised through program_test.cc; only Windows converts anything.
#include "wordsplit/output_encoding.h"

#include "text/errors.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

#include "text/unicode/utf8.h"
#endif

namespace wordsplit {

#ifndef _WIN32

// The bytes pass through unchanged and are not checked here.
std::string to_output_encoding(std::string_view utf8) {
  return std::string(utf8);
}

#else

// Character by character, so that the error names the first one the code page lacks.
std::string to_output_encoding(std::string_view utf8) {
  const std::u32string chars = text::decode_utf8(utf8);
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    std::wstring one;
    const char32_t c = chars[i];
    // wchar_t has 16 bits on Windows, so a character from U+10000 up needs a surrogate pair:
    // U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
    if (c < 0x10000) {
      one += static_cast<wchar_t>(c);
    } else {
      one += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      one += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    char buffer[16];
    BOOL lost = FALSE;
    // Without WC_NO_BEST_FIT_CHARS a missing character could silently become a similar one; with
    // it, the default character is used and `lost` is set.
    const int n =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, one.data(), static_cast<int>(one.size()),
                            buffer, sizeof buffer, nullptr, &lost);
    if (n <= 0 || lost) {
      char code[16];
      std::snprintf(code, sizeof code, c < 0x10000 ? "\\u%04x" : "\\U%08x",
                    static_cast<unsigned>(c));
      // The position counts code points, not UTF-8 bytes.
      throw text::ValueError("'mbcs' codec can't encode character '" + std::string(code) +
                             "' in position " + std::to_string(i) + ": invalid character");
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

#endif

}  // namespace wordsplit
