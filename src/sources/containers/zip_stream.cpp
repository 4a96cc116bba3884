/*
 * Picks one entry of a ZIP archive and delivers its bytes as the text of a book. ProbeZip lists
 * the directory into book.entries and decides which stream fits; Open then finds the entry there
 * and hands it to Select, which fixes the offset, method and sizes that ReadBlock works from. A
 * deflated entry is read through an inflater kept between blocks, while Unpack takes a whole entry
 * at once, whichever one is selected.
 */
#include "sources/containers/zip_stream.h"

#include "base/format.h"
#include "resources/document_texts.h"
#include "sources/containers/odt_manifest.h"
#include "sources/containers/unsupported_stream.h"
#include "sources/containers/zip_directory.h"

namespace folivo {
namespace {

constexpr TextView kOdtMainPart = u"\\content.xml";
constexpr TextView kDocxMainPart = u"\\word\\document.xml";

bool IsSupported(int32_t method) { return method == kZipStored || method == kZipDeflated; }

// The mark may stand anywhere in the name, so ".htm" also accepts "book.html".
bool LooksLikeBook(const ArchiveEntry& entry) {
  constexpr TextView kMarks[] = {u".fb2", u".FB2", u".htm", u".txt", u".rtf"};
  return std::ranges::any_of(kMarks, [&](TextView mark) { return Contains(entry.name, mark); });
}

// A requested name that is not found gives null rather than another entry. Without a request, an
// archive of cover.jpg and book.fb2 gives book.fb2, and one with no likely book gives its first
// entry.
const ArchiveEntry* ChooseEntry(const BookFile& book, TextView requestedName) {
  if (!requestedName.empty()) return FindEntryByName(book, requestedName);
  if (const ArchiveEntry* entry = FirstEntry(book, LooksLikeBook)) return entry;
  return book.entries.empty() ? nullptr : &book.entries.front();
}

// Both signs are needed: a .docx file without the main part is opened as a plain ZIP.
bool IsOfficeDocument(const BookFile& book, TextView mainPart, std::initializer_list<TextView> extensions) {
  return std::ranges::any_of(extensions, [&](TextView end) { return EndsWithNoCase(end, book.path); }) &&
         FindEntryExactly(book, mainPart);
}

}  // namespace

bool ZipStream::Open(TextView requestedName) {
  const ArchiveEntry* entry = ChooseEntry(book, requestedName);
  if (!entry) return false;
  if (requestedName.empty()) book.entryName = entry->name;
  Select(*entry);
  // Has to follow Select, which sets canShowSource from the entry's method.
  canRewrite = canShowSource;
  return true;
}

bool ZipStream::OpenMainPart(TextView name) {
  const ArchiveEntry* entry = FindEntryExactly(book, name);
  if (!entry) return false;
  // ProbeZip considers the office streams only while this name is empty.
  book.entryName.clear();
  Select(*entry);
  return true;
}

void ZipStream::Select(const ArchiveEntry& entry) {
  dataOffset_ = entry.offset;
  method_ = entry.method;
  packedSize = entry.packedSize;
  canShowSource = IsSupported(method_);
  if (method_ == kZipStored) {
    // Stored bytes are the text itself, so the smaller figure counts: a claim of 1000 bytes with
    // room for 600 gives 600.
    size = std::min(entry.size, entry.packedSize);
  } else if (method_ == kZipDeflated) {
    // Until the data is seen to end sooner, the claim holds.
    inflater_.emplace(book, dataOffset_, packedSize);
    size = entry.size;
  } else {
    // ReadBlock delivers the notice in place of the entry, so both sizes are the notice's length
    // in bytes.
    size = packedSize = static_cast<int32_t>(AsBytes(DocumentTexts::unsupportedFormat).size());
  }
}

BookStream::BlockResult ZipStream::ReadBlock(SourceOffset start, Bytes& block) {
  if (method_ == kZipStored) {
    return book.ReadAt(int64_t{dataOffset_} + start, block) ? BlockResult::Done : BlockResult::Failed;
  }
  if (!inflater_) {
    block = ToBytes(AsBytes(DocumentTexts::unsupportedFormat));
    return BlockResult::Done;
  }
  // Read fills the block through this span and shortens the span, not the block, when the data
  // ends early.
  ByteSpan inflated = block;
  switch (inflater_->Read(start, inflated)) {
    case SeekableInflater::Result::Done:
      return BlockResult::Done;
    case SeekableInflater::Result::Ended:
      // The directory claimed more than the data holds: the entry, and the book, end here.
      block.resize(inflated.size());
      // If 5000 bytes were claimed but 4200 inflate, a block of 904 from 4096 is cut to 104 and
      // size becomes 4200. The length is known here, as the inflater sets it before it reports
      // Ended.
      size = *inflater_->Length();
      return BlockResult::Done;
    case SeekableInflater::Result::ReadFailed:
      return BlockResult::Failed;
    case SeekableInflater::Result::Damaged:
      return BlockResult::Fatal;
  }
  return BlockResult::Fatal;
}

std::optional<Bytes> ZipStream::Unpack(const ArchiveEntry& entry) {
  std::optional<Bytes> bytes;
  if (entry.method == kZipStored) {
    bytes = book.Read(entry.offset, std::min(entry.size, entry.packedSize));
  } else if (entry.method == kZipDeflated) {
    bytes = InflateWhole(book.Read(entry.offset, entry.packedSize), DeflateFraming::Raw, entry.size);
  }
  // Stricter than ReadBlock, which accepts an entry shorter than its claim: here a part of one
  // counts as nothing.
  if (bytes && std::ssize(*bytes) != entry.size) bytes.reset();
  return bytes;
}

EntryKind ZipStream::FindEntry(Text& name) {
  const ArchiveEntry* entry = FindEntryByName(book, name);
  // An entry whose method cannot be unpacked is reported as none, even though it is listed.
  return entry && IsSupported(entry->method) ? ArchiveStream::FindEntry(name) : EntryKind::None;
}

Text ZipStream::Describe() const {
  if (method_ == kZipDeflated) return Format(u"ZIP, %d/%d byte", packedSize, size);
  if (method_ == kZipStored) return Format(u"no compressed ZIP, %d", size);
  return Format(u"Unsupported ZIP (%d)", method_);
}

bool OdtZipStream::Open(TextView /*requestedName*/) { return OpenMainPart(kOdtMainPart); }

Text OdtZipStream::Describe() const { return Format(u"Open/Star Office, %d/%d byte", packedSize, size); }

bool DocxZipStream::Open(TextView /*requestedName*/) { return OpenMainPart(kDocxMainPart); }

Text DocxZipStream::Describe() const { return Format(u"MS Office, %d/%d byte", packedSize, size); }

namespace {

// The text of a password-protected document is cipher, of which nothing can be shown.
std::unique_ptr<BookStream> MakeOdtStream(BookFile& book) {
  auto stream = std::make_unique<OdtZipStream>(book);
  // A document without a manifest is taken as unencrypted.
  if (const auto manifest = stream->LoadEntry(kOdtManifest);
      manifest && IsContentEncrypted(AsChars(*manifest)))
    return std::make_unique<UnsupportedStream>(book, u"Open/Star Office, password-protected",
                                               DocumentTexts::passwordProtected);
  return stream;
}

}  // namespace

// An archive that lacks the member asked for is still an archive: opening that member fails, where
// reading the archive's own bytes as a plain book would show them as text and let them be edited.
std::unique_ptr<BookStream> ProbeZip(BookFile& book) {
  if (!ReadZipDirectory(book)) return nullptr;
  // A name given here asks for a particular member, so even a .docx is then read as a plain
  // archive.
  if (book.entryName.empty()) {
    if (IsOfficeDocument(book, kOdtMainPart, {u".odt", u".sxw"})) return MakeOdtStream(book);
    if (IsOfficeDocument(book, kDocxMainPart, {u".docx", u".docm"}))
      return std::make_unique<DocxZipStream>(book);
  }
  return std::make_unique<ZipStream>(book);
}

}  // namespace folivo
