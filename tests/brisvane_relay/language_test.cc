// Destination languages named by ISO 639 codes or English names.
#include <gtest/gtest.h>

#include "brisvane_relay/languages/language.h"
#include "brisvane_relay/services/errors.h"

namespace brisvane_relay::languages {
namespace {

struct LanguageCase {
  const char* input;
  const char* alpha3;
};

TEST(ResolveLanguage, FindsCodesAndEnglishNames) {
  const LanguageCase cases[] = {
      {"de", "deu"},
      {"deu", "deu"},
      {"ger", "deu"},
      {"DE", "deu"},  // 639-1, -2/T, -2/B
      {"zh", "zho"},
      {"zh-CN", "zho"},
      {"nb", "nob"},
      {"no", "nor"},
      {"he", "heb"},
      {"fil", "fil"},  // 639-3 only
      {"German", "deu"},
      {" german\t", "deu"},
      {"Norwegian Bokmål", "nob"},
      {"Castilian", "spa"},  // the second name of "Spanish; Castilian"
      {"Malay", "msa"},
      {"Malay (macrolanguage)", "msa"},  // the parenthesis is dropped
      {"Greek", "ell"},
      {"modern greek", "ell"},  // the head of "Greek, Modern (1453-)"
      {"auto", "auto"},
      {"jw", "jav"},  // a service's own code
  };
  for (const auto& c : cases) EXPECT_EQ(resolve_language(c.input).alpha3, c.alpha3) << c.input;
  EXPECT_EQ(resolve_language("German").alpha2, "de");
  EXPECT_EQ(resolve_language("Filipino").alpha2, "");
}

// Chinese in its traditional characters is no language of its own in ISO 639: it is Chinese
// with the tag the services know it by, while Chinese and its simplified form carry none.
TEST(ResolveLanguage, TellsTraditionalChineseFromChinese) {
  for (const char* input : {"zh-TW", " ZH-tw", "Chinese (Traditional)", "chinese(traditional)"}) {
    const Language language = resolve_language(input);
    EXPECT_EQ(language.alpha3, "zho") << input;
    EXPECT_EQ(language.tag, "zh-TW") << input;
    EXPECT_EQ(language.name, "Chinese (Traditional)") << input;
  }
  for (const char* input : {"zh", "zh-CN", "Chinese", "Chinese (Simplified)"}) {
    EXPECT_EQ(resolve_language(input).tag, "") << input;
  }
}

TEST(ResolveLanguage, RejectsWhatNamesNoLanguage) {
  for (const char* input :
       {"", "  ", "Elvish", "zh-Hant", "pt-BR", "en-US", "xx", "Deutsch", "iw"}) {
    EXPECT_THROW(resolve_language(input), services::UnknownLanguage) << input;
  }
}

}  // namespace
}  // namespace brisvane_relay::languages
