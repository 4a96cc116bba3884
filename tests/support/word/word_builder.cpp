/*
 * Turns a WordDocument description into the bytes of a Word file, so that tests can state runs,
 * styles and bookmarks instead of raw offsets. Builder first lays out the text behind an empty
 * header and notes where each run landed. It then appends formatting pages and tables, collecting
 * every header value by offset in fields_. The header is patched in last, once all positions are
 * known. Word 97 keeps its tables in a stream of their own, while the earlier versions append them
 * to the main stream. A separate function wraps a picture in the records that the data stream
 * holds.
 */
#include "support/word/word_builder.h"

#include "base/byte_writer.h"
#include "platform/code_page.h"
#include "support/containers/packing.h"

namespace folivo {
namespace {

using enum DecoderType;

// Three entries of the widest kind still fit before the blocks of a page: 4 positions of 4 bytes
// and 3 entries of 13 make 55 bytes, below kBlocksAt = 56. A fourth run would need 72.
constexpr size_t kRunsPerPage = 3;

// A stretch of the document's stream and its property block.
struct StoredRun {
  // Byte offsets in the main stream, with end exclusive.
  size_t start, end;
  Bytes block;
};

// The count takes one byte, so a block must not exceed 255 bytes.
Bytes Counted(ByteView bytes) { return ByteWriter().U8(bytes.size()).Put(bytes).Release(); }

// Copies in place and never grows the target, which must already reach past the end of the patch.
void Overwrite(Bytes& bytes, size_t at, ByteWriter& patch) { std::ranges::copy(patch.View(), &bytes[at]); }

class Builder {
 public:
  explicit Builder(const WordDocument& document) : document_(document), version_(document.version) {}

  // WriteText has to come first, because the pages and tables use its offsets, runs and total
  // length. Finish comes last, because it releases main_.
  std::vector<CompoundStream> Build() {
    WriteText();
    if (version_ == WordDos) return {{u"", FinishDos()}};

    const Bytes characterBins = WritePages(characterRuns_, 1);
    const Bytes paragraphBins = WritePages(paragraphRuns_, ByVersion(1, 7, 13));
    AddTable(ByVersion(160, 184, 250), characterBins);
    AddTable(ByVersion(166, 192, 258), paragraphBins);
    AddTable(ByVersion(94, 96, 162), version_ == Word2 ? Word2StyleSheet() : StyleSheet());
    if (version_ == Word97 || document_.fastSaved) AddTable(ByVersion(286, 352, 418), Clx());
    if (!document_.bookmarks.empty()) AddBookmarks();
    if (document_.footnoteLength > 0) AddFootnote();

    Bytes main = Finish();
    if (version_ != Word97) return {{u"WordDocument", main}};
    return {{u"WordDocument", main}, {u"1Table", tables_.Release()}, {u"Data", document_.data}};
  }

 private:
  // Any version but Word2 and Word6 gets the third value. Word for DOS would too, but Build
  // returns before the first call.
  [[nodiscard]] int ByVersion(int word2, int word6, int word97) const {
    return version_ == Word2 ? word2 : version_ == Word6 ? word6 : word97;
  }
  [[nodiscard]] size_t PageSize() const { return version_ == WordDos ? 128 : 512; }
  // Pads the stream to the next page boundary and returns that page's number. With pages of 512
  // bytes a size of 1030 is padded to 1536 and gives 3, while 1024 stays and gives 2.
  size_t StartPage() {
    const size_t page = (main_.Size() + PageSize() - 1) / PageSize();
    main_.PadTo(page * PageSize());
    return page;
  }
  // The first use of an offset creates an empty writer. Later calls with the same offset append to
  // it, which is how AddTable puts a length behind a position.
  ByteWriter& Field(int offset) { return fields_[offset]; }

  void WriteText() {
    const size_t count = document_.runs.size();
    size_t paragraphStart = textStart_;
    main_.PadTo(textStart_);
    offsets_.resize(count);
    for (size_t stored = 0; stored < count; ++stored) {
      // A fast-saved document with three runs stores them as 2, 1, 0. offsets_ is still filled by
      // document index, while the run lists follow the stored order so that their offsets ascend.
      const size_t index = document_.fastSaved ? count - 1 - stored : stored;
      const WordRun& run = document_.runs[index];
      offsets_[index] = main_.Size();
      main_.Put(EncodeText(run.text, run.narrow ? 1252 : version_ == Word97 ? kCodePageUtf16Le : 1251));
      length_ += run.text.size();
      characterRuns_.push_back({offsets_[index], main_.Size(), Counted(run.characterFormat)});
      // A paragraph may span several runs and is closed by the run that ends in a break. The last
      // stored run closes it in any case, so that the paragraph runs cover the text up to its end.
      if (run.text.ends_with(u'\r') || run.text.ends_with(u'\n') || stored == count - 1) {
        paragraphRuns_.push_back({std::exchange(paragraphStart, main_.Size()), main_.Size(), Papx(run)});
      }
    }
    textEnd_ = main_.Size();
  }

  // Past Word for DOS the length counts 16-bit words. A body of 5 bytes gets the count 3 and a
  // zero byte behind it. In Word 97 an even body has an extra zero byte before the count, so 6
  // bytes are stored as 0, 3 and the body.
  [[nodiscard]] Bytes Papx(const WordRun& run) const {
    if (version_ == WordDos) return Counted(run.paragraphFormat);
    ByteWriter body;
    version_ == Word2 ? body.U8(run.style).Zeros(6) : body.U16Le(run.style);
    body.Put(run.paragraphFormat);
    ByteWriter block;
    if (version_ == Word97 && body.Size() % 2 == 0) block.U8(0);
    return block.U8((body.Size() + 1) / 2).Put(body.View()).Zeros(body.Size() % 2).Release();
  }

  // Positions and entries grow from the front, blocks start at byte 56, and the last byte holds
  // the number of runs. The span must not be empty, since the first position is read from its
  // front.
  [[nodiscard]] Bytes Page(std::span<const StoredRun> runs, size_t entrySize) const {
    const bool dos = version_ == WordDos;
    constexpr size_t kBlocksAt = 56;
    ByteWriter page, entries, blocks;
    page.U32Le(runs.front().start);
    for (const StoredRun& run : runs) {
      const size_t at = kBlocksAt + blocks.Size();
      page.U32Le(run.end);
      // Word for DOS places this offset right behind each end position and counts it from byte 4,
      // so the first block is at 52. The others store half the offset, here 28, which is why
      // blocks are padded to an even length.
      dos ? page.U16Le(at - 4) : entries.U8(at / 2).Zeros(entrySize - 1);
      blocks.Put(run.block).Zeros(run.block.size() % 2);
    }
    return page.Put(entries.View())
        .PadTo(kBlocksAt)
        .Put(blocks.View())
        .PadTo(PageSize() - 1)
        .U8(runs.size())
        .Release();
  }

  // Returns the bin table.
  Bytes WritePages(std::span<const StoredRun> runs, size_t entrySize) {
    // The table lists the start of each page and the end of the text, then the page numbers. Four
    // runs take two pages, hence three positions and two numbers: 20 bytes in Word 97, 16 in the
    // other versions.
    ByteWriter starts, pages;
    for (size_t i = 0; i < runs.size(); i += kRunsPerPage) {
      starts.U32Le(runs[i].start);
      version_ == Word97 ? pages.U32Le(StartPage()) : pages.U16Le(StartPage());
      main_.Put(Page(runs.subspan(i, std::min(kRunsPerPage, runs.size() - i)), entrySize));
    }
    return starts.U32Le(textEnd_).Put(pages.View()).Release();
  }

  // The position is taken before the table is appended, and counts from the start of the stream
  // that receives it. Word 2 has a length field of 2 bytes, the others one of 4.
  void AddTable(int field, ByteView table) {
    ByteWriter& stream = version_ == Word97 ? tables_ : main_;
    Field(field).U32Le(stream.Size());
    version_ == Word2 ? Field(field).U16Le(table.size()) : Field(field).U32Le(table.size());
    stream.Put(table);
  }

  // Maps character positions in document order to byte offsets. Fast-saved runs "ab" and "cde"
  // give the positions 0, 2, 5 and two descriptors. Otherwise one piece spans the whole text, and
  // the first run's offset, width and modifier hold for all of it.
  [[nodiscard]] Bytes Clx() const {
    ByteWriter positions, descriptors;
    uint32_t position = 0;
    for (size_t i = 0; const WordRun& run : document_.runs) {
      const size_t offset = offsets_[i];
      if (i++ == 0 || document_.fastSaved) {
        positions.U32Le(position);
        // A narrow piece stores twice its offset with a flag bit: text at 1024 becomes 0x40000800.
        descriptors.U16Le(0).U32Le(run.narrow ? 0x40000000 | 2 * offset : offset).U16Le(run.pieceModifier);
      }
      position += run.text.size();
    }
    positions.U32Le(position).Put(descriptors.View());

    ByteWriter clx;
    for (const Bytes& list : document_.modifierLists) clx.U8(1).U16Le(list.size()).Put(list);
    version_ == Word2 ? clx.U8(2).U16Le(positions.Size()) : clx.U8(2).U32Le(positions.Size());
    return clx.Put(positions.View()).Release();
  }

  // The base style sits above the low four bits: base 3 gives 0x31, and no base gives 0xFFF1.
  // Padding keeps each length field at an even offset and is not counted in the lengths, while the
  // paragraph length does include the 2 bytes of the index.
  [[nodiscard]] Bytes StyleEntry(uint16_t index, const WordStyle& style) const {
    ByteWriter entry;
    entry.U16Le(index).U16Le(style.basedOn.value_or(4095) << 4 | 1).PadTo(8);
    version_ == Word97 ? entry.U16Le(1).Utf16Le(u"s").U16Le(0) : entry.U8(1).Chars("s").U8(0);
    entry.Zeros(entry.Size() % 2)
        .U16Le(2 + style.paragraphFormat.size())
        .U16Le(index)
        .Put(style.paragraphFormat);
    return entry.Zeros(entry.Size() % 2)
        .U16Le(style.characterFormat.size())
        .Put(style.characterFormat)
        .Release();
  }

  [[nodiscard]] Bytes StyleSheet() const {
    // Entries are found by their place, so gaps must be filled: styles 0 and 5 give a count of 6
    // with four entries of length zero between them. The check for an empty map protects rbegin.
    const uint16_t count = document_.styles.empty() ? 0 : document_.styles.rbegin()->first + 1;
    ByteWriter sheet;
    sheet.U16Le(4).U16Le(count).U16Le(8);
    for (uint16_t i = 0; i < count; ++i) {
      const Bytes entry = document_.styles.contains(i) ? StyleEntry(i, document_.styles.at(i)) : Bytes();
      sheet.U16Le(entry.size()).Put(entry);
    }
    return sheet.Release();
  }

  [[nodiscard]] Bytes Word2StyleSheet() const {
    constexpr int kBuiltIn = 10, kCount = 40;
    ByteWriter names, characters, paragraphs, bases;
    for (int i = 0; i < kCount; ++i) {
      // The cast wraps around, so slots 0 to 9 hold the codes 246 to 255 and slots 10 to 39 the
      // codes 0 to 29. Styles with other codes are not written.
      const auto found = document_.styles.find(static_cast<uint8_t>(i - kBuiltIn));
      if (found == document_.styles.end()) {
        for (ByteWriter* table : {&names, &characters, &paragraphs}) table->U8(255);
        bases.U16Le(0);
        continue;
      }
      const WordStyle& style = found->second;
      names.U8(0);
      characters.Put(Counted(style.characterFormat));
      // The 7 zero bytes take the place of the style byte and the 6 zeros that Papx puts before
      // the format.
      paragraphs.Put(Counted(ByteWriter().Zeros(7).Put(style.paragraphFormat).View()));
      bases.U8(0).U8(style.basedOn.value_or(222));
    }
    ByteWriter sheet;
    sheet.U16Le(kBuiltIn);
    for (const ByteWriter* table : {&names, &characters, &paragraphs})
      sheet.U16Le(2 + table->Size()).Put(table->View());
    return sheet.U16Le(kCount).Put(bases.View()).Release();
  }

  // Names and starts are written in one pass over the map, so the nth name belongs to the nth
  // position. Two bookmarks give three positions, the last being the text length, and 8 zero
  // bytes.
  void AddBookmarks() {
    ByteWriter names, starts, table;
    for (const auto& [position, name] : document_.bookmarks) {
      version_ == Word97 ? names.U16Le(name.size()).Utf16Le(name)
                         : names.Put(Counted(EncodeText(name, 1251)));
      starts.U32Le(position);
    }
    version_ == Word97 ? table.U16Le(0xFFFF).U16Le(document_.bookmarks.size()).U16Le(0)
                       : table.U16Le(2 + names.Size());
    AddTable(ByVersion(214, 256, 322), table.Put(names.View()).View());
    AddTable(ByVersion(220, 264, 330), starts.U32Le(length_).Zeros(4 * document_.bookmarks.size()).View());
  }

  void AddFootnote() {
    AddTable(ByVersion(100, 104, 170),
             ByteWriter().U32Le(document_.footnoteReference).U32Le(length_).U16Le(1).View());
    // These bounds count from the start of the footnote's own text, not of the document.
    AddTable(ByVersion(106, 112, 178), ByteWriter().U32Le(0).U32Le(document_.footnoteLength).View());
  }

  Bytes Finish() {
    constexpr uint16_t kRussian = 0x419;
    Field(0).U16Le(ByVersion(0xA5DB, 0xA5DC, 0xA5EC)).PadTo(6).U16Le(kRussian);
    Field(10).U16Le(ByVersion(0, 0, 0x1200) | (document_.fastSaved ? 0x4 : 0) |
                    (document_.encrypted ? 0x100 : 0));
    Field(24).U32Le(textStart_).U32Le(textEnd_);
    // The footnote is part of length_ and must not be longer, as the unsigned difference would
    // wrap. With 20 characters and a footnote of 5 the header says 15 and 5.
    Field(ByVersion(52, 52, 76)).U32Le(length_ - document_.footnoteLength).U32Le(document_.footnoteLength);
    return WithFields();
  }

  // The header gives only the page where each group begins, so the order of calls matters. Text
  // ending at 228 puts the character pages at page 2. If they fill one page, the paragraphs start
  // at page 3.
  Bytes FinishDos() {
    Field(0).U16Le(0xBE31);
    WritePages(characterRuns_, 0);
    Field(14).U32Le(textEnd_).U16Le(StartPage());
    WritePages(paragraphRuns_, 0);
    Field(20).U16Le(StartPage());
    return WithFields();
  }

  // The header area exists by now, because WriteText padded the stream up to textStart_. main_ is
  // given away here, so nothing may be written afterwards.
  Bytes WithFields() {
    Bytes bytes = main_.Release();
    for (auto& [offset, value] : fields_) Overwrite(bytes, offset, value);
    return bytes;
  }

  const WordDocument& document_;
  const DecoderType version_;
  // Initialised from version_, which therefore has to be declared before it.
  const size_t textStart_ = version_ == WordDos ? 128 : 1024;
  size_t textEnd_ = 0;
  uint32_t length_ = 0;
  ByteWriter main_, tables_;
  std::map<int, ByteWriter> fields_;  // of the header, by offset
  std::vector<size_t> offsets_;       // of each run's text
  std::vector<StoredRun> characterRuns_, paragraphRuns_;
};

// The length leaves out the 8 bytes of the header, so a body of 12 bytes makes a record of 20.
Bytes OfficeArtRecord(uint16_t type, ByteView body) {
  return ByteWriter().U16Le(0).U16Le(type).U32Le(body.size()).Put(body).Release();
}

}  // namespace

std::vector<CompoundStream> BuildWordStreams(const WordDocument& document) {
  return Builder(document).Build();
}

Bytes BuildWordFile(const WordDocument& document) {
  const std::vector<CompoundStream> streams = BuildWordStreams(document);
  // The comparison relies on the order of the enumerators in DecoderType. Below Word6 the main
  // stream is the whole file.
  return document.version >= Word6 ? BuildCompoundFile(streams) : streams.front().data;
}

Bytes BuildWordPicture(ByteView picture, WordPictureKind kind) {
  ByteWriter blip;
  blip.Zeros(16);
  if (kind == WordPictureKind::Png) {
    blip.U8(0xFF).Put(picture);
  } else {
    const Bytes packed = Deflate(picture, DeflateFraming::Zlib);
    blip.U32Le(picture.size()).Zeros(24).U32Le(packed.size()).U8(0).U8(0xFE).Put(packed);
  }
  ByteWriter entry, records;
  // The 4 at byte 33 is the length of "name", which follows the fixed 36 bytes. The picture's
  // record thus starts at byte 40.
  entry.PadTo(33).U8(4).PadTo(36).Chars("name");
  entry.Put(OfficeArtRecord(kind == WordPictureKind::Png ? 0xF01E : 0xF01A, blip.View()));
  records.Put(OfficeArtRecord(0xF004, Bytes(12))).Put(OfficeArtRecord(0xF007, entry.View()));
  // The first field counts this 68-byte header too. A PNG of 100 bytes gives records of 20 and 173
  // bytes and a total of 261.
  return ByteWriter().U32Le(68 + records.Size()).U16Le(68).U16Le(100).PadTo(68).Put(records.View()).Release();
}

}  // namespace folivo
