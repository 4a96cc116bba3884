#pragma once

#include <vector>

#include "document/book.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/temp_folder.h"

namespace folivo {

// A Book with default settings, fakes around it and a folder of its own.
class TestBook {
 public:
  TestBook();
  // Writes the file and opens it; throws when it does not open.
  TestBook(TextView fileName, ByteView bytes, FormatCode format = kDetectFormat);
  TestBook(TextView fileName, std::string_view bytes, FormatCode format = kDetectFormat)
      : TestBook(fileName, AsBytes(bytes), format) {}

  // Opens a file of the folder. Whatever opens is put through the rebuild check, which fails the
  // test when a block rebuilt from its checkpoint differs from a straight pass over the source.
  bool Open(TextView fileName, TextView entryName = {}, int codePage = kAutoCodePage,
            FormatCode format = kDetectFormat);

  [[nodiscard]] BookParser& Parser() const { return *book.parser; }

  // In UTF-8, as bookdump prints it but without the last line end: a line for each paragraph that has text.
  [[nodiscard]] std::string PlainText() const;

  // Where a text that has no mark inside it first stands; throws when it is not there.
  [[nodiscard]] Position Find(TextView text) const;
  [[nodiscard]] StyleWord StyleOf(TextView text) const { return Parser().StyleBefore(Find(text)); }
  [[nodiscard]] ParagraphStyleWord ParagraphStyleOf(TextView text) const {
    return Parser().ParagraphStart(Find(text)).paragraphStyle;
  }
  [[nodiscard]] std::vector<Text> ContentsTitles() const;
  // Of the pictures in the text, as they decode.
  [[nodiscard]] std::vector<Size> PictureSizes() const;

  TempFolder folder;
  SettingsRecord settings;
  FakeClock clock;
  FakeDesktop desktop;
  std::vector<Text> questions;  // all that onAsk was called with
  bool answer = true;           // what it answers
  Book book{settings, clock, desktop};
};

// The piece of source over and over, with a few letters between, so that blocks begin at many of its
// positions and the rebuild check has work to do.
[[nodiscard]] std::string AcrossBlocks(std::string_view piece);

}  // namespace folivo
