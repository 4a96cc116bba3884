#include "sources/containers/chm_stream.h"

#include "base/format.h"

namespace folivo {
namespace {

bool IsContentsFile(const ArchiveEntry& entry) { return EndsWithNoCase(u".hhc", entry.name); }
bool IsIndexFile(const ArchiveEntry& entry) { return EndsWithNoCase(u".hhk", entry.name); }
bool IsIndexPage(const ArchiveEntry& entry) { return StartsWithNoCase(u"\\index.htm", entry.name); }

const ArchiveEntry* FindContents(const BookFile& book) {
  for (const auto test : {IsContentsFile, IsIndexFile, IsIndexPage}) {
    if (const ArchiveEntry* entry = FirstEntry(book, test)) return entry;
  }
  return nullptr;
}

const ArchiveEntry* ChooseEntry(const BookFile& book, TextView requestedName) {
  if (!requestedName.empty()) return FindEntryByName(book, requestedName);
  if (const ArchiveEntry* entry = FindContents(book)) return entry;
  return book.entries.empty() ? nullptr : &book.entries.front();
}

}  // namespace

bool ChmStream::Open(TextView requestedName) {
  const ArchiveEntry* entry = ChooseEntry(book, requestedName);
  if (!entry) return false;
  selected_ = *entry;
  book.entryName = selected_.name;
  size = packedSize = selected_.size;
  canShowSource = true;
  return true;
}

bool ChmStream::Retrieve(const ArchiveEntry& entry, SourceOffset position, ByteSpan buffer) {
  // The listed offsets mean nothing in a file of another size.
  if (!archive_ && GetFileInfo(book.path).value_or(FileInfo()).size == book.fileSize) {
    archive_ = ChmArchive::Open(book.path);
  }
  if (archive_ && !archive_->Read(entry, position, buffer)) archive_.reset();
  return archive_.has_value();
}

BookStream::BlockResult ChmStream::ReadBlock(SourceOffset start, Bytes& block) {
  return Retrieve(selected_, start, block) ? BlockResult::Done : BlockResult::Failed;
}

std::optional<Bytes> ChmStream::Unpack(const ArchiveEntry& entry) {
  Bytes bytes(entry.size);
  if (!Retrieve(entry, 0, bytes)) return std::nullopt;
  return bytes;
}

Text ChmStream::Describe() const { return Format(u"CHM, %d/%d byte", packedSize, size); }

std::optional<ChmArchive> OpenChmArchive(BookFile& book) {
  auto archive = ChmArchive::Open(book.path);
  book.entries = archive ? archive->List() : std::vector<ArchiveEntry>();
  book.chmHasContents = FindContents(book) != nullptr;
  if (book.entries.empty()) archive.reset();
  return archive;
}

// A CHM that lacks the page asked for is still a CHM: opening that page fails, where reading the
// file's own bytes as a plain book would show them as text and let them be edited.
std::unique_ptr<BookStream> ProbeChm(BookFile& book) {
  auto archive = OpenChmArchive(book);
  if (!archive) return nullptr;
  return std::make_unique<ChmStream>(book, std::move(*archive));
}

}  // namespace folivo
