/*
 * Keeps a list of books with the latest in front, along with the user's folders, and stores each
 * in its own record file. In memory the paths are full; FoldPath shortens them on a copy before
 * writing, and ExpandPath restores them after reading. Save compares the current records with
 * savedEntries_ and savedFolders_ to see whether there is anything to write. Add and Remove shift
 * books between entries without changing the length of the list.
 */
#include "state/recent_list.h"

#include <algorithm>

#include "state/record_file.h"

namespace folivo {
namespace {

constexpr std::string_view kMagic = "fovrecl1";
constexpr TextView kFilePrefix = u"reclf25_";

// In the list file these stand for the folder that a path begins with, so that the folder can move.
constexpr char16_t kBooksFolderMark = u'*';
constexpr char16_t kProgramFolderMark = kEllipsis;

bool IsUnder(TextView folder, TextView path) {
  // An empty folder would otherwise be a prefix of every path.
  return !folder.empty() && EqualNoCase(path.substr(0, folder.size()), folder);
}

// The reserved bytes belong to the place in the file, whichever book moves through it.
void TakeBook(RecentEntry& to, const RecentEntry& from) {
  to.path = from.path;
  to.innerName = from.innerName;
  to.codePage = from.codePage;
  to.format = from.format;
  to.textLength = from.textLength;
  to.position = from.position;
  to.date = from.date;
}

}  // namespace

DateTime RecentDate::Unpack() const {
  if (Get(unknown)) return {};
  return {Get(year), Get(month), Get(day), Get(hour), Get(minute)};
}

RecentDate PackRecentDate(const DateTime& time) {
  RecentDate date;
  // Only the last two digits are kept: 2024 is stored as 24, and Unpack adds no century.
  date.Set(RecentDate::year, time.year % 100);
  date.Set(RecentDate::month, time.month);
  date.Set(RecentDate::day, time.day);
  date.Set(RecentDate::hour, time.hour);
  date.Set(RecentDate::minute, time.minute);
  return date;
}

// Both file paths are built from the dataFolder_ member, so it must be declared before them. The
// help book fills the first entry until Load finds a stored list.
RecentList::RecentList(const SettingsRecord& settings, const Clock& clock, TextView dataFolder,
                       TextView exeBaseName, TextView programFolder)
    : settings_(settings),
      clock_(clock),
      dataFolder_(dataFolder),
      programFolder_(programFolder),
      listPath_(dataFolder_ + Text(kFilePrefix) + Text(exeBaseName) + u".ini"),
      folderPath_(dataFolder_ + Text(kFilePrefix) + Text(exeBaseName) + u".wm") {
  FillEmptyFolders();
  RecentEntry& helpBook = entries.front();
  helpBook.path.Assign(programFolder_ + u"Folivo2Help.fbz");
  helpBook.codePage = kCodePageUtf8;
  helpBook.format = FormatCode::Of(BookFormat::Fb2);
}

void RecentList::FillEmptyFolders() {
  const auto fill = [](StoredPath& folder, TextView standard) {
    if (folder.View().empty()) folder.Assign(standard);
  };
  fill(folders.booksFolder, u"\\Storage Card\\Books\\");
  fill(folders.tempFolder, u"\\temp\\");
  fill(folders.dataFolder, dataFolder_);
}

void RecentList::Load() {
  auto folderFile = ReadRecordFile<RecentFolders>(folderPath_, kMagic);
  savedFolders_ = folderFile.record;
  foldersReplaceable_ = folderFile.replaceable;
  // savedFolders_ keeps the record as it was read. Defaults filled in afterwards therefore count
  // as a change, and the next Save writes them.
  if (savedFolders_) folders = *savedFolders_;
  // Must come before the entries are read, as ExpandPath needs the books folder.
  FillEmptyFolders();

  auto listFile = ReadRecordFile<RecentEntries>(listPath_, kMagic);
  savedEntries_ = listFile.record;
  entriesReplaceable_ = listFile.replaceable;
  if (!savedEntries_) return;
  // The saved copy is expanded too, so that it compares equal to entries until a book really
  // changes.
  for (RecentEntry& entry : *savedEntries_) {
    ExpandPath(entry);
    entry.position = std::max(entry.position, 0);
  }
  entries = *savedEntries_;
}

void RecentList::ExpandPath(RecentEntry& entry) const {
  const TextView stored = entry.path.View();
  const bool inBooksFolder = stored.starts_with(kBooksFolderMark);
  if (!inBooksFolder && !stored.starts_with(kProgramFolderMark)) return;

  const TextView folder = inBooksFolder ? folders.booksFolder.View() : programFolder_;
  // This is a new string, because stored points into the very field that is assigned below. With
  // the standard books folder, "*a.fb2" becomes "\Storage Card\Books\a.fb2".
  const Text path = Text(folder) + Text(stored.substr(1));
  // An entry without a usable path is emptied, as a shortened path would name some other file.
  if (folder.empty() || path.size() > kMaxPathLength) {
    entry.path = entry.innerName = {};
  } else {
    entry.path.Assign(path);
  }
}

void RecentList::FoldPath(RecentEntry& entry) const {
  const TextView path = entry.path.View();
  // The books folder is tried first, so it wins when it lies inside the program folder. A path
  // under neither is stored in full.
  if (const TextView books = folders.booksFolder.View(); IsUnder(books, path)) {
    entry.path.Assign(kBooksFolderMark + Text(path.substr(books.size())));
  } else if (IsUnder(programFolder_, path)) {
    entry.path.Assign(kProgramFolderMark + Text(path.substr(programFolder_.size())));
  }
}

void RecentList::Save(bool force) {
  // force skips only the waiting time; an unchanged list, or a file that may not be replaced, is
  // still not written. The folders do not wait for the interval.
  if (entriesReplaceable_ && (force || IsSaveDue()) && savedEntries_ != entries) SaveEntries();
  if (foldersReplaceable_ && savedFolders_ != folders && WriteRecordFile(folderPath_, kMagic, folders))
    savedFolders_ = folders;
}

bool RecentList::IsSaveDue() const {
  constexpr Tick kMinute = 60'000;
  const Tick interval = settings_.positionSaveMinutes * kMinute;
  // An interval of 0 makes every save due, and so does the first one since the start.
  return interval == 0 || !lastSaveTick_ || clock_.Now() - *lastSaveTick_ > interval;
}

void RecentList::SaveEntries() {
  RecentEntries folded = entries;
  for (RecentEntry& entry : folded) FoldPath(entry);
  // A failed write leaves savedEntries_ and lastSaveTick_ alone, so the list still counts as
  // changed and the next Save is not held back.
  if (!WriteRecordFile(listPath_, kMagic, folded)) return;
  savedEntries_ = entries;
  lastSaveTick_ = clock_.Now();
}

void RecentList::Add(const ReadingState& state) {
  // The last entry gives way when the book has none of its own.
  const auto own = std::find_if(entries.begin(), entries.end() - 1, [&](const RecentEntry& entry) {
    return entry.path.View() == state.path && (state.keepInner || entry.innerName.View() == state.innerName);
  });
  // Runs from the back so that each book is copied before its entry is overwritten. For a book
  // found at index 2, entry 1 moves to 2 and entry 0 to 1, which frees the front.
  for (auto entry = own; entry != entries.begin(); --entry) TakeBook(*entry, *(entry - 1));

  RecentEntry& entry = entries.front();
  entry.path.Assign(state.path);
  // An empty path leaves an empty entry in front, and the remaining fields are not touched.
  entry.innerName.Assign(state.path.empty() ? TextView() : state.innerName);
  if (state.path.empty()) return;
  entry.codePage = state.codePage;
  entry.format = state.format;
  entry.textLength = state.textLength;
  entry.position = state.position;
  entry.date = PackRecentDate(clock_.LocalTime());
}

// The books after it move up as far as the first empty entry; the last entry loses its book.
void RecentList::Remove(size_t index) {
  if (index >= entries.size()) return;
  for (size_t i = index; i + 1 < entries.size(); ++i) {
    TakeBook(entries[i], entries[i + 1]);
    // Checked after the copy, so the emptiness moves up as well and the last moved book does not
    // appear twice.
    if (entries[i + 1].IsEmpty()) break;
  }
  entries.back().path.Assign({});
  entries.back().innerName.Assign({});
}

std::optional<size_t> RecentList::Find(TextView path, TextView innerName) const {
  const auto found = std::ranges::find_if(entries, [&](const RecentEntry& entry) {
    if (entry.path.View() != path) return false;
    if (!innerName.empty()) return entry.innerName.View() == innerName;
    // Without an inner name, an entry that has one still matches, unless its format is marked
    // insideChm.
    return entry.innerName.View().empty() || !entry.format.Get(FormatCode::insideChm);
  });
  // An empty path would match the unused entries, so it never counts as found.
  if (path.empty() || found == entries.end()) return std::nullopt;
  return found - entries.begin();
}

std::optional<RecentList::Progress> RecentList::GetProgress(TextView path) const {
  // Compares the path alone, so of several books in one archive the one nearest the front answers.
  const auto found = std::ranges::find(entries, path, [](const auto& entry) { return entry.path.View(); });
  if (path.empty() || found == entries.end()) return std::nullopt;
  return Progress{found->PercentRead(), found->date.Unpack()};
}

}  // namespace folivo
