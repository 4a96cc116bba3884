#include "sources/containers/rar_stream.h"

#include "base/format.h"
#include "sources/containers/rar_reader.h"
#include "sources/containers/unsupported_stream.h"

namespace folivo {
namespace {

constexpr std::string_view kSignature = "Rar!\x1A\x07";

const ArchiveEntry* ChooseEntry(const BookFile& book, TextView requestedName) {
  if (!requestedName.empty()) return FindEntryExactly(book, requestedName);
  return book.entries.empty() ? nullptr : &book.entries.front();
}

}  // namespace

bool RarStream::Open(TextView requestedName) {
  const ArchiveEntry* entry = ChooseEntry(book, requestedName);
  auto image = entry ? Unpack(*entry) : std::nullopt;
  if (!image) return false;
  image_ = std::move(*image);
  book.entryName = entry->name;
  size = entry->size;
  packedSize = entry->packedSize;
  canShowSource = true;
  return true;
}

BookStream::BlockResult RarStream::ReadBlock(SourceOffset start, Bytes& block) {
  std::copy_n(image_.begin() + start, block.size(), block.begin());
  return BlockResult::Done;
}

std::optional<Bytes> RarStream::Unpack(const ArchiveEntry& entry) {
  if (entry.size > kMaxUnpackedSize) return std::nullopt;
  RarReader reader(book.path);
  while (const auto next = reader.Next()) {
    if (next->name == entry.name) return reader.Unpack(entry.size);
  }
  return std::nullopt;
}

std::optional<Text> RarStream::ExtractToTemp(TextView reference) {
  const ArchiveEntry* entry = FindEntryExactly(book, ResolvePath(reference));
  const auto bytes = entry ? Unpack(*entry) : std::nullopt;
  return bytes ? WriteTempFile(reference, *bytes) : std::nullopt;
}

Text RarStream::Describe() const { return Format(u"RAR, %d/%d byte", packedSize, size); }

RarListing ListRarArchive(BookFile& book) {
  book.entries.clear();
  // Looking first spares every other book the loading of the library.
  if (AsChars(book.Read(0, kSignature.size())) != kSignature) return RarListing::NotRecognised;
  RarReader reader(book.path);
  if (!reader.HasLibrary()) return RarListing::NotRecognised;
  while (auto entry = reader.Next()) {
    entry->packedSize = reader.Skip();
    book.entries.push_back(std::move(*entry));
  }
  return reader.Failed() ? RarListing::CutShort : RarListing::Complete;
}

std::unique_ptr<BookStream> ProbeRar(BookFile& book) {
  const RarListing listing = ListRarArchive(book);
  if (listing == RarListing::NotRecognised) return nullptr;
  // Without the member asked for, a whole listing is still an archive, whose open then fails.
  if (ChooseEntry(book, book.entryName) || (listing == RarListing::Complete && !book.entryName.empty()))
    return std::make_unique<RarStream>(book);
  return std::make_unique<UnsupportedStream>(book);
}

}  // namespace folivo
