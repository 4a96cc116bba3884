// The file of bookmarks into any book.

#include "fuzzed_book.h"
#include "state/global_bookmarks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  const FuzzedFile file(u"$folivo_global.$ab", ByteView(data, size));
  GlobalBookmarks bookmarks;
  bookmarks.Load(file.folder.Path());
  // Adding comes first, so that Remove(0) has an entry to take even when the input loads as an
  // empty list.
  bookmarks.Add({.text = u"Глава", .position = 3, .path = file.folder.Path(u"book.fb2")});
  bookmarks.Remove(0);
  bookmarks.Save();
  return 0;
}
