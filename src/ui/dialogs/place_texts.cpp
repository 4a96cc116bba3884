#include "ui/dialogs/place_texts.h"

#include "base/format.h"

namespace folivo {

Text OneLine(TextView text) {
  Text line;
  for (const char16_t c : text) {
    if (c > u' ') {
      line += c;
    } else if (!line.empty() && line.back() != u' ') {
      line += u' ';
    }
  }
  return line;
}

Text PlaceText(TextView pattern, int position, int length, int pageShift) {
  const float percent = length > 0 ? static_cast<float>(position) / static_cast<float>(length) * 100 : 0;
  return Format(pattern, position >> pageShift, length >> pageShift, percent);
}

}  // namespace folivo
