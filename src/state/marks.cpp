/*
 * Holds the marks and bookmarks of one book and keeps them in step with a small binary file beside
 * it. Load splits what Parse reads into visible and hidden lists by the length of the text, and
 * Serialise joins them again, so a save does not lose what lies beyond the end. Changes to markers
 * and bookmarks go through SaveChange, which sets unsaved_ and calls Save. bookmarks_ keeps the
 * order of the file, while sortedBookmarks_ is a copy that IndexBookmarks must rebuild after each
 * change, because lookups and removal rely on it.
 */
#include "state/marks.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "platform/file.h"

namespace folivo {
namespace {

constexpr std::string_view kMagic = "fovbmkm1";
constexpr TextView kExtension = u".fvm";
constexpr size_t kReservedBytes = 12;
constexpr uint32_t kTableWords = 64;  // the header ends with a table that nothing reads
constexpr size_t kMaxFileSize = 16 << 20;

struct BookmarkRecord {
  FixedText<128> title;
  int32_t position = 0;
  StoredTime created;
};
static_assert(sizeof(BookmarkRecord) == 276, "the marks file holds this record as it is");
constexpr size_t kMaxTitleLength = decltype(BookmarkRecord::title)::kMaxLength;

bool IsMarker(const Mark& mark) { return mark.kind == MarkKind::Marker; }

// Both ends count, so a marker from 10 to 20 touches a range from 20 to 30, although they share no
// position.
bool Touches(const Mark& mark, int start, int end) {
  return IsMarker(mark) && mark.end >= start && mark.start <= end;
}

// Serialise counts the free entries and search hits too, so each must still fill its place. They
// are written as -1, -1, which Parse skips.
void PutMark(ByteWriter& file, const Mark& mark) {
  const Mark stored = IsMarker(mark) ? mark : Mark{};
  file.U32Le(stored.start).U32Le(stored.end);
}

void PutBookmark(ByteWriter& file, const Bookmark& bookmark) {
  BookmarkRecord record{.position = bookmark.position, .created = bookmark.created};
  record.title.Assign(bookmark.title);
  file.Record(record);
}

}  // namespace

Text CompanionPath(TextView bookPath, TextView entryName) {
  constexpr size_t kMaxPlainLength = 250;
  // Cutting here leaves room for the extension that Load appends.
  if (entryName.empty()) return Text(bookPath.substr(0, kMaxPlainLength));

  const TextView folder = FolderOf(bookPath);
  const size_t room = kMaxPathLength - kExtension.size();
  // std::min keeps the subtraction from wrapping round when the folder alone is longer than the
  // room; the name is then cut to nothing.
  return Text(folder) + Text(FileNameOf(entryName).substr(0, room - std::min(room, folder.size())));
}

Text BookmarkTitle(TextView text, size_t maxLength) {
  if (text.empty()) return u"*";
  // The ellipsis takes one place of the limit: with a limit of 125, a text of 130 becomes 124
  // characters and the ellipsis. maxLength must be at least 1 here.
  return text.size() <= maxLength ? Text(text) : Text(text.substr(0, maxLength - 1)) + kEllipsis;
}

void BookMarks::Load(TextView companionPath, int textLength) {
  *this = {};
  if (companionPath.empty()) return;

  const Text path = Text(companionPath) + Text(kExtension);
  const auto bytes = ReadWholeFile(path, kMaxFileSize);
  if (bytes || IsMissing(path)) path_ = path;
  if (!bytes) return;

  // A damaged file stays until a change replaces it; a sound one without marks is due to go.
  const bool sound = Parse(ByteReader(*bytes), textLength);
  unsaved_ = sound && IsEmpty();
  IndexBookmarks();
}

bool BookMarks::Parse(ByteReader file, int textLength) {
  if (!file.Matches(kMagic)) return false;
  const size_t tableWords = file.Skip(kReservedBytes).U32Le();
  // Skips a second count word as well as the table: with 64 table words that is 65 * 4 = 260
  // bytes.
  file.Skip((1 + tableWords) * sizeof(uint32_t));

  for (int left = file.I32Le(); left > 0; --left) {
    // Braces evaluate their contents from left to right, so the start is read before the end.
    const Mark mark{MarkKind::Marker, file.I32Le(), file.I32Le()};
    if (!file.Ok()) return false;
    // The end is exclusive and may equal the text length, while a bookmark's position must lie
    // below it. In a text of 1000, a marker from 990 to 1000 is visible but a bookmark at 1000 is
    // hidden.
    if (mark.start < 0 || mark.start >= mark.end) continue;
    (mark.end <= textLength ? marks_ : hiddenMarks_).push_back(mark);
  }
  for (int left = file.I32Le(); left > 0; --left) {
    const auto record = file.Record<BookmarkRecord>();
    // Also ends the loop early when the count promises more records than the file has.
    if (!file.Ok()) return false;
    if (record.position < 0 || record.title.View().empty()) continue;
    auto& list = record.position < textLength ? bookmarks_ : hiddenBookmarks_;
    list.push_back({Text(record.title.View()), record.position, record.created});
  }
  return file.Ok();
}

Bytes BookMarks::Serialise() const {
  ByteWriter file;
  file.Chars(kMagic).Zeros(kReservedBytes).U32Le(kTableWords).U32Le(kTableWords);
  for (uint32_t word = 0; word < kTableWords; ++word) file.U32Le(word);

  file.U32Le(marks_.size() + hiddenMarks_.size());
  for (const Mark& mark : marks_) PutMark(file, mark);
  for (const Mark& mark : hiddenMarks_) PutMark(file, mark);

  file.U32Le(bookmarks_.size() + hiddenBookmarks_.size());
  for (const Bookmark& bookmark : bookmarks_) PutBookmark(file, bookmark);
  for (const Bookmark& bookmark : hiddenBookmarks_) PutBookmark(file, bookmark);
  return file.Release();
}

bool BookMarks::IsEmpty() const {
  // Free entries and search hits do not keep the file alive, but hidden marks and bookmarks do.
  return std::ranges::none_of(marks_, IsMarker) && hiddenMarks_.empty() && bookmarks_.empty() &&
         hiddenBookmarks_.empty();
}

void BookMarks::Save() {
  if (!unsaved_ || path_.empty()) return;
  unsaved_ = !(IsEmpty() ? RemoveFile(path_) || IsMissing(path_) : WriteWholeFile(path_, Serialise()));
}

void BookMarks::SaveChange() {
  unsaved_ = true;
  Save();
}

void BookMarks::AddMark(int start, int end, MarkKind kind) {
  if (start >= end) return;
  ClearSearchMarks();
  // Other kinds are not stored, so adding one needs no save.
  if (kind != MarkKind::Marker) return marks_.push_back({kind, start, end});

  bool touched = false;
  for (Mark& mark : marks_) {
    if (!Touches(mark, start, end)) continue;
    // Freed in place, and the loop goes on, as one range can touch several: adding 20 to 30 beside
    // markers 10 to 20 and 30 to 40 frees both and adds none.
    mark = {};
    touched = true;
  }
  if (!touched) marks_.push_back({kind, start, end});
  SaveChange();
}

bool BookMarks::TouchesMarker(int start, int end) const {
  return std::ranges::any_of(marks_, [=](const Mark& mark) { return Touches(mark, start, end); });
}

void BookMarks::ClearSearchMarks() {
  std::erase_if(marks_, [](const Mark& mark) { return mark.kind == MarkKind::SearchHit; });
}

std::optional<int> BookMarks::NextMarkStart(int position) {
  ClearSearchMarks();
  std::optional<int> nearest;
  // The list is in order of adding, not of position, so all of it is searched. The comparison is
  // strict, so a marker that starts at the position itself is passed over.
  for (const Mark& mark : marks_) {
    if (IsMarker(mark) && mark.start > position) nearest = std::min(mark.start, nearest.value_or(mark.start));
  }
  return nearest;
}

std::optional<int> BookMarks::PreviousMarkStart(int position) {
  ClearSearchMarks();
  std::optional<int> nearest;
  for (const Mark& mark : marks_) {
    if (IsMarker(mark) && mark.start < position) nearest = std::max(mark.start, nearest.value_or(mark.start));
  }
  return nearest;
}

void BookMarks::AddBookmark(TextView title, int position, const DateTime& created) {
  bookmarks_.push_back({BookmarkTitle(title, kMaxTitleLength), position, StoredTime::Of(created)});
  IndexBookmarks();
  SaveChange();
}

void BookMarks::RemoveBookmark(size_t index) {
  if (index >= sortedBookmarks_.size()) return;
  // The index counts in the sorted copy, so the bookmark is found by value. The copy must match
  // bookmarks_, or the search could give end(), which must not be erased. Of two equal bookmarks
  // it does not matter which one goes.
  bookmarks_.erase(std::ranges::find(bookmarks_, sortedBookmarks_[index]));
  IndexBookmarks();
  SaveChange();
}

void BookMarks::IndexBookmarks() {
  sortedBookmarks_ = bookmarks_;
  std::ranges::stable_sort(sortedBookmarks_, {}, &Bookmark::position);
}

std::optional<int> BookMarks::NextBookmark(int position) const {
  // Skips all bookmarks at the position itself: with 10, 20, 20 and 30, the next after 20 is 30.
  // PreviousBookmark uses lower_bound to reach the first 20 and steps back to 10.
  const auto next = std::ranges::upper_bound(sortedBookmarks_, position, {}, &Bookmark::position);
  if (next == sortedBookmarks_.end()) return std::nullopt;
  return next->position;
}

std::optional<int> BookMarks::PreviousBookmark(int position) const {
  const auto next = std::ranges::lower_bound(sortedBookmarks_, position, {}, &Bookmark::position);
  if (next == sortedBookmarks_.begin()) return std::nullopt;
  return std::prev(next)->position;
}

}  // namespace folivo
