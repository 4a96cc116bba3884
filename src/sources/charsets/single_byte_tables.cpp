#include "sources/charsets/single_byte_tables.h"

#include <algorithm>
#include <mutex>

#include "platform/code_page.h"

namespace folivo {
namespace {

constexpr int kAscii = 20127;
constexpr uint8_t kAsciiMask = 0x7F;

// Where iconv's table is not the one that books were written with: it follows a later edition of
// the page, or, in Mac Icelandic, lacks the letters Ý, ý, Ð and ð and swaps the dashes.
constexpr struct {
  int codePage;
  uint8_t byte;
  char16_t character;
} kOlderEditions[] = {
    {10000, 0xBD, u'\u2126'}, {10000, 0xC6, u'\u2206'}, {10007, 0xA2, u'\u00A2'}, {10007, 0xB6, u'\u2202'},
    {10007, 0xFF, u'\u00A4'}, {10079, 0xA0, u'\u00DD'}, {10079, 0xBD, u'\u2126'}, {10079, 0xC6, u'\u2206'},
    {10079, 0xD0, u'\u2013'}, {10079, 0xD1, u'\u2014'}, {10079, 0xD7, u'\u25CA'}, {10079, 0xDC, u'\u00D0'},
    {10079, 0xDD, u'\u00F0'}, {10079, 0xE0, u'\u00FD'}, {10079, 0xF6, u'\u02C6'}, {10079, 0xF7, u'\u02DC'},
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
