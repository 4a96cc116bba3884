#pragma once

#include "base/text.h"
#include "ui/skin.h"

namespace folivo {

// What a name's extension promises. Sorting by type follows this order.
enum class FileType {
  Folder,
  Gzip,
  Zip,
  Rar,
  Chm,
  Fb2,
  Htm,
  Html,
  Shtml,
  Tcr,
  Txt,
  Rtf,
  Doc,
  Docx,
  Odt,
  Fodt,
  Sxw,
  Abw,
  Zabw,
  Pdb,
  Prc,
  Rb,
  Other,
};

// An archive within an archive cannot be entered, so it counts as any other file.
[[nodiscard]] FileType FileTypeFromExtension(TextView name, bool insideArchive);

// Whether a file of the type may hold several books.
[[nodiscard]] constexpr bool IsArchive(FileType type) {
  return type == FileType::Zip || type == FileType::Rar || type == FileType::Chm;
}

// The cells of kFileIcons.
enum class FileIcon { Folder, Other, Book, Archive };
inline constexpr IconStrip kFileIcons{"file_icons", u"file", 4};

[[nodiscard]] FileIcon IconOf(FileType type);

}  // namespace folivo
