/*
 * Serves the decoded text from a small cache of pages, which FillPage of the derived decoder fills
 * on a miss.
 */
#include "sources/text_decoder.h"

namespace folivo {

ByteView TextDecoder::PageFrom(SourceOffset position) {
  if (position < 0 || position >= size) return {};
  if (const auto* cached = cache_.Find(position)) return cached->From(position);

  Cache::Page& page = cache_.Recycle(position, size);
  const SourceOffset start = Cache::StartOf(position);
  const size_t filled = FillPage(start, page.bytes);
  // The source may have learned on the way that it ends sooner than it claimed.
  page.bytes.resize(std::clamp<int64_t>(size - start, 0, static_cast<int64_t>(page.bytes.size())));
  for (size_t i = filled; i < page.bytes.size(); ++i) {
    // The index within the page serves as the position, since pages start at even offsets and only
    // parity matters.
    page.bytes[i] = FillerAt(static_cast<SourceOffset>(i));
  }
  page.start = start;
  return page.From(position);
}

Bytes TextDecoder::ReadBytes(SourceOffset position, size_t count) {
  Bytes bytes;
  while (bytes.size() < count) {
    // The view lasts only until the next call, so each piece is copied before another page is
    // asked for.
    const ByteView page = PageFrom(position + static_cast<SourceOffset>(bytes.size()));
    if (page.empty()) break;
    const ByteView wanted = page.first(std::min(page.size(), count - bytes.size()));
    bytes.insert(bytes.end(), wanted.begin(), wanted.end());
  }
  return bytes;
}

}  // namespace folivo
