/*
 * Keeps a position as a folder and a selected row, and renews both through Show, which splits a
 * path into the folder to list and the name to select. folder_ ends in a separator, so a name can
 * be appended to it directly. archivePath_ decides whether Show reads the disk or members_, so it
 * must be set or emptied before Show runs.
 */
#include "ui/file_lists/file_browser.h"

#include <algorithm>

#include "platform/path.h"
#include "sources/containers/container_table.h"

namespace folivo {
namespace {

constexpr char16_t kRoot[] = u"\\";

}  // namespace

void FileBrowser::Start(const BookName& book, TextView otherFolder) {
  const TextView folder = FolderOf(book.path);
  if (folder.empty() || !FolderExists(folder)) return Show(AsFolder(otherFolder));
  Show(book.path);
  // If the archive file is gone, Show has selected the ".." row, whose folder type makes
  // OpenSelectedArchive fail, and the disk listing stays.
  if (book.entryName.starts_with(kRoot) && OpenSelectedArchive()) Show(book.entryName);
}

bool FileBrowser::EnterSelected() {
  if (IsUpSelected()) {
    GoUp();
  } else if (Selected().IsFolder()) {
    Show(folder_ + Selected().name + kPathSeparator);
  } else if (OpenSelectedArchive()) {
    Show(kRoot);
  } else {
    return false;
  }
  return true;
}

void FileBrowser::GoUp() {
  // Without its last separator the folder becomes a name within its parent: "\Books\Old\" lists
  // "\Books\" and selects "Old".
  if (folder_.size() > 1) return Show(folder_.substr(0, folder_.size() - 1));
  members_.clear();
  Show(InArchive() ? std::exchange(archivePath_, {}) : folder_);
}

void FileBrowser::ListAgain() { Show(folder_ + Selected().name); }

bool FileBrowser::DeleteSelected() {
  if (InArchive() || IsUpSelected()) return false;
  const Text path = SelectedBook().path;
  if (!(Selected().IsFolder() ? RemoveEmptyFolder(path) : RemoveFile(path))) return false;
  // The deleted name is no longer found, so ListAgain falls back to row 0. Select then restores
  // the place, or takes the new last row if the last one was deleted.
  const int place = selection_;
  ListAgain();
  Select(place);
  return true;
}

void FileBrowser::Select(int row) { selection_ = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1); }

FileBrowser::BookName FileBrowser::SelectedBook() const {
  const Text name = folder_ + Selected().name;
  return InArchive() ? BookName{archivePath_, name} : BookName{name, {}};
}

void FileBrowser::Show(const Text& path) {
  folder_ = FolderOf(path);
  rows_ = InArchive() ? ListArchiveFolder(members_, folder_, flags_) : ListDiskFolder(folder_, flags_);
  const auto named = std::ranges::find(rows_, FileNameOf(path), &BrowserEntry::name);
  selection_ = named == rows_.end() ? 0 : static_cast<int>(named - rows_.begin());
}

// The archive is a file of its own here, so the open book keeps its entries.
bool FileBrowser::OpenSelectedArchive() {
  if (!IsArchive(Selected().type)) return false;
  BookFile archive(clock_);
  // The members are stored after the last check, so a failure leaves the browser as it was.
  if (!archive.OpenFile(SelectedBook().path) || !ListArchive(archive) || archive.entries.size() < 2)
    return false;
  archivePath_ = archive.path;
  members_ = std::move(archive.entries);
  return true;
}

}  // namespace folivo
