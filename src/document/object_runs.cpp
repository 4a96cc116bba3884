#include "document/object_runs.h"

#include "platform/path.h"

namespace folivo {

Text RunBefore(BookParser& parser, Position position, char16_t runChar) {
  Position start = position;
  while (start > 0 && parser.CharAt(start) != runChar) {
    // A picture's name stands right before it, so there is no walking back through the book for one.
    if (runChar == kPictureNameChar && start < position) return {};
    --start;
  }
  while (start > 0 && parser.CharAt(start - 1) == runChar) --start;

  Text run;
  for (Position i = start; i < position && parser.CharAt(i) == runChar && run.size() < kMaxPathLength; ++i) {
    run += static_cast<char16_t>(parser.AttrAt(i));
  }
  return run;
}

}  // namespace folivo
