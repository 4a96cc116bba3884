#pragma once

#include <optional>

#include "base/image.h"
#include "document/document_codes.h"
#include "platform/clock.h"
#include "sources/book_file.h"
#include "sources/pictures/decode_picture.h"

// What the pre-scan collects on its way.
namespace folivo {

struct ContentsEntry {
  static constexpr size_t kMaxTitleLength = 125;

  Text title;
  Position position = -1;  // until the title has a character
  int depth = 0;
};

struct Anchor {
  Text name;
  Position position = 0;
};

// How the source holds a picture.
enum class PictureData { None, Base64, RawBytes, HexDigits, InDecoder };

struct PictureEntry {
  Text name;
  PictureData dataKind = PictureData::None;
  SourceOffset sourceStart = -1;
  SourceOffset sourceEnd = -1;  // until the end of the data has been found

  Image bitmap;                     // empty until it is decoded, and again once it is released
  std::optional<PictureKind> kind;  // of the bitmap
  bool failed = false;              // it is not tried again
  Tick lastDrawn = 0;
};

enum class FieldKind { Heading, Value, Genre };  // a heading has no value; a genre's is a code

struct DescriptionField {
  Text label;
  Text value;
  FieldKind kind = FieldKind::Value;
  bool open = false;
};

}  // namespace folivo
