/*
 * Builds a Rocket eBook: a header, a count, a table with one row for each member, then the
 * members' data. Table and data grow side by side, and the offsets in the rows are positions in
 * the finished file.
 */
#include "support/containers/rocket_builder.h"

#include "base/byte_writer.h"

namespace folivo {
namespace {

constexpr size_t kHeaderSize = 296;
constexpr size_t kRowSize = 44;
constexpr size_t kNameSize = 32;
constexpr uint32_t kPackedFlag = 8;

Bytes PackInPages(ByteView data) {
  const std::vector<ByteView> pages = Pieces(data, 4096);
  ByteWriter entry;
  ByteWriter bodies;
  // All page sizes come before the first page, so the bodies are gathered apart.
  entry.U32Le(pages.size()).U32Le(data.size());
  for (const ByteView page : pages) {
    const Bytes body = Deflate(page, DeflateFraming::Zlib);
    entry.U32Le(body.size());
    bodies.Put(body);
  }
  return entry.Put(bodies.View()).Release();
}

}  // namespace

Bytes BuildRocket(const Members& packed, const Members& stored) {
  const size_t count = packed.size() + stored.size();
  const size_t dataOffset = kHeaderSize + 4 + count * kRowSize;
  ByteWriter table;
  ByteWriter data;
  const auto add = [&](const std::string& name, ByteView bytes, uint32_t flags) {
    // The name is padded to a fixed width, so it must not exceed 32 bytes.
    table.Chars(name).Zeros(kNameSize - name.size());
    // The offset must be taken before the data is put. With two members the first is at 296 + 4 +
    // 88 = 388.
    table.U32Le(bytes.size()).U32Le(dataOffset + data.Size()).U32Le(flags);
    data.Put(bytes);
  };
  for (const Member& member : packed) add(member.name, PackInPages(AsBytes(member.data)), kPackedFlag);
  for (const Member& member : stored) add(member.name, AsBytes(member.data), 0);

  ByteWriter book;
  book.U32Le(0x0CB00CB0).U16Le(2).Chars("NUVO").PadTo(24).U32Le(kHeaderSize).U32Le(dataOffset + data.Size());
  return book.PadTo(kHeaderSize).U32Le(count).Put(table.View()).Put(data.View()).Release();
}

}  // namespace folivo
