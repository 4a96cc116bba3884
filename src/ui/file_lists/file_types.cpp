/*
 * Maps a file name to a type through a table of extensions, and a type to its icon. The listing
 * uses the type for filtering and sorting, and the browser uses it to decide what can be entered.
 */
#include "ui/file_lists/file_types.h"

#include <algorithm>

#include "platform/path.h"

namespace folivo {
namespace {

struct KnownExtension {
  TextView extension;
  FileType type;
};

// Keep these in lower case and with the dot, because the name's extension is lowered before the
// comparison and keeps its dot.
constexpr KnownExtension kExtensions[] = {
    {u".gz", FileType::Gzip}, {u".zip", FileType::Zip},   {u".fbz", FileType::Zip},
    {u".rar", FileType::Rar}, {u".chm", FileType::Chm},   {u".fb2", FileType::Fb2},
    {u".htm", FileType::Htm}, {u".html", FileType::Html}, {u".shtml", FileType::Shtml},
    {u".tcr", FileType::Tcr}, {u".txt", FileType::Txt},   {u".rtf", FileType::Rtf},
    {u".doc", FileType::Doc}, {u".docx", FileType::Docx}, {u".docm", FileType::Docx},
    {u".odt", FileType::Odt}, {u".fodt", FileType::Fodt}, {u".sxw", FileType::Sxw},
    {u".abw", FileType::Abw}, {u".zabw", FileType::Zabw}, {u".pdb", FileType::Pdb},
    {u".prc", FileType::Prc}, {u".rb", FileType::Rb},
};

}  // namespace

FileType FileTypeFromExtension(TextView name, bool insideArchive) {
  const Text extension = AsciiToLower(ExtensionOf(name));
  const auto* known = std::ranges::find(kExtensions, extension, &KnownExtension::extension);
  if (known == std::end(kExtensions)) return FileType::Other;
  // Gzip is named apart since IsArchive leaves it out. "a.zip" and "a.gz" keep their types on the
  // disk, but inside an archive both become Other.
  const bool isContainer = known->type == FileType::Gzip || IsArchive(known->type);
  return isContainer && insideArchive ? FileType::Other : known->type;
}

// Chm falls to the default and looks like a book, although IsArchive lets the browser enter it.
FileIcon IconOf(FileType type) {
  switch (type) {
    case FileType::Folder:
      return FileIcon::Folder;
    case FileType::Gzip:
    case FileType::Zip:
    case FileType::Rar:
      return FileIcon::Archive;
    case FileType::Other:
      return FileIcon::Other;
    default:
      return FileIcon::Book;
  }
}

}  // namespace folivo
