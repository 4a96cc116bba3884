#pragma once

#include <optional>

#include "document/book.h"
#include "platform/clock.h"
#include "platform/power_status.h"
#include "state/display_block.h"
#include "state/reading_place.h"
#include "view/layout/laid_out_page.h"

namespace folivo {

// What the indicators show that only the interface thread may find out.
struct DeviceStatus {
  DateTime time;
  PowerStatus battery;
  std::optional<int> autoscrollPeriod;  // while it runs
};

struct BookTitles {
  TextView fileName;
  TextView author;
  TextView title;
  TextView chapter;

  // A text that is missing gives way to the one listed before it.
  [[nodiscard]] TextView Choose(TitleKind kind) const;
};

struct StatusValues {
  DeviceStatus device;
  ReadingPlace place;
  BookTitles titles;
};

// The titles are views of the book's own.
[[nodiscard]] StatusValues CollectStatusValues(const Book& book, const LaidOutPage& page, int pageShift,
                                               const DeviceStatus& device);

}  // namespace folivo
