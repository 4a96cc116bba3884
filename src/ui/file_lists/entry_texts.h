#pragma once

#include "state/recent_list.h"
#include "ui/file_lists/listing.h"

// What the lists of files say of their selected row.
namespace folivo {

// The size or, in a list sorted by date, the time; then the extension and how far the book has been read.
[[nodiscard]] Text InfoText(const BrowserEntry& entry, SortMode sortMode,
                            const std::optional<RecentList::Progress>& progress);

[[nodiscard]] Text InfoText(const RecentEntry& entry, int pageShift);
[[nodiscard]] Text PropertiesText(const RecentEntry& entry, int pageShift);

}  // namespace folivo
