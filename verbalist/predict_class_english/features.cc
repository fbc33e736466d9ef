// Feature rows of the class model: the code points of a token's first characters, framed by
// those of its neighbours. Tested by features_test.cc.
#include <algorithm>
#include <string>

#include "text/unicode/utf8.h"
#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist {
namespace {

constexpr int kMaxNumFeatures = 25;    // characters of a token that are looked at
constexpr float kSpaceLetter = 0;      // a position past the token's end
constexpr float kBoundaryLetter = -1;  // stands before each block and once at the end
constexpr int kPadSize = 1;            // neighbours taken on each side

using CharacterRow = std::array<float, kMaxNumFeatures>;
static_assert(kFeatureCount == (2 * kPadSize + 1) * (kMaxNumFeatures + 1) + 1);

// Counted in code points, so a character outside the BMP is one position with one value.
CharacterRow character_row(const std::string& token) {
  CharacterRow row;
  row.fill(kSpaceLetter);
  const std::u32string code_points = text::decode_utf8(token);
  const std::size_t n = std::min<std::size_t>(code_points.size(), kMaxNumFeatures);
  for (std::size_t k = 0; k < n; ++k) row[k] = static_cast<float>(code_points[k]);
  return row;
}

}  // namespace

std::vector<FeatureRow> context_window_transform(const TokenList& word_list) {
  CharacterRow pad_row;
  pad_row.fill(kSpaceLetter);
  std::vector<CharacterRow> padded(kPadSize, pad_row);
  for (const std::string& token : word_list) padded.push_back(character_row(token));
  padded.insert(padded.end(), kPadSize, pad_row);

  std::vector<FeatureRow> rows(word_list.size());
  for (std::size_t i = 0; i < word_list.size(); ++i) {
    auto out = rows[i].begin();
    for (std::size_t j = i; j <= i + 2 * kPadSize; ++j) {
      *out++ = kBoundaryLetter;
      out = std::copy(padded[j].begin(), padded[j].end(), out);
    }
    *out = kBoundaryLetter;
  }
  return rows;
}

}  // namespace verbalist
