#pragma once

#include "base/text.h"
#include "state/settings_record.h"

// Text files of the data folder that only grow, with their encoding in their names: the quote files
// and the log of looked-up words.
namespace folivo {

// The code page that the settings choose, which may be the book's own.
[[nodiscard]] int OutputCodePage(const SettingsRecord& settings, int bookCodePage);

// Each kind of file has its own words for the two byte orders of UTF-16.
struct Utf16Names {
  TextView littleEndian;
  TextView bigEndian;
};

// Such as ".1251.txt" or ".utf8.txt".
[[nodiscard]] Text EncodingSuffix(int codePage, Utf16Names utf16);

// Creates the file when it is missing, without a byte-order mark. A failure leaves it as it was.
[[nodiscard]] bool AppendText(TextView path, TextView text, int codePage);

}  // namespace folivo
