#include "sources/charsets/detect_code_page.h"

#include "base/unicode.h"
#include "platform/code_page.h"
#include "sources/charsets/letter_pair_weights.h"
#include "sources/charsets/single_byte_tables.h"

namespace folivo {
namespace {

constexpr int kCyrillicCandidates[] = {1251, 20866, 866, 28595};
constexpr int kScoreOfChance = 4;
constexpr size_t kMinSampleSize = 3;
constexpr SourceOffset kFarthestFirstLetter = 256 << 10;

int RussianScore(ByteView sample, int codePage) {
  const SingleByteTable& table = SingleByteTableOf(codePage);
  int score = 0;
  int previous = 0;
  for (const uint8_t byte : sample.first(std::min(sample.size(), kDetectionSampleSize))) {
    const int letter = RussianLetterClass(table[byte]);
    score += kLetterPairWeights[previous][letter];
    previous = letter;
  }
  return score;
}

// As UTF-8 or by the letter pairs of Russian.
std::optional<int> DetectByLetters(ByteView sample) {
  if (LooksLikeUtf8(sample)) return kCodePageUtf8;
  std::optional<int> best;
  int bestScore = kScoreOfChance;
  for (const int codePage : kCyrillicCandidates) {
    if (const int score = RussianScore(sample, codePage); score > bestScore) {
      best = codePage;
      bestScore = score;
    }
  }
  return best;
}

constexpr bool IsBeyondAscii(uint8_t byte) { return byte > INT8_MAX; }

// Where the first byte beyond ASCII stands, if it comes soon enough to be looked for.
std::optional<SourceOffset> FirstByteBeyondAscii(TextDecoder& decoder) {
  const SourceOffset end = std::min(decoder.size, kFarthestFirstLetter);
  for (SourceOffset start = 0; start < end; start += TextDecoder::kPageSize) {
    const ByteView page = decoder.PageFrom(start);
    const auto first = std::ranges::find_if(page, IsBeyondAscii);
    if (first != page.end()) return start + static_cast<SourceOffset>(first - page.begin());
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> DetectByteOrderMark(ByteView sample) {
  const std::string_view head = AsChars(sample);
  if (head.starts_with("\xEF\xBB\xBF")) return kCodePageUtf8;
  if (head.starts_with("\xFF\xFE")) return kCodePageUtf16Le;
  if (head.starts_with("\xFE\xFF")) return kCodePageUtf16Be;
  return std::nullopt;
}

bool LooksLikeUtf8(ByteView sample) {
  bool beyondAscii = false;
  for (std::string_view rest = AsChars(sample); !rest.empty();) {
    const Utf8Sequence sequence = DecodeUtf8Sequence(rest);
    if (sequence.status == Utf8Sequence::Status::Bad) return false;
    beyondAscii |= sequence.status == Utf8Sequence::Status::Valid && sequence.length > 1;
    rest.remove_prefix(sequence.length);
  }
  return beyondAscii;
}

std::optional<int> DetectCodePage(ByteView sample) {
  if (sample.size() < kMinSampleSize) return std::nullopt;
  if (const auto marked = DetectByteOrderMark(sample)) return marked;
  return DetectByLetters(sample);
}

// A book may begin with a long header in plain English; its own letters then tell where they begin.
// Letters within the first sample have been weighed already, and only UTF-8 is looked for again.
std::optional<int> DetectCodePage(TextDecoder& decoder) {
  if (const auto found = DetectCodePage(decoder.ReadBytes(0, kDetectionSampleSize))) return found;
  const auto first = FirstByteBeyondAscii(decoder);
  if (!first) return std::nullopt;
  const Bytes sample = decoder.ReadBytes(*first, kDetectionSampleSize);
  if (*first < static_cast<SourceOffset>(kDetectionSampleSize)) {
    return LooksLikeUtf8(sample) ? std::optional(kCodePageUtf8) : std::nullopt;
  }
  return DetectByLetters(sample);
}

}  // namespace folivo
