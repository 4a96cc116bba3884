#include "sources/containers/container_table.h"

#include "sources/containers/plain_file_stream.h"

namespace folivo {
namespace {

// Gives nothing for a file of another kind, and an UnsupportedStream for one that it refuses.
using ContainerProbe = std::unique_ptr<BookStream> (*)(BookFile&);

constexpr std::initializer_list<ContainerProbe> kContainers = {};

}  // namespace

std::unique_ptr<BookStream> ProbeContainer(BookFile& book) {
  for (const ContainerProbe probe : kContainers) {
    if (auto stream = probe(book)) return stream;
    book.entries.clear();
  }
  return std::make_unique<PlainFileStream>(book);
}

}  // namespace folivo
