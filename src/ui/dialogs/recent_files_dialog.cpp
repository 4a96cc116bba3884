/*
 * Lists the books read before the open one, and opens, deletes or describes the selected one. Rows
 * are counted from 0 but entries of shell.recentList from kFirstListed, so a row must be shifted
 * before it indexes the list itself. Listed() hides that shift and is asked anew at each use,
 * which keeps it right after a deletion.
 */
#include "ui/dialogs/recent_files_dialog.h"

#include <algorithm>

#include "shell/book_names.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/file_lists/entry_texts.h"
#include "ui/file_lists/file_list_dialog.h"

namespace folivo {
namespace {

// The entry before it is the open book.
constexpr size_t kFirstListed = 1;

class RecentFilesDialog : public FileListDialog {
 public:
  explicit RecentFilesDialog(Shell& shell) : FileListDialog(shell, UiText::RecentFiles) {}

 private:
  void Layout() override {
    Row(list);
    Row(info);
    // Row 0 exists even with no books, as the "empty" row, and must not index the empty span.
    list.onSelect = [this](int row) {
      info.SetText(Listed().empty() ? u" " : InfoText(Listed()[row], settings.pageShift));
    };
    FillList(0);
  }

  void OnOk() override {
    // OK on the "empty" row closes the dialog like Cancel.
    if (Listed().empty()) return Cancel();
    OpenBook(Selected().path.View(), Selected().innerName.View());
  }

  DialogActions Actions() override {
    const bool any = !Listed().empty();
    return {
        {Text(UiText::Properties),
         [this] { CmdFileProperties(shell, PropertiesText(Selected(), settings.pageShift)); },
         any && shell.IsBookOpen()},
        {Text(UiText::Delete), [this] { DeleteEntry(); }, any},
    };
  }

  // A view into recentList, not a copy. It ends before the first empty entry: open book, A, B,
  // empty gives A and B.
  [[nodiscard]] std::span<const RecentEntry> Listed() const {
    const auto older = std::span(shell.recentList.entries).subspan(kFirstListed);
    return {older.begin(), std::ranges::find_if(older, &RecentEntry::IsEmpty)};
  }

  // Needs a non-empty list; OnOk tests for that, and the actions are disabled otherwise.
  [[nodiscard]] const RecentEntry& Selected() const { return Listed()[list.Selection()]; }

  // Reads the recent list directly, because FillList asks for row 0 even when Listed() is empty.
  [[nodiscard]] ListRow RowAt(int row) const {
    const RecentEntry& entry = shell.recentList.entries[kFirstListed + row];
    if (entry.IsEmpty()) return RowOf(u"empty", FileIcon::Other);
    // An inner name means that the book lies in an archive, and picks the icon.
    return RowOf(WindowTitleOf(entry.path.View(), entry.innerName.View()),
                 entry.innerName.View().empty() ? FileIcon::Book : FileIcon::Archive);
  }

  void FillList(int selection) {
    const int count = std::max(static_cast<int>(Listed().size()), 1);
    list.SetRows(
        count, [this](int row) { return RowAt(row); }, selection);
  }

  void DeleteEntry() {
    const int row = list.Selection();
    // Row 2 is entry 3 here. The list is then refilled with the same row number as the selection,
    // and the dialog closes once no book is left.
    shell.recentList.Remove(kFirstListed + row);
    FillList(row);
    if (Listed().empty()) Cancel();
  }
};

}  // namespace

void CmdRecentFiles(Shell& shell) { RecentFilesDialog(shell).Choose(); }

}  // namespace folivo
