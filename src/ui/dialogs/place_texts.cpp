/*
 * Turns book text and positions into short texts for list rows.
 */
#include "ui/dialogs/place_texts.h"

#include "base/format.h"
#include "state/reading_place.h"

namespace folivo {

Text OneLine(TextView text) {
  Text line;
  for (const char16_t c : text) {
    // One blank may remain at the end: "\r\n A  b \n" becomes "A b ".
    if (c > u' ') {
      line += c;
    } else if (!line.empty() && line.back() != u' ') {
      line += u' ';
    }
  }
  return line;
}

Text PlaceText(TextView pattern, int position, int length, int pageShift) {
  const ReadingPlace place = ReadingPlace::At(position, length, pageShift);
  return Format(pattern, place.pageNumber, place.pageCount, place.percentRead);
}

}  // namespace folivo
