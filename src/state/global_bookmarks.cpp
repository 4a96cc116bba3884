/*
 * Keeps bookmarks of many books in one sorted list and mirrors it as a plain run of fixed-size
 * records. Load decides through path_ whether a file may be written at all, and unsaved_ tells
 * Save whether the list has changed since the last successful write. Load and Add both end in
 * Sort, so an index given to Remove counts in the same order that All shows.
 */
#include "state/global_bookmarks.h"

#include <algorithm>
#include <tuple>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "platform/file.h"
#include "state/marks.h"

namespace folivo {
namespace {

constexpr TextView kFileName = u"$folivo_global.$ab";
constexpr size_t kMaxFileSize = 64 << 20;
constexpr size_t kMaxTextLength = 125;

struct GlobalBookmarkRecord {
  FixedText<128> text;
  int32_t position = 0;
  StoredTime created;
  int32_t codePage = 0;
  FormatCode format;
  StoredPath path;
  StoredPath innerName;
};
static_assert(sizeof(GlobalBookmarkRecord) == 1324, "the file holds this record as it is");

GlobalBookmark FromRecord(const GlobalBookmarkRecord& record) {
  return {BookmarkTitle(record.text.View(), record.text.kMaxLength),
          record.position,
          record.created,
          record.codePage,
          record.format,
          Text(record.path.View()),
          Text(record.innerName.View())};
}

GlobalBookmarkRecord ToRecord(const GlobalBookmark& bookmark) {
  GlobalBookmarkRecord record{{}, bookmark.position, bookmark.created, bookmark.codePage, bookmark.format};
  record.text.Assign(bookmark.text);
  record.path.Assign(bookmark.path);
  record.innerName.Assign(bookmark.innerName);
  return record;
}

}  // namespace

void GlobalBookmarks::Load(TextView dataFolder) {
  *this = {};
  const Text path = Text(dataFolder) + Text(kFileName);
  if (path.size() > kMaxPathLength) return;
  const auto bytes = ReadWholeFile(path, kMaxFileSize);
  // A missing file may be created later. One that exists but could not be read leaves path_ empty,
  // so Save cannot overwrite it.
  if (bytes || IsMissing(path)) path_ = path;
  if (!bytes) return;

  // A partial record at the end is ignored: 3000 bytes give two records of 1324 and leave 352
  // unread.
  for (ByteReader file(*bytes); file.Remaining() >= sizeof(GlobalBookmarkRecord);) {
    GlobalBookmark bookmark = FromRecord(file.Record<GlobalBookmarkRecord>());
    if (!bookmark.path.empty() && bookmark.position >= 0) bookmarks_.push_back(std::move(bookmark));
  }
  Sort();
}

void GlobalBookmarks::Save() {
  if (!unsaved_ || path_.empty()) return;
  ByteWriter file;
  for (const GlobalBookmark& bookmark : bookmarks_) file.Record(ToRecord(bookmark));
  // A failed write or removal keeps unsaved_ set, so the next Save tries again. A file that is
  // already gone counts as removed.
  unsaved_ =
      !(bookmarks_.empty() ? RemoveFile(path_) || IsMissing(path_) : WriteWholeFile(path_, file.View()));
}

void GlobalBookmarks::Add(GlobalBookmark bookmark) {
  bookmark.text = BookmarkTitle(bookmark.text, kMaxTextLength);
  bookmarks_.push_back(std::move(bookmark));
  Sort();
  unsaved_ = true;
  Save();
}

void GlobalBookmarks::Remove(size_t index) {
  if (index >= bookmarks_.size()) return;
  bookmarks_.erase(bookmarks_.begin() + index);
  unsaved_ = true;
}

void GlobalBookmarks::Sort() {
  // Bookmarks at the same place keep their order, as the sort is stable.
  std::ranges::stable_sort(bookmarks_, {}, [](const GlobalBookmark& bookmark) {
    return std::tie(bookmark.path, bookmark.innerName, bookmark.position);
  });
}

}  // namespace folivo
