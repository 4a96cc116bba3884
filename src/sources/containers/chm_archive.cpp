/*
 * Opens a CHM file through chmlib, lists its ordinary files and reads ranges of them. Open has the
 * file checked first and keeps the limit that the check returns, and Read holds requests for
 * compressed data against it. List stores the place, length and section of each unit in its entry,
 * from which Read builds the unit again.
 */
#include "sources/containers/chm_archive.h"

#include <chm_lib.h>

#include "base/unicode.h"
#include "platform/path.h"
#include "sources/containers/archive_stream.h"
#include "sources/containers/chm_check.h"

namespace folivo {
namespace {

int OnChmEntry(chmFile* /*file*/, chmUnitInfo* unit, void* entries) {
  const bool isOrdinaryFile = unit->flags == (CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES);
  // The unit has 64-bit numbers and the entry 32-bit ones, so a larger unit is left out rather
  // than cut short.
  if (isOrdinaryFile && unit->length <= INT32_MAX && unit->start <= INT32_MAX) {
    static_cast<std::vector<ArchiveEntry>*>(entries)->push_back(
        {.name = EntryNameOf(FromUtf8(unit->path)),
         .size = static_cast<int32_t>(unit->length),
         .offset = static_cast<SourceOffset>(unit->start),
         .method = unit->space});
  }
  return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

void ChmArchive::Closer::operator()(chmFile* file) const { chm_close(file); }

std::optional<ChmArchive> ChmArchive::Open(TextView path) {
  const auto file = File::Open(path);
  const auto compressedLimit = file ? CheckChmFile(*file) : std::nullopt;
  chmFile* opened = compressedLimit ? chm_open(HostPath(path).c_str()) : nullptr;
  if (!opened) return std::nullopt;
  return ChmArchive(opened, *compressedLimit);
}

std::vector<ArchiveEntry> ChmArchive::List() const {
  std::vector<ArchiveEntry> entries;
  chm_enumerate(file_.get(), CHM_ENUMERATE_ALL, OnChmEntry, &entries);
  return entries;
}

bool ChmArchive::Read(const ArchiveEntry& entry, SourceOffset position, ByteSpan buffer) const {
  // The listing has told all that a look-up by name would.
  chmUnitInfo unit{};
  unit.start = entry.offset;
  unit.length = entry.size;
  unit.space = entry.method;
  // The last byte wanted must lie within the limit: with a limit of 1000, a start of 600, a
  // position of 300 and a buffer of 200 come to 1100 and are refused before chmlib unpacks
  // anything.
  if (unit.space != CHM_UNCOMPRESSED && unit.start + position + buffer.size() > compressedLimit_)
    return false;
  const LONGINT64 length = std::ssize(buffer);
  // A short read counts as a failure, though part of the buffer may be filled by then.
  return chm_retrieve_object(file_.get(), &unit, buffer.data(), position, length) == length;
}

}  // namespace folivo
