#include "sources/charsets/single_byte_tables.h"

#include <algorithm>
#include <mutex>

#include "platform/code_page.h"

namespace folivo {
namespace {

constexpr int kAscii = 20127;
constexpr uint8_t kAsciiMask = 0x7F;

// Where iconv follows a later edition of a page than the one that books were written in.
constexpr struct {
  int codePage;
  uint8_t byte;
  char16_t character;
} kOlderEditions[] = {
    {10000, 0xBD, u'\u2126'}, {10000, 0xC6, u'\u2206'}, {10007, 0xA2, u'\u00A2'},
    {10007, 0xB6, u'\u2202'}, {10007, 0xFF, u'\u00A4'},
};

SingleByteTable MakeTable(int codePage) {
  CodePageConverter converter(codePage);
  SingleByteTable table;
  for (size_t i = 0; i < table.size(); ++i) {
    const auto byte = static_cast<uint8_t>(i);
    const bool ascii = byte <= kAsciiMask || codePage == kAscii;
    table[i] = ascii ? byte & kAsciiMask : converter.DecodeOne({&byte, 1}).value_or(byte);
  }
  for (const auto& row : kOlderEditions) {
    if (row.codePage == codePage) table[row.byte] = row.character;
  }
  return table;
}

}  // namespace

size_t FindCodePageIndex(int codePage) {
  for (const int candidate : {codePage, AnsiCodePage(), kCodePageLatin}) {
    const auto* row = std::ranges::find(SingleByteCodePages, candidate);
    if (row != SingleByteCodePages.end()) return row - SingleByteCodePages.begin();
  }
  return 0;
}

const SingleByteTable& SingleByteTableOf(int codePage) {
  static std::array<SingleByteTable, SingleByteCodePages.size()> tables;
  static std::array<std::once_flag, SingleByteCodePages.size()> made;
  const size_t row = FindCodePageIndex(codePage);
  std::call_once(made[row], [row] { tables[row] = MakeTable(SingleByteCodePages[row]); });
  return tables[row];
}

}  // namespace folivo
