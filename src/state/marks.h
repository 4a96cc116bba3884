#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/byte_reader.h"
#include "base/text.h"
#include "state/stored_fields.h"

namespace folivo {

enum class MarkKind { Free, Marker, SearchHit };  // a removed marker stays in the list as Free

// The document positions from start up to, but without, end.
struct Mark {
  MarkKind kind = MarkKind::Free;
  int start = -1;
  int end = -1;

  bool operator==(const Mark&) const = default;
};

struct Bookmark {
  Text title;
  int position = 0;
  StoredTime created;

  bool operator==(const Bookmark&) const = default;
};

// What the names of the files beside a book begin with. Those of an archive member lie beside the
// archive and are named after the member.
[[nodiscard]] Text CompanionPath(TextView bookPath, TextView entryName);

// The title that a bookmark gets: never empty, and cut with an ellipsis when it is too long.
[[nodiscard]] Text BookmarkTitle(TextView text, size_t maxLength);

// The markers, the search hit and the bookmarks of one book. Every change of a marker or a bookmark
// is written to the marks file at once; failures are silent.
class BookMarks {
 public:
  // Until this is called there is no file. Marks beyond the text's end are hidden but stay in it.
  void Load(TextView companionPath, int textLength);

  // Writes a change that is not on disk yet, or deletes the file when nothing is left for it. A file
  // that could not be read is left alone.
  void Save();

  [[nodiscard]] std::span<const Mark> Marks() const { return marks_; }

  // Ends the search hit. A marker that touches others removes them instead of being added.
  void AddMark(int start, int end, MarkKind kind);
  // Whether a marker overlaps the range or meets one of its ends.
  [[nodiscard]] bool TouchesMarker(int start, int end) const;
  void ClearSearchMarks();

  // The start of the nearest marker after, or before, the position. Both end the search hit.
  [[nodiscard]] std::optional<int> NextMarkStart(int position);
  [[nodiscard]] std::optional<int> PreviousMarkStart(int position);

  // In the order of their positions.
  [[nodiscard]] std::span<const Bookmark> Bookmarks() const { return sortedBookmarks_; }

  void AddBookmark(TextView title, int position, const DateTime& created);
  void RemoveBookmark(size_t index);

  // The position of the nearest bookmark after, or before, the position.
  [[nodiscard]] std::optional<int> NextBookmark(int position) const;
  [[nodiscard]] std::optional<int> PreviousBookmark(int position) const;

 private:
  [[nodiscard]] bool Parse(ByteReader file, int textLength);
  [[nodiscard]] Bytes Serialise() const;
  [[nodiscard]] bool IsEmpty() const;
  void IndexBookmarks();
  void SaveChange();

  Text path_;  // empty when no file may be written
  bool unsaved_ = false;
  std::vector<Mark> marks_;
  std::vector<Mark> hiddenMarks_;
  std::vector<Bookmark> bookmarks_;  // in the file's order
  std::vector<Bookmark> hiddenBookmarks_;
  std::vector<Bookmark> sortedBookmarks_;
};

}  // namespace folivo
