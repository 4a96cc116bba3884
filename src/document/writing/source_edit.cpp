/*
 * Lets a stretch of a book's source be read, edited and written back. SourceRangeOf turns
 * positions into offsets, ExtractEscapedSource gives the text there, and SaveEditedSource copies
 * the whole source with the new text in its place. It encodes that text as it stands, so escapes
 * must be undone before the call. Both refuse text that does not survive a round trip through the
 * code page, and the new file is committed only after SourceCopy's checks have passed.
 */
#include "document/writing/source_edit.h"

#include "base/byte_reader.h"
#include "document/book.h"
#include "document/writing/escaped_text.h"
#include "platform/path.h"
#include "resources/document_texts.h"
#include "sources/gzip_packer.h"

namespace folivo {
namespace {

constexpr TextView kProgramName = u"Folivo2";
constexpr TextView kProgramStamp = u", Folivo2";
constexpr int kGzipTrailerSize = 8;

struct Replacement {
  SourceRange range;
  Bytes bytes;
};

Text ReadAll(Bytes bytes, int codePage) {
  CharReader reader(std::move(bytes), codePage);
  Text text;
  while (!reader.AtEnd()) text += reader.Read();
  return text;
}

// Moves an offset that lies between two surrogates.
SourceOffset OffSurrogatePair(CharReader& reader, SourceOffset offset, int step) {
  reader.Seek(offset);
  // A low surrogate here means that its other half lies before the offset. The sum is made in 64
  // bits so that it cannot overflow.
  if (IsLowSurrogate(reader.Peek())) reader.Seek(int64_t{offset} + step);
  return reader.Offset();
}

// An FB2 book lists the programs that have worked on it.
std::optional<Replacement> ProgramStamp(const BookParser& parser, SourceRange edited) {
  const SourceRange value{parser.programUsedStart, parser.programUsedEnd};
  const auto field =
      std::ranges::find(parser.description, DocumentTexts::programUsedLabel, &DescriptionField::label);
  if (field == parser.description.end() || Contains(field->value, kProgramName)) return std::nullopt;
  if (value.start < 0 || value.end < value.start || value.end >= parser.decoder.size) return std::nullopt;
  // The stamp is left out when the edit overlaps the value, but they may touch: a value from 50 to
  // 100 and an edit that starts at 100 can both be written.
  if (value.end > edited.start && value.start < edited.end) return std::nullopt;
  return Replacement{{value.end, value.end}, EncodeText(kProgramStamp, parser.codePage)};
}

// Copies the book's source into its new file, packed again when the book is a gzip file.
class SourceCopy {
 public:
  SourceCopy(BookStream& stream, TextView path) : stream_(stream), file_(path) {
    if (stream.kind == StreamKind::Gzip) packer_.emplace();
  }

  // Replacements have to come in ascending order, as offset_ only moves forward. The replaced
  // bytes are read too, not skipped, because the checksum covers the whole source.
  void Replace(const Replacement& replacement) {
    ReadUpTo(replacement.range.start, true);
    Write(replacement.bytes);
    ReadUpTo(replacement.range.end, false);
  }

  [[nodiscard]] bool Commit() {
    ReadUpTo(stream_.size, true);
    if (packer_) file_.Write(packer_->Finish());
    const BookFile& book = stream_.book;
    // The file is committed last, once the source was read to its end and the book on disk proved
    // unchanged since it was opened.
    return offset_ == stream_.size && (!packer_ || MatchesGzipTrailer()) &&
           GetFileInfo(book.path) == book.OpenedInfo() && file_.Commit();
  }

 private:
  void Write(const Bytes& bytes) { file_.Write(packer_ ? packer_->Pack(bytes) : bytes); }

  void ReadUpTo(SourceOffset end, bool keep) {
    while (offset_ < end && !readFailed_ && file_.Ok()) {
      const Bytes bytes = stream_.Read(offset_, std::min(end - offset_, BookStream::kBlockSize));
      // An empty block counts as a failure, which ends the loop and leaves offset_ short of the
      // size for Commit to notice.
      readFailed_ = bytes.empty();
      offset_ += static_cast<SourceOffset>(bytes.size());
      crc_ = UpdateCrc32(crc_, bytes);
      if (keep) Write(bytes);
    }
  }

  // Otherwise the file holds more than was read, as one of several members does, and that would be lost.
  [[nodiscard]] bool MatchesGzipTrailer() const {
    const Bytes trailer = stream_.book.Read(stream_.book.fileSize - kGzipTrailerSize, kGzipTrailerSize);
    ByteReader reader(trailer);
    return reader.U32Le() == crc_ && reader.I32Le() == stream_.size;
  }

  BookStream& stream_;
  FileReplacement file_;
  std::optional<GzipPacker> packer_;
  SourceOffset offset_ = 0;
  uint32_t crc_ = 0;
  bool readFailed_ = false;
};

}  // namespace

bool CanEditSource(const Book& book) {
  // isOpen comes first, so a closed book's parser, decoder and stream are not touched.
  return book.isOpen && book.parser->sourceEditable && book.decoder->canRewrite && book.stream->canRewrite;
}

std::optional<SourceRange> SourceRangeOf(BookParser& parser, Position first, Position last) {
  if (first < 0 || last < first || last > parser.length) return std::nullopt;
  constexpr int kSurrogateBytes = 2;  // in UTF-8 as in UTF-16
  CharReader reader(parser.decoder, parser.codePage);
  // For positions 10 to 12 the range runs from the source of 9 to that of 13; a first position of
  // 0 has none before it.
  return SourceRange{
      OffSurrogatePair(reader, parser.SourceOffsetAt(std::max(first - 1, 0)), -kSurrogateBytes),
      OffSurrogatePair(reader, parser.SourceOffsetAt(last + 1), kSurrogateBytes)};
}

std::optional<Text> ExtractEscapedSource(BookParser& parser, SourceRange range) {
  const Bytes bytes = parser.decoder.ReadBytes(range.start, range.Size());
  const Text text = ReadAll(bytes, parser.codePage);
  // Bytes that the code page cannot decode would come back different, so both are compared before
  // the text is escaped.
  if (parser.book.readError || EncodeText(text, parser.codePage) != bytes) return std::nullopt;
  return Escaped(text);
}

std::optional<Text> EditedBookPath(const Book& book) {
  if (book.stream->kind != StreamKind::Zip) return book.path;
  const TextView name = FileNameOf(book.entryName);
  if (name.empty() || name.starts_with(u'.')) return std::nullopt;
  return Text(FolderOf(book.path)).append(name);
}

bool SaveEditedSource(BookParser& parser, SourceRange range, TextView newText) {
  const Book& book = parser.book;
  const auto path = EditedBookPath(book);
  if (!path) return false;
  // A member may bear the archive's own name, and writing it would replace the archive.
  const bool overArchive = book.stream->kind == StreamKind::Zip && GetFileInfo(*path) == book.OpenedInfo();
  std::vector<Replacement> replacements{{range, EncodeText(newText, parser.codePage)}};
  // A letter that the code page lacks is caught here, before the copy is begun.
  if (overArchive || path->size() > kMaxPathLength ||
      ReadAll(replacements[0].bytes, parser.codePage) != newText)
    return false;

  if (auto stamp = ProgramStamp(parser, range)) {
    // Keeps the ranges ascending, as SourceCopy needs: a stamp at 50 goes before an edit at 100.
    replacements.insert(stamp->range.start <= range.start ? replacements.begin() : replacements.end(),
                        std::move(*stamp));
  }
  const BusyScope busy(book);
  SourceCopy copy(parser.stream, *path);
  for (const Replacement& replacement : replacements) copy.Replace(replacement);
  return copy.Commit();
}

}  // namespace folivo
