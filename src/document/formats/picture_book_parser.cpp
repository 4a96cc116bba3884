#include "document/formats/picture_book_parser.h"

#include "document/book.h"

namespace folivo {
namespace {

constexpr TextView kPictureName = u"+img";

struct PictureBookState {
  bool pictureQueued = false;
};

}  // namespace

bool IsPictureFile(Book& book) {
  constexpr size_t kSampleSize = 32;
  const auto kind = PictureKindOf(book.decoder->ReadBytes(0, kSampleSize));
  return kind && HasExtensionOf(*kind, book.SourceName());
}

void PictureBookParser::Begin(const ParseRequest& request) {
  UseCodePage(request.codePage.value_or(AnsiCodePage()));
  format = With(FormatCode::Of(BookFormat::Picture), FormatCode::option1, true);
  sourceViewable = false;
  scanState.pending.Clear();
}

// The codes take their positions only while some of the source is left, so that is passed over last.
std::optional<char16_t> PictureBookParser::NextChar(char16_t /*c*/) {
  if (std::exchange(FormatState<PictureBookState>().pictureQueued, true)) {
    source.Seek(source.SourceSize());
  } else {
    AddPicture(kPictureName, PictureData::RawBytes, 0, source.SourceSize() - 1);
    PushPicture(kPictureName);
    PushCode(ControlCode::ParagraphStart);
  }
  return std::nullopt;
}

}  // namespace folivo
