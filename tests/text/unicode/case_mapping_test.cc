// lower()/upper() on the cases the programs depend on; every code point and generated texts
// are compared with Python in char_class_test.cc and pystr_test.cc.
#include <gtest/gtest.h>

#include "text/unicode/pystr.h"

namespace {

struct CaseCase {
  std::string_view text, lower;
};

constexpr CaseCase kLower[] = {
    {"İ", "i\u0307"},        // SpecialCasing: one character becomes two
    {"\u212a", "k"},         // KELVIN SIGN
    {"µ\u039c", "µ\u03bc"},  // the micro sign stays, capital Mu becomes mu
    {"ΟΔΟΣ", "οδος"},        // word-final sigma
    {"#ΟΔΟΣ", "#οδος"},
    {"Α Σ", "α σ"},  // no cased letter before it within the word
    {"Σ", "σ"},
    {"ΑΣ'", "ας'"},    // case-ignorable characters after it don't count as letters
    {"ΑΣ'Α", "ασ'α"},  // ... and a letter beyond them makes it medial
    {"Α'Σ", "α'ς"},    // ... nor before it
    {"ΑΣ.Α", "ασ.α"},  // "." is case-ignorable too
    {"ΑΣ1", "ας1"},
    {"ABC é", "abc é"},
    {"I", "i"},  // no Turkish rules in the root locale
};

TEST(Lower, MapsFullyWithFinalSigma) {
  for (const auto& c : kLower) EXPECT_EQ(text::lower(c.text), c.lower) << c.text;
}

TEST(Upper, MapsFully) {
  EXPECT_EQ(text::upper("µ"), "\u039c");
  EXPECT_EQ(text::upper("å°c"), "Å°C");
  EXPECT_EQ(text::upper("ı"), "I");
  EXPECT_EQ(text::upper("ſ"), "S");
  EXPECT_EQ(text::upper("straße ﬃ"), "STRASSE FFI");
  EXPECT_EQ(text::upper("\u0390"), "\u0399\u0308\u0301");  // grows to three
  EXPECT_EQ(text::upper("i"), "I");
}

}  // namespace
