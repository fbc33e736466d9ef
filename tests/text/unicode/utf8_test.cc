// UTF-8 checks against the cases Python's strict codec refuses, and the code-point walk.
#include "text/unicode/utf8.h"

#include <gtest/gtest.h>

#include "text/errors.h"

namespace {

struct BadUtf8 {
  std::string_view bytes;
  std::string_view message;  // Python's, from bytes.decode()
};

// The position in a message covers the bytes accepted before the sequence broke. After 0xe2, 0x82
// is a legal continuation, so the range is 0-1; after 0xe0, 0x80 is already illegal, so only the
// lead byte is named.
constexpr BadUtf8 kBadUtf8[] = {
    {"ab\xff", "'utf-8' codec can't decode byte 0xff in position 2: invalid start byte"},
    {"\xc0\x80", "'utf-8' codec can't decode byte 0xc0 in position 0: invalid start byte"},
    {"\xe0\x80\xaf",  // overlong "/"
     "'utf-8' codec can't decode byte 0xe0 in position 0: invalid continuation byte"},
    {"\xed\xa0\x80",  // surrogate U+D800
     "'utf-8' codec can't decode byte 0xed in position 0: invalid continuation byte"},
    {"\xf4\x90\x80\x80",  // U+110000
     "'utf-8' codec can't decode byte 0xf4 in position 0: invalid continuation byte"},
    {"\xf5\x80\x80\x80", "'utf-8' codec can't decode byte 0xf5 in position 0: invalid start byte"},
    {"\xe2\x82x", "'utf-8' codec can't decode bytes in position 0-1: invalid continuation byte"},
    {"a\xf0\x9f\x98", "'utf-8' codec can't decode bytes in position 1-3: unexpected end of data"},
    {"\x80", "'utf-8' codec can't decode byte 0x80 in position 0: invalid start byte"},
};

TEST(Utf8, RefusesWhatPythonRefusesNamingTheOffset) {
  for (const auto& c : kBadUtf8) {
    EXPECT_FALSE(text::is_valid_utf8(c.bytes)) << c.message;
    try {
      text::decode_utf8(c.bytes);
      // Reached only when decoding returns normally, so a missing exception is reported and the
      // loop goes on to the next case.
      ADD_FAILURE() << "decoded: " << c.message;
    } catch (const text::ValueError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(Utf8, RoundTripsTheEdgesOfEachLength) {
  // The values pair the last point of one encoded length with the first of the next, such as 0x7F
  // with 0x80, and 0xD7FF and 0xE000 enclose the surrogates. The list form keeps the leading zero,
  // which would end a plain literal.
  const std::u32string points = {0x0,    0x7F,   0x80,   0x7FF,   0x800,   0xD7FF,
                                 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
  const std::string bytes = text::encode_utf8(points);
  EXPECT_TRUE(text::is_valid_utf8(bytes));
  EXPECT_EQ(text::decode_utf8(bytes), points);
  // Twelve points take 33 bytes here, so a count of bytes would fail.
  EXPECT_EQ(text::code_point_count(bytes), points.size());
  EXPECT_EQ(text::encode_utf8(U"a\u00e9\u20ac\U0001F600"), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
}

TEST(Utf8, WalksCodePointsAndStepsOverBadBytes) {
  // The emoji fills offsets 1 to 4, the cut sequence 5 and 6, and "x" sits at 7. Each call moves
  // pos on for the next, so the order of the checks matters.
  const std::string_view s = "a\xf0\x9f\x98\x80\xe2\x82x";
  std::size_t pos = 0;
  EXPECT_EQ(text::next_code_point(s, pos), U'a');
  EXPECT_EQ(text::next_code_point(s, pos), U'\U0001F600');
  EXPECT_EQ(pos, 5u);
  EXPECT_EQ(text::next_code_point(s, pos), U'\uFFFD');  // the truncated "\xe2\x82"
  EXPECT_EQ(pos, 7u);
  EXPECT_EQ(text::next_code_point(s, pos), U'x');
  EXPECT_EQ(pos, s.size());
  // The end gives the same value as bad bytes, so a loop has to compare pos with the size to know
  // when to stop.
  EXPECT_EQ(text::next_code_point(s, pos), U'\uFFFD');  // at the end: no read, no move
  EXPECT_EQ(pos, s.size());
}

}  // namespace
