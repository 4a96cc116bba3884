#pragma once

#include "ui/file_lists/listing.h"

namespace folivo {

// Where the file browser stands, on the disk or inside an archive, and what it shows there.
class FileBrowser {
 public:
  struct BookName {
    Text path;
    Text entryName;  // empty outside an archive
  };

  // The flags are read at every listing. They and the clock must outlive the browser.
  FileBrowser(const BrowserFlags& flags, Clock& clock) : flags_(flags), clock_(clock) {}

  // Lists the folder of a book, or of the member of an archive, with the book selected. When that
  // folder is gone, the other one is listed.
  void Start(const BookName& book, TextView otherFolder);
  // Goes into the selected folder or archive, or up on the ".." row. False when the row is a book, as is
  // an archive that is damaged or has a single member.
  [[nodiscard]] bool EnterSelected();
  // Selects the folder or the archive that it leaves.
  void GoUp();
  // The selection stays with its name.
  void ListAgain();
  // Removes the selected file or empty folder from the disk. The selection stays in its place.
  [[nodiscard]] bool DeleteSelected();

  [[nodiscard]] const Listing& Rows() const { return rows_; }
  [[nodiscard]] int Selection() const { return selection_; }
  void Select(int row);
  [[nodiscard]] const BrowserEntry& Selected() const { return rows_[selection_]; }
  [[nodiscard]] bool IsUpSelected() const { return selection_ == 0; }
  [[nodiscard]] BookName SelectedBook() const;

  [[nodiscard]] bool InArchive() const { return !archivePath_.empty(); }
  // On the disk, or within the archive.
  [[nodiscard]] TextView Folder() const { return folder_; }

 private:
  // Lists the path's folder and selects its name.
  void Show(const Text& path);
  [[nodiscard]] bool OpenSelectedArchive();

  const BrowserFlags& flags_;
  Clock& clock_;
  Text archivePath_;
  std::vector<ArchiveEntry> members_;
  Text folder_;
  Listing rows_;
  int selection_ = 0;
};

}  // namespace folivo
