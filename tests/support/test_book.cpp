/*
 * Opens files from a temporary folder in a Book and gives their text, contents and pictures in
 * forms that are easy to compare. Open puts each opened file through the parser's rebuild check,
 * and the reading methods then work on that parser. Questions from the book are logged and get the
 * current value of answer, which a test can change between calls.
 */
#include "support/test_book.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "document/paragraph_walk.h"
#include "document/picture_actions.h"
#include "state/settings_defaults.h"

namespace folivo {

TestBook::TestBook() : settings(DefaultSettings()) {
  book.dataFolder = folder.Path();
  book.onAsk = [this](TextView text, MessageKind) {
    questions.emplace_back(text);
    return answer;
  };
}

TestBook::TestBook(TextView fileName, ByteView bytes, FormatCode format) : TestBook() {
  folder.Write(fileName, bytes);
  // The delegated constructor has finished by now, so a throw here still runs the destructor and
  // removes the folder.
  if (!Open(fileName, {}, kAutoCodePage, format))
    throw std::runtime_error(ToUtf8(fileName) + " did not open");
}

bool TestBook::Open(TextView fileName, TextView entryName, int codePage, FormatCode format) {
  if (!book.Open(folder.Path(fileName), entryName, codePage, format)) return false;
  EXPECT_TRUE(Parser().RebuildsAgreeWithStraightPass()) << ToUtf8(fileName);
  return true;
}

std::string TestBook::PlainText() const {
  std::string text;
  ForEachParagraph(Parser(),
                   [&](TextView paragraph) { text += (text.empty() ? "" : "\n") + ToUtf8(paragraph); });
  return text;
}

Position TestBook::Find(TextView text) const {
  // Chunks are joined from position 0 without gaps, so an index into all is also a Position in the
  // book.
  Text all;
  while (std::ssize(all) < Parser().length) all += Parser().CharsFrom(static_cast<Position>(all.size()));
  const size_t found = all.find(text);
  if (found == Text::npos) throw std::runtime_error("the book does not hold " + ToUtf8(text));
  return static_cast<Position>(found);
}

std::vector<Text> TestBook::ContentsTitles() const {
  std::vector<Text> titles;
  for (const ContentsEntry& entry : Parser().contents) titles.push_back(entry.title);
  return titles;
}

std::vector<Size> TestBook::PictureSizes() const {
  std::vector<Size> sizes;
  for (const Position position : Parser().PicturePositions()) {
    sizes.push_back(FindPictureAt(Parser(), position).bitmap.GetSize());
  }
  return sizes;
}

std::string AcrossBlocks(std::string_view piece) {
  std::string source;
  // The run of x grows from 0 to 6 and starts over, so the pieces drift against the block borders:
  // ab gives ab, abx, abxx.
  for (int i = 0; i < kBlockPositions; ++i) source.append(piece).append(i % 7, 'x');
  return source;
}

}  // namespace folivo
