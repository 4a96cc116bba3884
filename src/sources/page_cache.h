#pragma once

#include <algorithm>
#include <array>

#include "base/bytes.h"
#include "sources/book_file.h"

namespace folivo {

// The most recently filled pages of a byte source. A hit does not change which page goes next.
template <int32_t PageSize, size_t PageCount>
class PageCache {
 public:
  struct Page {
    SourceOffset start = -1;
    Bytes bytes;

    // The bytes from a position in this page on; none when the page ends before it.
    [[nodiscard]] ByteView From(SourceOffset position) const {
      return ByteView(bytes).subspan(std::min<size_t>(position - start, bytes.size()));
    }
  };

  [[nodiscard]] static constexpr SourceOffset StartOf(SourceOffset position) {
    return position / PageSize * PageSize;
  }

  [[nodiscard]] const Page* Find(SourceOffset position) const {
    for (const Page& page : pages_) {
      if (page.start == StartOf(position)) return &page;
    }
    return nullptr;
  }

  // Empties the oldest page and sizes it for a position of a source. The caller fills it and sets its start.
  [[nodiscard]] Page& Recycle(SourceOffset position, int32_t sourceSize) {
    Page& page = pages_[next_++ % PageCount];
    page.start = -1;
    page.bytes.resize(std::min(PageSize, sourceSize - StartOf(position)));
    return page;
  }

 private:
  std::array<Page, PageCount> pages_;
  size_t next_ = 0;
};

}  // namespace folivo
