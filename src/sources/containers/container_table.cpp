#include "sources/containers/container_table.h"

#include "sources/containers/chm_stream.h"
#include "sources/containers/gz_stream.h"
#include "sources/containers/plain_file_stream.h"
#include "sources/containers/rar_stream.h"
#include "sources/containers/rocket_stream.h"
#include "sources/containers/zip_directory.h"
#include "sources/containers/zip_stream.h"
#include "sources/containers/ztxt_stream.h"

namespace folivo {
namespace {

// Gives nothing for a file of another kind, and an UnsupportedStream for one that it refuses.
using ContainerProbe = std::unique_ptr<BookStream> (*)(BookFile&);

constexpr std::initializer_list<ContainerProbe> kContainers = {ProbeChm, ProbeZip,  ProbeRocket,
                                                               ProbeRar, ProbeGzip, ProbeZtxt};

}  // namespace

std::unique_ptr<BookStream> ProbeContainer(BookFile& book) {
  for (const ContainerProbe probe : kContainers) {
    if (auto stream = probe(book)) return stream;
    book.entries.clear();
    book.chmHasContents = false;
  }
  return std::make_unique<PlainFileStream>(book);
}

bool ListArchive(BookFile& archive) {
  if (!OpenChmArchive(archive) && !ReadZipDirectory(archive)) ListRarArchive(archive);
  return !archive.entries.empty();
}

}  // namespace folivo
