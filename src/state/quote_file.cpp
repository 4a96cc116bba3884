/*
 * Prepares the name, encoding and header of a quote once, in the constructor, so that Append only
 * has to join them. A caller may change name in between; folder, suffix and header stay as they
 * were.
 */
#include "state/quote_file.h"

#include <algorithm>

#include "base/format.h"
#include "platform/path.h"
#include "state/output_file.h"
#include "state/reading_place.h"

namespace folivo {

QuoteFile::QuoteFile(const SettingsRecord& settings, TextView dataFolder, const QuoteOrigin& origin)
    : folder_(dataFolder),
      codePage_(OutputCodePage(settings, origin.bookCodePage)),
      suffix_(EncodingSuffix(codePage_, {u"unicode", u"unicode-be"})) {
  const DateTime& time = origin.time;
  // The end of the page and the text length are positions, turned into page numbers with the same
  // shift.
  header_ = Format(u"\r\n\r\n * %1.2f%% %d/%d\r\n * %02d/%02d/%02d %02d:%02d\r\n", origin.percentRead,
                   NumberedPage(origin.pageEnd, settings.pageShift),
                   NumberedPage(origin.textLength, settings.pageShift), time.year, time.month, time.day,
                   time.hour, time.minute);
  if (settings.quoteFlags.Get(QuoteFlags::filePerBook)) {
    name = FileNameOf(origin.entryName.empty() ? origin.bookPath : origin.entryName);
  } else {
    name = u"$folivo_memo";
    // The common file mixes books, so its header must also say where the quote comes from.
    header_ += Format(u" %s/%s\r\n", origin.bookPath, origin.entryName);
  }
  header_ += u"\r\n";
}

size_t QuoteFile::MaxNameLength() const {
  // Gives 0 instead of wrapping round when folder and suffix already fill the limit.
  return kMaxPathLength - std::min(kMaxPathLength, folder_.size() + suffix_.size());
}

bool QuoteFile::Append(TextView quote, bool withHeader) const {
  return AppendText(folder_ + name + suffix_, (withHeader ? header_ : Text()) + Text(quote), codePage_);
}

}  // namespace folivo
