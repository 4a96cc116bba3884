/*
 * Turns a list row into the text shown for it: one line for the browser, one for the recent files,
 * and a longer block of properties. The public functions join strings made by the small helpers
 * above them, so both texts of a recent entry agree on its progress and date. Nothing is kept
 * between calls.
 */
#include "ui/file_lists/entry_texts.h"

#include <chrono>

#include "base/format.h"
#include "platform/path.h"
#include "state/reading_place.h"

namespace folivo {
namespace {

// Without its dot; empty when it is long, or is all of a name like .profile.
TextView ShortExtension(TextView name) {
  constexpr size_t kMaxLength = 4;
  const TextView extension = ExtensionOf(name);
  // The empty test comes first because size() is unsigned and size() - 1 would wrap around.
  // ".html" passes with 4 letters, while ".shtml" with 5 gives an empty text.
  if (extension.empty() || extension == name || extension.size() - 1 > kMaxLength) return {};
  return extension.substr(1);
}

Text SizeText(uint32_t size) {
  constexpr uint32_t kKilobyte = 1024, kMegabyte = 1024 * kKilobyte;
  const auto inUnits = [size](uint32_t unit, TextView name) {
    // Below ten units one decimal is shown; from there on the integer division drops the
    // remainder. So 1536 bytes give " 1.5kb" and 20479 bytes give " 19kb".
    return size < 10 * unit ? Format(u" %1.1f%s", static_cast<double>(size) / unit, name)
                            : Format(u" %d%s", size / unit, name);
  };
  if (size < kKilobyte) return Format(u" %db", size);
  return size < kMegabyte ? inUnits(kKilobyte, u"kb") : inUnits(kMegabyte, u"Mb");
}

// As the file system stores it, in no local zone.
Text FileTimeText(int64_t lastWrite) {
  namespace chrono = std::chrono;
  const chrono::sys_time<chrono::nanoseconds> moment{chrono::nanoseconds(lastWrite)};
  // Floor rounds toward the past even for times before 1970, so the time left after taking off the
  // day is never negative. A lastWrite of 0 gives "70:01:01 00:00".
  const auto minute = chrono::floor<chrono::minutes>(moment);
  const auto day = chrono::floor<chrono::days>(minute);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(minute - day);
  return Format(u"%02d:%02d:%02d %02d:%02d", int{date.year()} % 100, unsigned{date.month()},
                unsigned{date.day()}, time.hours().count(), time.minutes().count());
}

Text ProgressText(const RecentEntry& entry, int pageShift) {
  return Format(u"%1.2f%%, %d/%d", entry.PercentRead(), NumberedPage(entry.position, pageShift),
                NumberedPage(entry.textLength, pageShift));
}

Text DateText(RecentDate date) {
  const DateTime time = date.Unpack();
  return Format(u"%02d/%02d/%02d %02d:%02d", time.year, time.month, time.day, time.hour, time.minute);
}

Text CodePageText(int codePage) {
  if (codePage == kCodePageUtf8) return u"UTF-8";
  return codePage > kCodePageUtf8 ? u"Unicode" : Format(u"cp %d", codePage);
}

}  // namespace

Text InfoText(const BrowserEntry& entry, SortMode sortMode,
              const std::optional<RecentList::Progress>& progress) {
  const bool byDate = sortMode == SortMode::Date;
  // The ".." row is made without a time, and its 0 would otherwise be shown as a day in 1970.
  if (entry.IsFolder())
    return byDate && entry.name != u".." ? u"DIR " + FileTimeText(entry.lastWrite) : u"DIR";

  Text text = Format(u"%s, %s", byDate ? FileTimeText(entry.lastWrite) : SizeText(entry.size),
                     ShortExtension(entry.name));
  if (progress) {
    const auto& [percent, date] = *progress;
    text += Format(u", %1.2f%%, %02d/%02d/%02d", percent, date.day, date.month, date.year);
  }
  return text;
}

Text InfoText(const RecentEntry& entry, int pageShift) {
  return Format(u"%s, %s", ProgressText(entry, pageShift), DateText(entry.date));
}

Text PropertiesText(const RecentEntry& entry, int pageShift) {
  return Format(u"%s/%s\r\n%s, %d byte\r\n%s\r\n%s", entry.path.View(), entry.innerName.View(),
                ProgressText(entry, pageShift), entry.textLength, CodePageText(entry.codePage),
                DateText(entry.date));
}

}  // namespace folivo
