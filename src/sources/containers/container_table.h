#pragma once

#include <memory>

#include "sources/book_stream.h"

namespace folivo {

// The stream, not yet opened, of the first container that claims the file; that of a plain file
// when none does. An archive's entries are listed into the book on the way.
[[nodiscard]] std::unique_ptr<BookStream> ProbeContainer(BookFile& book);

// Lists a CHM, ZIP or RAR file into its entries and chmHasContents; false when that gives no entry.
// To look into an archive while a book is open, open it as a BookFile of its own.
[[nodiscard]] bool ListArchive(BookFile& archive);

}  // namespace folivo
