/*
 * Derives the program's names and folders from its path and the documents folder. A marker file
 * beside the program, if it can be opened, moves the data folder: to the path it holds, or to the
 * program's own folder when it holds no usable one.
 */
#include "shell/folders.h"

#include <cstring>

#include "platform/file.h"
#include "platform/path.h"

namespace folivo {
namespace {

constexpr size_t kMaxExeNameLength = 31;
constexpr TextView kDataFolderName = u"Folivo2";
constexpr TextView kMarkerFile = u"$savevtut.ini";
constexpr TextView kSavePathWord = u"savepath";
constexpr size_t kMinMarkerSize = 17, kMaxMarkerSize = 517;

// The marker is UTF-16: perhaps a byte-order mark, the word, then the path exactly as it is to be used.
std::optional<Text> PathInMarker(TextView markerPath) {
  const std::optional<Bytes> bytes = ReadWholeFile(markerPath, kMaxMarkerSize);
  if (!bytes || bytes->size() < kMinMarkerSize) return std::nullopt;

  Text text(bytes->size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), bytes->data(), text.size() * sizeof(char16_t));
  const size_t word = text.find(kSavePathWord);
  // The word is found at 0, or at 1 behind a byte-order mark. A missing word gives npos, which is
  // above 1 too.
  if (word > 1) return std::nullopt;
  return Text(text.c_str() + word + kSavePathWord.size());
}

}  // namespace

Folders LocateFolders(TextView exePath, TextView documentsFolder) {
  const TextView fileName = FileNameOf(exePath);
  Folders folders;
  folders.programFolder = FolderOf(exePath);
  folders.exeName = fileName.substr(0, std::min(fileName.find(u'.'), kMaxExeNameLength));
  // The search begins at 1, so a leading "#" stays in the name.
  folders.exeBaseName = folders.exeName.substr(0, folders.exeName.find(u'#', 1));
  folders.myDocumentsFolder = AsFolder(documentsFolder);

  const Text marker = folders.programFolder + Text(kMarkerFile);
  // The folder name is appended without a separator, so a path from the marker has to bring its
  // own trailing backslash.
  const Text base =
      File::Open(marker) ? PathInMarker(marker).value_or(folders.programFolder) : folders.myDocumentsFolder;
  folders.dataFolder = AsFolder(base + Text(kDataFolderName));
  return folders;
}

}  // namespace folivo
