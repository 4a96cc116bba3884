#include "sources/decoders/word/word_doc_decoder.h"

#include "base/format.h"
#include "platform/code_page.h"
#include "sources/charsets/single_byte_tables.h"
#include "sources/decoders/word/compound_file.h"
#include "sources/decoders/word/doc_pictures.h"
#include "sources/decoders/word/notes.h"
#include "sources/decoders/word/property_pages.h"
#include "sources/decoders/word/run_formatter.h"
#include "sources/decoders/word/style_sheet.h"

namespace folivo {
namespace {

// Before Word 97 the three streams are one and the same.
struct WordFile {
  FileInformation fib;
  DocStream text, tables, data;
};

// Word 6 was the first to wrap its documents in a compound file.
bool IsBareDocument(ByteView head) {
  const auto version = WordVersionOf(head);
  return version == DecoderType::WordDos || version == DecoderType::Word2;
}

bool IsWordDocument(BookStream& stream) {
  const Bytes head = stream.Read(0, CompoundFile::kSignature.size());
  return AsChars(head) == CompoundFile::kSignature || IsBareDocument(head);
}

std::optional<WordFile> OpenWordFile(BookStream& file) {
  std::optional<CompoundFile> compound;
  const auto find = [&](TextView name) {
    return compound ? compound->FindCompoundEntry(name) : std::nullopt;
  };

  const bool bare = IsBareDocument(file.Read(0, sizeof(uint16_t)));
  if (!bare) compound = CompoundFile::OpenCompoundFile(file);
  const auto text = bare ? DocStream::WholeFile(file) : find(u"WordDocument");
  const auto fib = text ? ReadFileInformation(*text) : std::nullopt;
  if (!fib || fib->encrypted) return std::nullopt;
  if (fib->tableStreamName.empty()) return WordFile{*fib, *text, *text, *text};

  const auto tables = find(fib->tableStreamName);
  if (!tables) return std::nullopt;
  return WordFile{*fib, *text, *tables, find(u"Data").value_or(DocStream(file))};
}

// Turns the 8-bit text in the first half of the bytes into UTF-16 in all of them.
void Widen(ByteSpan text) {
  const SingleByteTable& table = SingleByteTableOf(kCodePageLatin);
  for (size_t i = text.size() / sizeof(char16_t); i-- > 0;) {
    std::memcpy(&text[i * sizeof(char16_t)], &table[text[i]], sizeof(char16_t));
  }
}

TextView VersionName(DecoderType version) {
  switch (version) {
    case DecoderType::WordDos:
      return u"for DOS";
    case DecoderType::Word2:
      return u"2.0";
    case DecoderType::Word6:
      return u"6.0/95";
    default:
      return u"97-2003";
  }
}

}  // namespace

struct WordDocDecoder::Document {
  Document(const WordFile& file, const DocTables& tables, PieceTable pieces)
      : text(file.text),
        data(file.data),
        pieces(std::move(pieces)),
        characterPages(PropertyPages::Kind::Characters, file.fib, tables, text),
        paragraphPages(PropertyPages::Kind::Paragraphs, file.fib, tables, text),
        styleMasks(BuildStyleMasks(file.fib.version, tables.Of(DocTable::StyleSheet))),
        notes(file.fib, tables),
        bookmarks(ReadDocBookmarks(file.fib, tables)) {}

  DocStream text, data;
  PieceTable pieces;
  PropertyPages characterPages, paragraphPages;
  std::vector<StyleMask> styleMasks;
  NoteTable notes;
  std::vector<DocBookmark> bookmarks;
};

std::unique_ptr<TextDecoder> ProbeWord(BookStream& stream) {
  return IsWordDocument(stream) ? std::make_unique<WordDocDecoder>(stream) : nullptr;
}

WordDocDecoder::WordDocDecoder(BookStream& stream) : TextDecoder(stream) {}
WordDocDecoder::~WordDocDecoder() = default;

bool WordDocDecoder::Open() {
  const auto file = OpenWordFile(stream);
  const auto tables = file ? ReadTables(file->fib, file->tables) : std::nullopt;
  auto pieces = tables ? PieceTable::Parse(file->fib, tables->Of(DocTable::Clx), file->text) : std::nullopt;
  if (!pieces) return false;

  type = file->fib.version;
  charSize_ = file->fib.charSize;
  size = static_cast<int32_t>(pieces->Length() * charSize_);
  document_ = std::make_unique<Document>(*file, *tables, std::move(*pieces));
  return true;
}

size_t WordDocDecoder::FillPage(SourceOffset start, ByteSpan page) {
  ReadQueue queue(document_->text);
  std::vector<ByteSpan> toWiden;
  CharPosition position = start / charSize_;
  ByteSpan room = page;
  for (const Piece& piece : document_->pieces.PiecesFrom(position)) {
    if (room.empty()) break;
    const size_t count = std::min<size_t>(room.size() / charSize_, piece.end - position);
    queue.QueueStreamRead(piece.OffsetOf(position), room.first(count * piece.charSize));
    if (piece.charSize < charSize_) toWiden.push_back(room.first(count * charSize_));
    room = room.subspan(count * charSize_);
    position = piece.end;
  }
  if (!queue.RunReadRequests()) return 0;
  std::ranges::for_each(toWiden, Widen);
  return page.size() - room.size();
}

DocRun WordDocDecoder::RunAt(SourceOffset offset) {
  const CharPosition position = offset / charSize_;
  const Piece& piece = document_->pieces.PiecesFrom(position).front();
  const PropertyRun paragraph = document_->paragraphPages.FindRun(piece.OffsetOf(position));
  const PropertyRun characters = document_->characterPages.FindRun(piece.OffsetOf(position));
  const NoteTable::Note* note = document_->notes.LookUpNote(position);

  const CharPosition paragraphStart = piece.PositionOf(paragraph.start);
  const CharPosition start =
      std::max({paragraphStart, piece.PositionOf(characters.start), note ? note->position : 0});
  const CharPosition end = piece.PositionOf(std::min(paragraph.end, characters.end));

  RunFormatter formatter(type, document_->styleMasks);
  formatter.ApplyPapx(paragraph.block);
  formatter.ApplyChpx(characters.block);
  formatter.ApplyPrm(piece.modifier, document_->pieces);
  DocRun run{static_cast<SourceOffset>(start * charSize_), static_cast<SourceOffset>(end * charSize_),
             formatter.properties, formatter.pictureOffset};

  // The pages describe the file, where a piece that a fast save put into the middle of a sentence
  // follows some other paragraph's mark. At the start of a piece only the text can tell.
  run.properties.Set(RunProperties::startsParagraph,
                     start == paragraphStart && (start == 0 || start > piece.start));
  if (note != nullptr && note->position == start) {
    run.properties.Set(RunProperties::special, note->kind);
    run.pictureOffset = note->number;
  }
  return run;
}

std::span<const DocBookmark> WordDocDecoder::Bookmarks() const { return document_->bookmarks; }

std::optional<Bytes> WordDocDecoder::LoadPicture(int32_t offset, int32_t properties) {
  const RunProperties run{{static_cast<uint32_t>(properties)}};
  if (type == DecoderType::WordDos || run.Get(RunProperties::embeddedObject) ||
      run.Get(RunProperties::oleObject)) {
    return std::nullopt;
  }
  return LoadOfficeArtPicture(document_->data, offset);
}

Text WordDocDecoder::Describe() const { return Format(u"MS Word %s, %d byte", VersionName(type), size); }

}  // namespace folivo
