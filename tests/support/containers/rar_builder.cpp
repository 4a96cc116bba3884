/*
 * Writes RAR archives of stored members in the version 4 or version 5 layout. Both writers
 * describe a member through Description and put a signature, a main block, the members and an end
 * block. The block functions add the size and the checksum, so their callers hand over the fields
 * alone.
 */
#include "support/containers/rar_builder.h"

#include "base/byte_writer.h"

namespace folivo {
namespace {

using namespace std::string_view_literals;

constexpr uint32_t kFileMode = 0100644;
constexpr uint32_t kFolderMode = 040755;
constexpr uint32_t kLinkMode = 0120777;

// What both versions record of a member.
struct Description {
  // The order in which the fields are declared matters: name needs isFolder, and size needs data.
  // The data is a view, so the member must outlive the description.
  Description(const Member& member, const RarOptions& options)
      : isFolder(member.name.ends_with('/')),
        isLink(member.name == options.linkName),
        name(member.name.substr(0, member.name.size() - isFolder)),
        data(AsBytes(member.data)),
        size(options.claimedSize.value_or(data.size())) {}

  [[nodiscard]] uint32_t Mode() const { return isFolder ? kFolderMode : isLink ? kLinkMode : kFileMode; }

  bool isFolder;
  bool isLink;
  std::string name;
  ByteView data;
  uint32_t size;
};

void PutBlock4(ByteWriter& rar, uint8_t type, uint16_t flags, ByteView fields) {
  ByteWriter block;
  // The 7 counts the checksum, type, flags and the size itself, so six bytes of fields give 13.
  // The checksum is the low half of a CRC-32 over what follows it.
  block.U8(type).U16Le(flags).U16Le(7 + fields.size()).Put(fields);
  rar.U16Le(Crc32(block.View())).Put(block.View());
}

Bytes BuildRar4(const Members& members, const RarOptions& options) {
  constexpr uint8_t kMainBlock = 0x73, kFileBlock = 0x74, kEndBlock = 0x7B;
  constexpr uint16_t kHasData = 0x8000, kFolder = 0x00E0, kEncrypted = 0x0004;
  constexpr uint8_t kUnixHost = 3, kVersion = 20, kStored = 0x30;
  ByteWriter rar;
  // The view literal keeps the zero byte, at which a plain C string would end.
  rar.Chars("Rar!\x1A\x07\0"sv);
  PutBlock4(rar, kMainBlock, (options.recoveryRecord ? 0x40 : 0) | (options.encryptedHeaders ? 0x80 : 0),
            Bytes(6));
  for (const Member& member : members) {
    const Description file(member, options);
    ByteWriter fields;
    fields.U32Le(file.data.size()).U32Le(file.size).U8(kUnixHost).U32Le(Crc32(file.data)).U32Le(0);
    fields.U8(kVersion).U8(kStored).U16Le(file.name.size()).U32Le(file.Mode()).Chars(file.name);
    const uint16_t flags = (file.isFolder ? kFolder : 0) | (options.encryptedMembers ? kEncrypted : 0);
    // The data stays outside the block, so neither the block's size nor its checksum covers it.
    PutBlock4(rar, kFileBlock, kHasData | flags, fields.View());
    rar.Put(file.data);
  }
  PutBlock4(rar, kEndBlock, 0, {});
  return rar.Release();
}

// Seven bits a byte, the lowest first.
Bytes Numbers(std::initializer_list<uint64_t> values) {
  Bytes bytes;
  for (uint64_t value : values) {
    // A set high bit says that more follows: 300 becomes 0xAC 0x02.
    for (; value >= 0x80; value >>= 7) bytes.push_back(value | 0x80);
    bytes.push_back(value);
  }
  return bytes;
}

void PutBlock5(ByteWriter& rar, ByteView fields) {
  ByteWriter block;
  // The size counts the fields alone, but the checksum covers the size as well.
  block.Put(Numbers({fields.size()})).Put(fields);
  rar.U32Le(Crc32(block.View())).Put(block.View());
}

void PutFile5(ByteWriter& rar, const Description& file) {
  constexpr uint64_t kFileBlock = 2, kHasExtra = 1, kHasData = 2;
  constexpr uint64_t kFolder = 1, kHasChecksum = 4, kStored = 0, kUnixHost = 1;
  constexpr uint64_t kRedirection = 5, kSymbolicLink = 1;
  ByteWriter extra;
  if (file.isLink) {
    // The 4 stands for one byte each of type, link type, flags and target length; a target of 5
    // bytes gives 9. This holds for targets shorter than 128 bytes.
    extra.Put(Numbers({4 + file.data.size(), kRedirection, kSymbolicLink, 0, file.data.size()}))
        .Put(file.data);
  }
  ByteWriter fields;
  fields.Put(file.isLink ? Numbers({kFileBlock, kHasExtra | kHasData, extra.Size(), 0})
                         : Numbers({kFileBlock, kHasData, file.data.size()}));
  fields.Put(Numbers({kHasChecksum | (file.isFolder ? kFolder : 0), file.size, file.Mode()}));
  fields.U32Le(Crc32(file.data)).Put(Numbers({kStored, kUnixHost, file.name.size()}));
  PutBlock5(rar, fields.Chars(file.name).Put(extra.View()).View());
  // A link's target is already in the extra area, and its data size was given as 0.
  if (!file.isLink) rar.Put(file.data);
}

Bytes BuildRar5(const Members& members, const RarOptions& options) {
  constexpr uint64_t kMainBlock = 1, kEncryptionBlock = 4, kEndBlock = 5;
  ByteWriter rar;
  rar.Chars("Rar!\x1A\x07\x01\0"sv);
  if (options.encryptedHeaders)
    PutBlock5(rar, ByteWriter().Put(Numbers({kEncryptionBlock})).Zeros(20).View());
  PutBlock5(rar, Numbers({kMainBlock, 0, options.recoveryRecord ? 8U : 0U}));
  for (const Member& member : members) PutFile5(rar, Description(member, options));
  PutBlock5(rar, Numbers({kEndBlock, 0, 0}));
  return rar.Release();
}

}  // namespace

Bytes BuildRar(const Members& members, const RarOptions& options) {
  return options.version == 4 ? BuildRar4(members, options) : BuildRar5(members, options);
}

}  // namespace folivo
