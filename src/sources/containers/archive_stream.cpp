/*
 * Finds the entries of a book by name and hands out their contents, in memory or as a temporary
 * file. The look-ups return pointers into book.entries, which hold only while that list is
 * unchanged. LoadWhole checks the listed size before it calls the container's Unpack, and Extract
 * passes the result on to WriteTempFile.
 */
#include "sources/containers/archive_stream.h"

#include "base/name_lookup.h"
#include "platform/path.h"

namespace folivo {
namespace {

constexpr TextView kBeforeExtension = u"./\\";
constexpr size_t kMaxExtensionLength = 32;

// The reference comes from the book, so nothing but letters and digits of it gets into a file name.
Text SafeExtension(TextView reference) {
  // A slash ends the search as a dot does: "a.b/map" gives "map", and "a/map.old.p:g" gives "p_g".
  const size_t last = reference.find_last_of(kBeforeExtension);
  Text extension(last == TextView::npos ? TextView() : reference.substr(last + 1, kMaxExtensionLength));
  std::ranges::replace_if(
      extension, [](char16_t c) { return !IsAsciiLetter(c) && !IsAsciiDigit(c); }, u'_');
  return extension;
}

}  // namespace

Text EntryNameOf(Text storedName) {
  std::ranges::replace(storedName, u'/', kPathSeparator);
  // "img/a.png" becomes "\img\a.png"; a name that already has the separator in front does not get
  // a second one.
  if (!storedName.starts_with(kPathSeparator)) storedName.insert(0, 1, kPathSeparator);
  return storedName;
}

const ArchiveEntry* FindEntryExactly(const BookFile& book, TextView name) {
  return FirstEntry(book, [&](const ArchiveEntry& entry) { return entry.name == name; });
}

const ArchiveEntry* FindEntryByName(const BookFile& book, TextView name) {
  const auto found = FindByName(book.entries, name, &ArchiveEntry::name);
  return found == book.entries.end() ? nullptr : &*found;
}

EntryKind ArchiveStream::FindEntry(Text& name) {
  const ArchiveEntry* entry = FindEntryByName(book, name);
  if (!entry) return EntryKind::None;
  // The caller's name takes the spelling of the listing, which may differ in letter case; it stays
  // as it was when nothing is found.
  name = entry->name;
  return EntryKind::ArchiveMember;
}

std::optional<Bytes> ArchiveStream::LoadWhole(TextView reference, int32_t minSize, int32_t maxSize) {
  const ArchiveEntry* entry = FindEntryByName(book, ResolvePath(reference));
  if (!entry || entry->size < minSize || entry->size > maxSize) return std::nullopt;
  return Unpack(*entry);
}

std::optional<Text> ArchiveStream::Extract(TextView reference, int32_t maxSize) {
  // Without a dot or a separator there is no extension to take, so nothing is unpacked.
  if (reference.find_first_of(kBeforeExtension) == TextView::npos) return std::nullopt;
  const auto bytes = LoadWhole(reference, kMinLoadedSize, maxSize);
  return bytes ? WriteTempFile(reference, *bytes) : std::nullopt;
}

std::optional<Text> ArchiveStream::WriteTempFile(TextView reference, ByteView bytes) const {
  Text path = TempFilePath(SafeExtension(reference));
  if (!WriteWholeFile(path, bytes)) return std::nullopt;
  return path;
}

}  // namespace folivo
