/*
 * Recognises Palm DOC databases and serves their text a page at a time. ProbePalmDoc checks the
 * database and settles the variant and record size before a decoder exists, so that Open has only
 * the text size left to work out. FillPage then lets ReadRecordText split each page into records,
 * which UnpackRecord copies or decompresses one by one.
 */
#include "sources/decoders/palm_doc_decoder.h"

#include "base/byte_reader.h"
#include "base/format.h"
#include "sources/decoders/unsupported_decoder.h"
#include "sources/record_text.h"

namespace folivo {
namespace {

constexpr std::string_view kPalmDocKind = "TEXtREAd";
constexpr size_t kBookHeaderSize = 16;
constexpr size_t kRecordSizeOffset = 10;

// The compression field of the book's header.
constexpr uint16_t kNotCompressed = 1, kCompressed = 2, kNotCompressedOld = 257;

constexpr uint8_t kLongestLiteralRun = 8;
constexpr uint8_t kFirstBackReference = 0x80;
constexpr uint8_t kFirstSpacePair = 0xC0;

std::optional<DecoderType> VariantOf(uint16_t compression) {
  if (compression == kNotCompressed || compression == kNotCompressedOld) return DecoderType::PalmDoc;
  if (compression == kCompressed) return DecoderType::PalmDocCompressed;
  return std::nullopt;
}

}  // namespace

size_t DecompressPalmDoc(ByteView input, ByteSpan output) {
  ByteReader codes(input);
  size_t written = 0;
  const auto put = [&](uint8_t byte) {
    if (written < output.size()) output[written++] = byte;
  };
  while (codes.Remaining() > 0 && written < output.size()) {
    const uint8_t code = codes.U8();
    // One byte stands for a space and a character: 0xE1 gives a space and then 0x61, the letter a.
    if (code >= kFirstSpacePair) {
      put(' ');
      put(code & 0x7F);
    } else if (code >= kFirstBackReference) {
      // Eleven bits of distance and three of length. The bytes 0x80 0x2B make the pair 43, so the
      // distance is 5 and the length 3 + 3 = 6.
      const unsigned pair = (code & 0x3F) << 8 | codes.U8();
      const size_t distance = pair >> 3;
      const size_t length = (pair & 7) + 3;
      // A distance beyond what is written would read before the start of the output, so decoding
      // ends here and keeps what it has.
      if (!codes.Ok() || distance == 0 || distance > written || length > output.size() - written) break;
      // Copied byte by byte because the source may overlap the target: distance 1 and length 5
      // repeat the last byte five times.
      for (size_t i = 0; i < length; ++i) put(output[written - distance]);
    } else if (code >= 1 && code <= kLongestLiteralRun) {
      std::ranges::for_each(codes.Take(std::min<size_t>(code, codes.Remaining())), put);
    } else {
      // Zero and the codes from 9 to 0x7F stand for themselves.
      put(code);
    }
  }
  return written;
}

PalmDocDecoder::PalmDocDecoder(BookStream& stream, PalmDatabase database, DecoderType variant,
                               uint16_t recordSize)
    : TextDecoder(stream), database_(std::move(database)), recordSize_(recordSize) {
  type = variant;
}

bool PalmDocDecoder::Open() {
  size = database_.TextSize(recordSize_).value_or(0);
  canShowSource = true;
  return true;
}

// What a record does not deliver stays zero.
void PalmDocDecoder::UnpackRecord(size_t index, ByteSpan record) const {
  const Bytes stored = database_.ReadTextRecord(index, record.size());
  if (type == DecoderType::PalmDocCompressed) {
    DecompressPalmDoc(stored, record);
  } else {
    std::copy_n(stored.begin(), std::min(stored.size(), record.size()), record.begin());
  }
}

size_t PalmDocDecoder::FillPage(SourceOffset start, ByteSpan page) {
  ReadRecordText(start, page, recordSize_, [&](size_t index, ByteSpan record) {
    UnpackRecord(index, record);
    return true;
  });
  return page.size();
}

Text PalmDocDecoder::Describe() const {
  return Format(type == DecoderType::PalmDocCompressed ? u"Compressed PDB %d byte" : u"PDB %d", size);
}

std::unique_ptr<TextDecoder> ProbePalmDoc(BookStream& stream) {
  // A null result lets ProbeDecoder try the next decoder, while a refusal ends the search with an
  // UnsupportedDecoder.
  if (stream.kind == StreamKind::Ztxt) return nullptr;
  PalmDatabase database(std::bind_front(&BookStream::Read, &stream), stream.size);
  const auto refuse = [&] { return std::make_unique<UnsupportedDecoder>(stream); };
  // Inside an archive, where the containers have not seen them.
  if (database.IsOfAnotherReader()) return refuse();
  if (database.Kind() != kPalmDocKind) return nullptr;
  if (!database.ReadRecordList()) return refuse();

  const Bytes bytes = database.ReadBookHeader(kBookHeaderSize);
  ByteReader header(bytes);
  const auto variant = VariantOf(header.U16Be());
  const uint16_t recordSize = header.At(kRecordSizeOffset).U16Be();
  if (bytes.size() < kBookHeaderSize || !variant) return nullptr;
  if (!database.TextSize(recordSize)) return refuse();
  return std::make_unique<PalmDocDecoder>(stream, std::move(database), *variant, recordSize);
}

}  // namespace folivo
