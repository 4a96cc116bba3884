#include "sources/decoders/word/doc_bookmarks.h"

#include "base/byte_reader.h"
#include "platform/code_page.h"

namespace folivo {
namespace {

constexpr uint16_t kWideNamesMark = 0xFFFF;

int CodePageOfLanguage(uint16_t language) {
  constexpr struct {
    int codePage;
    std::u16string_view languages;
  } kScripts[] = {
      {1256, u"\x401\x420\x421\x429"},
      {1251, u"\x402\x419\x41C\x422\x423\x42F\x43E"},
      {1250, u"\x405\x40E\x415\x41A\x41B\x424"},
      {1253, u"\x408"},
      {1255, u"\x40D"},
      {1254, u"\x41F"},
      {1257, u"\x425\x426\x427"},
  };
  for (const auto& script : kScripts) {
    if (script.languages.find(language) != TextView::npos) return script.codePage;
  }
  return kCodePageLatin;
}

// Before Word 97 the table begins with its size. Later it begins with the mark of UTF-16 names, if
// they are such, the count, and the size of the data that follows each name.
std::vector<Text> ReadNames(const FileInformation& fib, ByteView table, size_t maxCount) {
  ByteReader reader(table);
  const bool wide = reader.U16Le() == kWideNamesMark;
  if (wide) reader.Skip(sizeof(uint16_t));
  const size_t extraSize = wide || fib.version == DecoderType::Word97 ? reader.U16Le() : 0;

  CodePageConverter converter(CodePageOfLanguage(fib.language));
  std::vector<Text> names;
  for (; reader.Remaining() > 0 && names.size() < maxCount; reader.Skip(extraSize)) {
    names.push_back(wide ? reader.Utf16Le(reader.U16Le()) : converter.Decode(reader.Take(reader.U8())));
  }
  return names;
}

}  // namespace

std::vector<DocBookmark> ReadDocBookmarks(const FileInformation& fib, const DocTables& tables) {
  // The entries differ in size between versions and are not needed: the names give the count.
  const PositionTable starts(tables.Of(DocTable::BookmarkStarts), 0);
  std::vector<DocBookmark> bookmarks;
  for (Text& name : ReadNames(fib, tables.Of(DocTable::BookmarkNames), starts.Count())) {
    bookmarks.push_back({std::move(name), starts.Position(bookmarks.size())});
  }
  std::ranges::stable_sort(bookmarks, {}, &DocBookmark::position);
  return bookmarks;
}

}  // namespace folivo
