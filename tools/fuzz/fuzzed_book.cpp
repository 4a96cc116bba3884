/*
 * Turns one fuzzer input into a book file in a fresh folder, then opens it and walks through it.
 * The constructor takes the choice byte and perhaps an options byte off the front and writes the
 * rest to the file, so Open depends on the name and format chosen there.
 */
#include "fuzzed_book.h"

#include <cstdio>
#include <cstdlib>

#include "document/picture_actions.h"
#include "state/settings_defaults.h"

namespace folivo {
namespace {

// Mostly detection; the formats that may be forced on any book take the rest.
constexpr std::optional<BookFormat> kFormats[] = {
    std::nullopt,    std::nullopt,          std::nullopt,     std::nullopt,
    std::nullopt,    BookFormat::PlainText, BookFormat::Html, BookFormat::Fb2,
    BookFormat::Rtf, BookFormat::Docx,      BookFormat::Odt,  BookFormat::AbiWord,
};

}  // namespace

void FuzzFault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

FuzzedBook::FuzzedBook(ByteView input) : settings(DefaultSettings()) {
  book.dataFolder = folder.Path();
  book.onAsk = [](TextView, MessageKind) { return false; };
  // With 25 names, a choice of 130 gives name 130 % 25 = 5, book.doc, and format 130 / 25 = 5,
  // PlainText. Empty input counts as choice 0.
  const uint8_t choice = input.empty() ? 0 : input.front();
  input = input.subspan(input.empty() ? 0 : 1);
  fileName_ = kFuzzedFileNames[choice % std::size(kFuzzedFileNames)];
  if (const auto forced = kFormats[choice / std::size(kFuzzedFileNames) % std::size(kFormats)]) {
    // The options of a forced format come first.
    format_ = FormatCode::Of(*forced, input.empty() ? 0 : input.front());
    input = input.subspan(input.empty() ? 0 : 1);
  }
  folder.Write(fileName_, input);
}

bool FuzzedBook::Open() {
  if (!book.Open(folder.Path(fileName_), {}, kAutoCodePage, format_)) return false;
  BookParser& parser = *book.parser;
  if (!parser.RebuildsAgreeWithStraightPass()) FuzzFault("a rebuilt block differs from the pre-scan");
  for (const Position position : parser.PicturePositions()) (void)FindPictureAt(parser, position);
  return true;
}

}  // namespace folivo
