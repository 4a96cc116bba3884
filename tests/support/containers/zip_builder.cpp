/*
 * Builds ZIP and gzip files in memory. For ZIP, each member's local header and data go straight
 * into the file while its central header gathers in a second writer, which is put behind the last
 * member and followed by the end records. Claimed sizes change the headers, not the data.
 */
#include "support/containers/zip_builder.h"

#include "base/byte_writer.h"

namespace folivo {
namespace {

constexpr uint32_t kSeeZip64 = 0xFFFFFFFF;
constexpr uint8_t kZipVersion = 45;

// The fields that a local and a central header share, from the version needed to the name's length.
Bytes SharedFields(const Member& member, uint32_t packedSize, uint32_t size, const ZipOptions& options) {
  ByteWriter fields;
  fields.U16Le(kZipVersion).U16Le(options.flags).U16Le(options.method).U32Le(0);
  fields.U32Le(Crc32(AsBytes(member.data)));
  fields.U32Le(options.zip64 ? kSeeZip64 : packedSize).U32Le(options.zip64 ? kSeeZip64 : size);
  return fields.U16Le(member.name.size()).Release();
}

void PutZip64End(ByteWriter& zip, size_t count, size_t directoryOffset) {
  const size_t offset = zip.Size();
  zip.Chars("PK\6\6").U64Le(44).U16Le(kZipVersion).U16Le(kZipVersion).Zeros(8).U64Le(count).U64Le(count);
  // The directory's size is the distance back to its start, so this function must be called right
  // after the directory is written.
  zip.U64Le(offset - directoryOffset).U64Le(directoryOffset);
  zip.Chars("PK\6\7").U32Le(0).U64Le(offset).U32Le(1);
}

}  // namespace

Bytes BuildZip(const Members& members, const ZipOptions& options) {
  ByteWriter zip;
  ByteWriter directory;
  for (const Member& member : members) {
    const ByteView data = AsBytes(member.data);
    // Only method 8 is packed; any other number goes into the headers over plain data.
    const Bytes packed = options.method != 8    ? ToBytes(data)
                         : options.damagedAfter ? DeflateDamagedAfter(data, *options.damagedAfter)
                                                : Deflate(data, DeflateFraming::Raw);
    const uint32_t size = options.claimedSize.value_or(data.size());
    const uint32_t packedSize = options.claimedPackedSize.value_or(packed.size());
    const Bytes fields = SharedFields(member, packedSize, size, options);
    ByteWriter extra;
    // The two sizes, 8 bytes each, stand here because the shared fields then hold just a marker.
    if (options.zip64) extra.U16Le(1).U16Le(16).U64Le(size).U64Le(packedSize);

    directory.Chars("PK\1\2").U8(kZipVersion).U8(options.host).Put(fields).U16Le(extra.Size()).Zeros(10);
    // The local header's offset is the file's size at this moment, so this must come before the
    // member is added to zip.
    directory.U32Le(zip.Size()).Chars(member.name).Put(extra.View());
    zip.Chars("PK\3\4").Put(fields).U16Le(extra.Size()).Chars(member.name).Put(extra.View()).Put(packed);
  }

  const size_t directoryOffset = zip.Size();
  zip.Put(directory.View());
  if (options.zip64) PutZip64End(zip, members.size(), directoryOffset);
  zip.Chars("PK\5\6").Zeros(4).U16Le(members.size()).U16Le(members.size()).U32Le(directory.Size());
  zip.U32Le(options.zip64 ? kSeeZip64 : directoryOffset);
  return zip.U16Le(options.comment.size()).Chars(options.comment).Release();
}

Bytes BuildGzip(std::string_view data, const GzipOptions& options) {
  const uint8_t flags = (options.headerChecksum ? 0x02 : 0) | (options.extra.empty() ? 0 : 0x04) |
                        (options.name.empty() ? 0 : 0x08) | (options.comment.empty() ? 0 : 0x10);
  ByteWriter gzip;
  gzip.Chars("\x1F\x8B\x08").U8(flags).Zeros(6);
  if (!options.extra.empty()) gzip.U16Le(options.extra.size()).Chars(options.extra);
  if (!options.name.empty()) gzip.Chars(options.name).U8(0);
  if (!options.comment.empty()) gzip.Chars(options.comment).U8(0);
  // This is the low half of a CRC-32 over the header so far, so it must come after the optional
  // fields and before the data.
  if (options.headerChecksum) gzip.U16Le(Crc32(gzip.View()));
  gzip.Put(Deflate(AsBytes(data), DeflateFraming::Raw));
  return gzip.U32Le(Crc32(AsBytes(data))).U32Le(data.size()).Release();
}

}  // namespace folivo
