/*
 * Expands TCR text through a dictionary of 256 phrases. Open must read the dictionary first,
 * because IndexPages needs the phrase lengths to find where each page starts among the codes.
 * FillPage can then begin at any page without expanding the text before it.
 */
#include "sources/decoders/tcr_decoder.h"

#include "base/byte_reader.h"
#include "base/format.h"

namespace folivo {
namespace {

constexpr std::string_view kSignature = "!!8-Bit!!";
// The most that 256 phrases can take, each with a length byte and up to 255 bytes.
constexpr size_t kMaxDictionarySize = 256 * 256;
constexpr size_t kCodesPerRead = 4096;

}  // namespace

bool TcrDecoder::Open() {
  type = DecoderType::Tcr;
  canShowSource = true;
  const auto codesOffset = ReadDictionary();
  return codesOffset && IndexPages(*codesOffset);
}

std::optional<SourceOffset> TcrDecoder::ReadDictionary() {
  const Bytes bytes = stream.Read(kSignature.size(), kMaxDictionarySize);
  ByteReader dictionary(bytes);
  for (Bytes& phrase : phrases_) phrase = ToBytes(dictionary.Take(dictionary.U8()));
  if (!dictionary.Ok()) return std::nullopt;
  return static_cast<SourceOffset>(kSignature.size() + dictionary.Position());
}

bool TcrDecoder::IndexPages(SourceOffset offset) {
  int32_t length = 0;
  int32_t nextPage = 0;
  for (Bytes codes; !(codes = stream.Read(offset, kCodesPerRead)).empty();) {
    for (const uint8_t code : codes) {
      const int32_t end = length + static_cast<int32_t>(phrases_[code].size());
      // This phrase holds the page's first byte. With length 995, nextPage 1000 and a phrase of 8
      // bytes, end is 1003 and the page starts 5 bytes into the phrase.
      if (end > nextPage) {
        if (end > kMaxUnpackedSize) return false;
        pageIndex_.push_back({offset, nextPage - length});
        nextPage += kPageSize;
      }
      length = end;
      ++offset;
    }
  }
  size = length;
  return true;
}

size_t TcrDecoder::FillPage(SourceOffset start, ByteSpan page) {
  auto [offset, skip] = pageIndex_[start / kPageSize];
  size_t filled = 0;
  for (Bytes codes; !(codes = stream.Read(offset, kCodesPerRead)).empty();) {
    for (const uint8_t code : codes) {
      const Bytes& phrase = phrases_[code];
      // The skip applies to the page's first phrase only; later ones are copied from their start.
      for (size_t i = std::exchange(skip, 0); i < phrase.size(); ++i) {
        page[filled++] = phrase[i];
        if (filled == page.size()) return filled;
      }
      ++offset;
    }
  }
  return filled;
}

Text TcrDecoder::Describe() const { return Format(u"TCR %d byte", size); }

std::unique_ptr<TextDecoder> ProbeTcr(BookStream& stream) {
  if (stream.kind == StreamKind::Ztxt || AsChars(stream.Read(0, kSignature.size())) != kSignature)
    return nullptr;
  return std::make_unique<TcrDecoder>(stream);
}

}  // namespace folivo
