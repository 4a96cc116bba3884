#pragma once

#include <memory>

#include "document/book_parser.h"
#include "platform/desktop.h"
#include "state/global_bookmarks.h"

namespace folivo {

// Something that a book turns out to have, for which the shell enables a menu command.
enum class BookFeature {
  Bookmarks = 1,
  Contents,
  NextTitle,
  PreviousTitle,
  GlobalBookmarks,
  NextBookmark,
  PreviousBookmark
};

// The open book. One object serves for every book in turn.
class Book : public BookFile {
 public:
  Book(SettingsRecord& settings, Clock& clock, Desktop& desktop)
      : BookFile(clock), settings(settings), desktop(desktop) {}
  ~Book();

  // Closes the book that is open, whatever comes of the new one. A file that is recognised but
  // cannot be read opens as a sentence that says so.
  bool Open(TextView newPath, TextView newEntryName = {}, int codePage = kAutoCodePage,
            FormatCode format = kDetectFormat);
  void Close();

  // For the file properties; a book must be open.
  [[nodiscard]] Text BuildInfoText() const;

  // Reads them from dataFolder; they are written back when the Book is destroyed.
  void InitGlobalBookmarks();
  // Of the open book; without one nothing happens.
  void AddGlobalBookmark(TextView text, Position position);
  void RemoveGlobalBookmark(size_t index);

  SettingsRecord& settings;
  Desktop& desktop;

  Slot<void()> onOpened;
  Slot<void()> onClosing;  // the shell greys the document commands and resets the window's title
  Slot<void(BookFeature)> onNotify;
  Slot<void(BookFeature)> onWithdraw;  // the last of its kind was removed

  // All three exist while a book is open, and none otherwise.
  std::unique_ptr<BookStream> stream;
  std::unique_ptr<TextDecoder> decoder;
  std::unique_ptr<BookParser> parser;
  bool isOpen = false;

  Text author;
  Text title;
  Text displayName;
  Text selectedText;
  GlobalBookmarks globalBookmarks;

  bool searchState = false;  // the find dialog has accepted a text
  Position lastMatchStart = -1;

  Tick openMillis = 0;
  Tick layoutMillis = 0;
  Tick blitMillis = 0;

 private:
  [[nodiscard]] bool OpenSource();
};

}  // namespace folivo
