/*
 * Builds Palm database files and two kinds of book on top of them. Text is cut into records,
 * packed where asked and given a header record in front; BuildPalmDatabase then adds the table of
 * offsets.
 */
#include "support/containers/palm_builder.h"

#include <algorithm>

#include "base/byte_writer.h"

namespace folivo {
namespace {

// Uses every kind of code, with no care for the result's size.
Bytes CompressPalmDoc(std::string_view text) {
  constexpr size_t kMatchLength = 6;
  constexpr size_t kMaxDistance = 200;
  ByteWriter packed;
  for (size_t at = 0; at < text.size();) {
    const size_t windowStart = at - std::min(at, kMaxDistance);
    const std::string_view ahead = text.substr(at, kMatchLength);
    // The search covers the text before this position alone, so a match cannot overlap what it
    // produces; rfind takes the nearest.
    const size_t match = text.substr(windowStart, at - windowStart).rfind(ahead);
    const uint8_t byte = ahead[0];
    if (ahead.size() == kMatchLength && match != std::string_view::npos) {
      // Eleven bits of distance, then three of the length less 3: a match 10 bytes back gives
      // 0x8053.
      packed.U16Be(0x8000 | (at - windowStart - match) << 3 | (kMatchLength - 3));
      at += kMatchLength;
    } else if (byte == ' ' && ahead.size() > 1 && (ahead[1] & 0xC0) == 0x40) {
      // A space and a character from 0x40 to 0x7F share one byte: a space and "a" give 0xE1.
      packed.U8(ahead[1] | 0x80);
      at += 2;
    } else {
      // These values would be read as codes, so a 1 announces one literal byte.
      if (byte >= 0x80 || (byte >= 1 && byte <= 8)) packed.U8(1);
      packed.U8(byte);
      ++at;
    }
  }
  return packed.Release();
}

}  // namespace

Bytes BuildPalmDatabase(std::string_view kind, const std::vector<Bytes>& records) {
  ByteWriter database;
  database.Chars("Book").PadTo(60).Chars(kind).PadTo(76).U16Be(records.size());
  // The first record starts after 78 header bytes and the table: with two records, at 94.
  size_t offset = database.Size() + 8 * records.size();
  for (const Bytes& record : records) {
    database.U32Be(offset).U32Be(0);
    offset += record.size();
  }
  for (const Bytes& record : records) database.Put(record);
  return database.Release();
}

Bytes BuildPalmDocOfRecords(std::vector<Bytes> records, uint16_t compression, uint16_t recordSize) {
  ByteWriter header;
  // The count must be taken before the header joins the records.
  header.U16Be(compression).U16Be(0).U32Be(records.size() * recordSize).U16Be(records.size());
  records.insert(records.begin(), header.U16Be(recordSize).U32Be(0).Release());
  return BuildPalmDatabase("TEXtREAd", records);
}

Bytes BuildPalmDoc(std::string_view text, uint16_t compression, uint16_t recordSize) {
  std::vector<Bytes> records;
  for (const ByteView piece : Pieces(AsBytes(text), recordSize)) {
    records.push_back(compression == 2 ? CompressPalmDoc(AsChars(piece)) : ToBytes(piece));
  }
  return BuildPalmDocOfRecords(std::move(records), compression, recordSize);
}

Bytes BuildZtxt(std::string_view text, uint16_t recordSize, uint8_t flags) {
  std::vector<Bytes> records = DeflatePieces(Pieces(AsBytes(text), recordSize));
  ByteWriter header;
  header.U16Be(0x012C).U16Be(records.size()).U32Be(text.size()).U16Be(recordSize);
  records.insert(records.begin(), header.PadTo(18).U8(flags).PadTo(32).Release());
  return BuildPalmDatabase("zTXTGPlm", records);
}

}  // namespace folivo
