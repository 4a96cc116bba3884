#pragma once

#include "base/text.h"
#include "platform/clock.h"
#include "state/settings_record.h"

namespace folivo {

// Where and when a quote was taken.
struct QuoteOrigin {
  Text bookPath;
  Text entryName;
  int bookCodePage = 0;
  double percentRead = 0;
  int pageEnd = 0;  // a document position
  int textLength = 0;
  DateTime time;
};

// The file that the settings send a quote to: the common one, or that of its book.
class QuoteFile {
 public:
  QuoteFile(const SettingsRecord& settings, TextView dataFolder, const QuoteOrigin& origin);

  // The longest name that keeps the path within its limit.
  [[nodiscard]] size_t MaxNameLength() const;

  // A failure leaves the file as it was.
  [[nodiscard]] bool Append(TextView quote, bool withHeader) const;

  Text name;  // without the folder and the suffix; the user may choose another

 private:
  Text folder_;
  int codePage_;
  Text suffix_;
  Text header_;
};

}  // namespace folivo
