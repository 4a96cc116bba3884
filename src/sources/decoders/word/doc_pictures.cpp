/*
 * Finds the first loadable picture in an Office Art block and returns its bytes.
 * LoadOfficeArtPicture checks the block's header and steps over its records until a store entry
 * turns up, whose embedded blip goes to LoadBlip. That drops the digests and leaves the rest to
 * UnpackBitmap or UnpackMetafile.
 */
#include "sources/decoders/word/doc_pictures.h"

#include "base/byte_reader.h"
#include "sources/inflate.h"

namespace folivo {
namespace {

constexpr int kPictureHeaderSize = 68;
constexpr int kOfficeArtMapping = 100;
constexpr int kRecordHeaderSize = 8;
constexpr int kStoreEntrySize = 36;
constexpr size_t kDigestSize = 16;
constexpr uint32_t kMaxInflatedSize = 128 << 20;

// A "blip" is the record that holds a picture's bytes.
enum class RecordType : uint16_t {
  BlipStoreEntry = 0xF007,
  Emf = 0xF01A,
  Wmf = 0xF01B,
  Pict = 0xF01C,
  Jpeg = 0xF01D,
  Png = 0xF01E,
  Dib = 0xF01F,
  Tiff = 0xF029,
  CmykJpeg = 0xF02A,
};

struct Record {
  RecordType type;
  size_t digestCount;  // that a blip begins with
  int64_t body;
  int64_t length;
};

std::optional<Record> ReadRecord(const DocStream& data, int64_t offset) {
  constexpr uint16_t kTwoDigests = 0x10;
  const Bytes bytes = data.Read(offset, kRecordHeaderSize).value_or(Bytes());
  ByteReader header(bytes);
  const Record record{
      .type = header.At(2).Record<RecordType>(),
      .digestCount = (header.At(0).U16Le() & kTwoDigests) != 0 ? 2u : 1u,
      .body = offset + kRecordHeaderSize,
      .length = header.At(4).I32Le(),
  };
  // Refusing lengths of zero and below ensures that the walk over the records always moves
  // forward.
  return record.length > 0 ? std::optional(record) : std::nullopt;
}

// One byte stands between the digests and the picture.
std::optional<Bytes> UnpackBitmap(ByteReader blip) {
  const ByteView picture = blip.Skip(1).TakeRest();
  return picture.empty() ? std::nullopt : std::optional(ToBytes(picture));
}

// Metafiles carry a header of 34 bytes with both sizes and the compression, and may be deflated.
std::optional<Bytes> UnpackMetafile(ByteReader blip) {
  constexpr size_t kHeaderSize = 34;
  constexpr uint8_t kDeflated = 0, kStored = 0xFE;
  ByteReader header(blip.Take(kHeaderSize));
  const uint32_t size = header.At(0).U32Le();
  const uint32_t packedSize = header.At(28).U32Le();
  const uint8_t compression = header.At(32).U8();
  if (!header.Ok()) return std::nullopt;
  if (compression == kStored) return ToBytes(blip.TakeRest());
  if (compression != kDeflated) return std::nullopt;
  // The unpacked size comes from the file, so it is capped at 128 MiB before inflating.
  return InflateWhole(blip.TakeUpTo(packedSize), DeflateFraming::Zlib, std::min(size, kMaxInflatedSize));
}

std::optional<Bytes> LoadBlip(const DocStream& data, const Record& record) {
  const auto unpackWith = [&](auto unpack) {
    const Bytes body = data.Read(record.body, record.length).value_or(Bytes());
    // Each digest takes 16 bytes, so a blip with two has its content 32 bytes into the body.
    return unpack(ByteReader(body).Skip(record.digestCount * kDigestSize));
  };
  switch (record.type) {
    case RecordType::Jpeg:
    case RecordType::Png:
    case RecordType::Dib:
    case RecordType::Tiff:
    case RecordType::CmykJpeg:
      return unpackWith(UnpackBitmap);
    case RecordType::Emf:
    case RecordType::Wmf:
    case RecordType::Pict:
      return unpackWith(UnpackMetafile);
    default:
      return std::nullopt;
  }
}

// The blip follows the entry's fixed fields and its name.
std::optional<Bytes> LoadStoreEntry(const DocStream& data, const Record& entry) {
  const Bytes fields = data.Read(entry.body, kStoreEntrySize).value_or(Bytes());
  // With a name of 10 bytes, the blip's header starts 36 + 10 = 46 bytes into the body.
  const int nameSize = ByteReader(fields).At(33).U8();
  const auto blip = ReadRecord(data, entry.body + kStoreEntrySize + nameSize);
  return blip ? LoadBlip(data, *blip) : std::nullopt;
}

}  // namespace

std::optional<Bytes> LoadOfficeArtPicture(const DocStream& data, int64_t offset) {
  const Bytes bytes = data.Read(offset, kPictureHeaderSize).value_or(Bytes());
  ByteReader header(bytes);
  // The size at the start counts from the picture's offset, header included. These three reads
  // follow each other in the header, so their order matters.
  const int64_t end = offset + header.U32Le();
  if (header.U16Le() != kPictureHeaderSize || header.U16Le() != kOfficeArtMapping) return std::nullopt;

  for (offset += kPictureHeaderSize; offset < end;) {
    const auto record = ReadRecord(data, offset);
    if (!record) break;
    if (record->type == RecordType::BlipStoreEntry) {
      // An entry whose blip cannot be loaded is passed over, and the next one gets its chance.
      if (auto picture = LoadStoreEntry(data, *record)) return picture;
    }
    // A record at 68 with length 100 has its body at 76, and the next record starts at 176.
    offset = record->body + record->length;
  }
  return std::nullopt;
}

}  // namespace folivo
