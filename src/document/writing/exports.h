#pragma once

#include "document/book_parser.h"

// Each export writes the whole document into a file beside the book and tells the user how it went.
// One that fails leaves an earlier file of that name as it was.
namespace folivo {

struct TextExportMode {
  bool utf8 = true;           // otherwise the ANSI code page
  bool toCollection = false;  // appended to the collection file of the data folder
};

void ExportText(BookParser& parser, TextExportMode mode);
void ExportPalmDoc(BookParser& parser);
void ExportHtml(BookParser& parser);

}  // namespace folivo
