/*
 * Builds a CHM help file in memory. Each member's bytes go into one of two sections, and its name,
 * section, start and length into one shared list of objects. When compression is on, the second
 * section is wrapped as LZX data and becomes an object of the stored one, so this has to happen
 * before the list is sorted, cut into pages and written as the directory. The file is then the
 * header, the directory and the stored section's bytes.
 */
#include "support/containers/chm_builder.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "base/unicode.h"

namespace folivo {
namespace {

constexpr size_t kFileHeaderSize = 0x60;
constexpr size_t kDirectoryHeaderSize = 0x54;
constexpr size_t kListingHeaderSize = 20;
constexpr size_t kIndexHeaderSize = 8;
constexpr size_t kFrameSize = 0x8000;
constexpr size_t kResetInterval = 2 * kFrameSize;
constexpr uint32_t kNoPage = 0xFFFFFFFF;

struct Object {
  std::string name;
  int section;
  size_t start;
  size_t length;
};

struct Section {
  void Add(std::vector<Object>& objects, const std::string& name, ByteView data) {
    // The start is the section's size before the data is put, so the object must be recorded
    // first.
    objects.push_back({name, number, bytes.Size(), data.size()});
    bytes.Put(data);
  }

  int number;
  ByteWriter bytes;
};

struct Listing {
  std::string firstName;
  ByteWriter rows;
};

// Seven bits a byte, the highest first.
void PutNumber(ByteWriter& writer, size_t value, uint8_t more = 0) {
  // The recursion writes the higher bits first, marked 0x80 because more follow: 300 becomes 0x82
  // 0x2C.
  if (value >= 0x80) PutNumber(writer, value >> 7, 0x80);
  writer.U8((value & 0x7F) | more);
}

Bytes Row(const std::string& name, std::initializer_list<size_t> numbers) {
  ByteWriter row;
  PutNumber(row, name.size());
  row.Chars(name);
  for (const size_t number : numbers) PutNumber(row, number);
  return row.Release();
}

// Adds the LZX form of the plain bytes, and the two objects that describe it, to the stored section.
void AddCompressed(ByteWriter plain, Section& stored, std::vector<Object>& objects) {
  const size_t length = plain.Size();
  // At least one byte of padding is added, so that every interval is full and its fixed block
  // length holds. Exactly 0x10000 bytes grow to 0x20000; the table keeps the true length.
  plain.PadTo((length / kResetInterval + 1) * kResetInterval);
  ByteWriter content;
  ByteWriter offsets;
  for (const ByteView interval : Pieces(plain.View(), kResetInterval)) {
    offsets.U64Le(content.Size());
    // No call translation, block type 3, the length in 24 bits, then the three recent match distances.
    content.U16Le(0x3000 | kResetInterval >> 12).U16Le(0).U32Le(1).U32Le(1).U32Le(1);
    // An interval holds two frames. Its 16 header bytes belong to the first, so the second starts
    // 0x8000 bytes after them: the first interval gives the offsets 0 and 0x8010.
    offsets.U64Le(content.Size() + kFrameSize);
    content.Put(interval);
  }
  ByteWriter table;
  table.U32Le(2).U32Le(offsets.Size() / 8).U32Le(8).U32Le(0x28);
  table.U64Le(length).U64Le(content.Size()).U64Le(kFrameSize).Put(offsets.View());
  ByteWriter control;
  control.U32Le(6).Chars("LZXC").U32Le(2).U32Le(2).U32Le(2).U32Le(1).U32Le(0);

  const std::string folder = "::DataSpace/Storage/MSCompressed/";
  stored.Add(objects, folder + "ControlData", control.View());
  stored.Add(objects, folder + "Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable",
             table.View());
  stored.Add(objects, folder + "Content", content.View());
}

std::vector<Listing> Paginate(std::vector<Object> objects, size_t pageSize) {
  std::ranges::sort(objects, {}, [](const Object& object) { return AsciiToLower(FromUtf8(object.name)); });
  std::vector<Listing> listings;
  for (const Object& object : objects) {
    const Bytes row = Row(object.name, {static_cast<size_t>(object.section), object.start, object.length});
    // The header and the rows may fill a page exactly; one byte more starts a new page.
    if (listings.empty() || kListingHeaderSize + listings.back().rows.Size() + row.size() > pageSize) {
      listings.push_back({object.name});
    }
    listings.back().rows.Put(row);
  }
  return listings;
}

Bytes Directory(const std::vector<Listing>& listings, uint32_t pageSize) {
  const uint32_t count = listings.size();
  const bool indexed = count > 1;
  ByteWriter directory;
  directory.Chars("ITSP").U32Le(1).U32Le(kDirectoryHeaderSize).U32Le(10).U32Le(pageSize).U32Le(2);
  // The index page comes after the listings, so its number is their count.
  directory.U32Le(1 + indexed).U32Le(indexed ? count : kNoPage).U32Le(0).U32Le(count - 1).U32Le(kNoPage);
  directory.U32Le(count + indexed).PadTo(kDirectoryHeaderSize);

  ByteWriter index;
  for (uint32_t page = 0; page < count; ++page) {
    const size_t unused = pageSize - kListingHeaderSize - listings[page].rows.Size();
    // For page 0 the previous page wraps to 0xFFFFFFFF, which is kNoPage.
    directory.Chars("PMGL").U32Le(unused).U32Le(0).U32Le(page - 1).U32Le(page + 1 < count ? page + 1
                                                                                          : kNoPage);
    directory.Put(listings[page].rows.View()).Zeros(unused);
    index.Put(Row(listings[page].firstName, {page}));
  }
  if (indexed) {
    const size_t unused = pageSize - kIndexHeaderSize - index.Size();
    directory.Chars("PMGI").U32Le(unused).Put(index.View()).Zeros(unused);
  }
  return directory.Release();
}

}  // namespace

Bytes BuildChm(const Members& members, const ChmOptions& options) {
  // The root entry keeps the list from being empty, so Directory has a last page to name.
  std::vector<Object> objects = {{"/", 0, 0, 0}};
  Section stored{0};
  Section compressed{1};
  for (const Member& member : members) {
    (options.compressed ? compressed : stored).Add(objects, "/" + member.name, AsBytes(member.data));
  }
  if (options.compressed) AddCompressed(std::move(compressed.bytes), stored, objects);
  const Bytes directory = Directory(Paginate(objects, options.pageSize), options.pageSize);

  ByteWriter chm;
  chm.Chars("ITSF").U32Le(3).U32Le(kFileHeaderSize).PadTo(0x48);
  chm.U64Le(kFileHeaderSize).U64Le(directory.size()).U64Le(kFileHeaderSize + directory.size());
  return chm.Put(directory).Put(stored.bytes.View()).Release();
}

}  // namespace folivo
