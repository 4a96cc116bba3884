// Prints the text of a book, a paragraph a line, or with --info what is known about it.

#include <iostream>
#include <vector>

#include "document/book.h"
#include "document/paragraph_walk.h"
#include "document/picture_actions.h"
#include "no_desktop.h"
#include "platform/path.h"
#include "state/settings_defaults.h"

namespace folivo {
namespace {

// A picture counts as decoded when FindPictureAt returns a reference to anything but
// parser.missingPicture, so the test compares addresses and not contents.
void PrintInfo(BookParser& parser) {
  int decoded = 0;
  const std::vector<Position> pictures = parser.PicturePositions();
  for (const Position position : pictures)
    decoded += &FindPictureAt(parser, position) != &parser.missingPicture;

  // The format prints in hexadecimal. std::dec has to follow it, because the base stays set on the
  // stream and would turn the code page and the counts below into hexadecimal too.
  std::cout << "format " << std::hex << parser.format.bits << std::dec << '\n'
            << "codepage " << parser.codePage << '\n'
            << "length " << parser.length << '\n'
            << "contents " << parser.contents.size() << '\n'
            << "pictures " << pictures.size() << '\n'
            << "pictures_decoded " << decoded << '\n'
            << "title " << ToUtf8(parser.book.title) << '\n'
            << "author " << ToUtf8(parser.book.author) << '\n';
}

int Dump(std::span<const std::string_view> arguments) {
  const bool info = !arguments.empty() && arguments.front() == "--info";
  // The span is the function's own copy, so dropping the flag leaves the book at 0 and the entry
  // at 1 in both modes. With --info alone nothing remains, and the usage text follows.
  if (info) arguments = arguments.subspan(1);
  if (arguments.empty() || arguments.size() > 2) {
    std::cerr << "usage: bookdump [--info] BOOK [ENTRY]\n";
    return 2;
  }

  SettingsRecord settings = DefaultSettings();
  NoDesktop desktop;
  Book book(settings, SystemClock(), desktop);
  if (book.Open(PathFromHost(arguments[0]), arguments.size() > 1 ? FromUtf8(arguments[1]) : Text())) {
    if (info) {
      PrintInfo(*book.parser);
    } else {
      ForEachParagraph(*book.parser, [](TextView paragraph) { std::cout << ToUtf8(paragraph) << '\n'; });
    }
    // A book can open and still set readError while its text is fetched. What was printed stays
    // printed, but the exit code becomes 1.
    if (!book.readError) return 0;
  }
  std::cerr << "bookdump: cannot read " << arguments[0] << '\n';
  return 1;
}

}  // namespace
}  // namespace folivo

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return folivo::Dump(std::vector<std::string_view>(argv + 1, argv + argc));
}
