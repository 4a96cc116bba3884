// The marks file of a book; the first byte gives the length of the book's text.

#include "fuzzed_book.h"
#include "state/marks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  if (size == 0) return 0;
  const FuzzedFile file(u"book.fvm", ByteView(data + 1, size - 1));
  const int textLength = data[0] * 16;
  BookMarks marks;
  marks.Load(file.folder.Path(u"book"), textLength);
  for (const int position : {0, textLength / 2, textLength}) {
    (void)marks.NextMarkStart(position), (void)marks.PreviousMarkStart(position);
    (void)marks.NextBookmark(position), (void)marks.PreviousBookmark(position);
  }
  marks.AddMark(textLength / 3, textLength / 2, MarkKind::Marker);
  marks.AddBookmark(u"Глава", textLength / 4, {2024, 3, 9, 14, 5, 7});
  if (!marks.Bookmarks().empty()) marks.RemoveBookmark(0);
  marks.Save();
  return 0;
}
