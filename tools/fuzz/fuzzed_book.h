#pragma once

#include "document/book.h"
#include "no_desktop.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

// What the fuzz targets share. Each input gets a fresh folder, so that no file that one input left
// behind changes what the next one does.
namespace folivo {

// A fault that the sanitizers cannot see; the fuzzer keeps the input that caused it.
[[noreturn]] void FuzzFault(const char* what);

// The bytes written into a fresh folder under the name.
struct FuzzedFile {
  FuzzedFile(TextView name, ByteView bytes) : path(folder.Write(name, bytes)) {}

  TempFolder folder;
  Text path;
};

// The names that the first byte of a fuzzed book picks from: the extensions that containers,
// formats and pictures look at, and one that none does.
inline constexpr TextView kFuzzedFileNames[] = {
    u"book.txt", u"book.fb2", u"book.htm", u"book.html", u"book.rtf", u"book.doc",  u"book.docx",
    u"book.odt", u"book.abw", u"book.chm", u"book.zip",  u"book.fbz", u"book.rar",  u"book.gz",
    u"book.pdb", u"book.prc", u"book.rb",  u"book.tcr",  u"book.jpg", u"book.jpeg", u"book.png",
    u"book.gif", u"book.bmp", u"book.hhc", u"book",
};

// A book with default settings. Its first byte picks the file name, and so which container and
// format may claim it, and whether a format is forced; a forced format's options come next, then
// the book's bytes.
class FuzzedBook {
 public:
  explicit FuzzedBook(ByteView input);

  // Opens the book, checks that every block rebuilt from its checkpoint equals the pre-scan, and
  // decodes each picture in the text. False when the book does not open.
  bool Open();

  TempFolder folder;
  SettingsRecord settings;
  FakeClock clock;
  NoDesktop desktop;
  Book book{settings, clock, desktop};

 private:
  FormatCode format_ = kDetectFormat;
  Text fileName_;
};

}  // namespace folivo
