#pragma once

#include <optional>

#include "view/paging/pager.h"

// The places that the next and previous commands jump to from the shown page.
namespace folivo {

[[nodiscard]] std::optional<Position> NextChapter(const BookParser& document, const LaidOutPage& page);
[[nodiscard]] std::optional<Position> PreviousChapter(const BookParser& document, const LaidOutPage& page);

// A bookmark that would only show the same page again is passed over.
[[nodiscard]] std::optional<Position> NextBookmark(const BookParser& document, const Pager& pager);
[[nodiscard]] std::optional<Position> PreviousBookmark(const BookParser& document, const Pager& pager);

}  // namespace folivo
