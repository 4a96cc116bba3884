/*
 * Gathers what the indicators show for one page: the device status as given, the reading place and
 * the titles. The titles are not copied, so the book and its contents must outlive the values.
 */
#include "view/indicators/status_values.h"

#include <algorithm>
#include <array>

#include "platform/path.h"

namespace folivo {
namespace {

TextView ChapterOf(const BookParser& document, const LaidOutPage& page) {
  // A heading's entry lies behind the marks that its page starts with.
  const Position position = FirstCharacterOf(page);
  const auto& contents = document.contents;
  // This relies on the contents being in order of position. With entries at 100 and 500, position
  // 300 stops at 500 and gives the title at 100; before the first entry the chapter is empty.
  const auto next =
      std::ranges::find_if(contents, [&](const ContentsEntry& entry) { return entry.position > position; });
  return next == contents.begin() ? TextView() : TextView(std::prev(next)->title);
}

}  // namespace

TextView BookTitles::Choose(TitleKind kind) const {
  const std::array texts{fileName, author, title, chapter};
  // Only the file name can be returned empty, as the walk back stops there.
  size_t index = std::min(static_cast<size_t>(kind), texts.size() - 1);
  while (index > 0 && texts[index].empty()) --index;
  return texts[index].substr(texts[index].starts_with(kPathSeparator) ? 1 : 0);
}

StatusValues CollectStatusValues(const Book& book, const LaidOutPage& page, int pageShift,
                                 const DeviceStatus& device) {
  return {.device = device,
          .place = ReadingPlace::At(page.start, book.parser->length, pageShift),
          .titles = {book.displayName, book.author, book.title, ChapterOf(*book.parser, page)}};
}

}  // namespace folivo
