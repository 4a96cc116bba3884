#pragma once

#include "document/book_parser.h"

namespace folivo {

// The picture of the object at a position, decoded if need be with its transparency blended into
// the background; the parser's missingPicture when there is none to show. Its bitmap is good until
// the next picture is looked for.
[[nodiscard]] PictureEntry& FindPictureAt(BookParser& parser, Position position, Colour background = kWhite);

// When the position holds a picture: asks, saves it as a file and has the desktop open that.
void OpenPictureAt(BookParser& parser, Position position);

}  // namespace folivo
