#pragma once

#include "sources/book_file.h"
#include "sources/page_cache.h"

namespace folivo {

enum class StreamKind {
  Plain = 0,
  Gzip = 1,
  Zip = 2,
  Ztxt = 3,
  Rar = 7,
  Chm = 8,
  Odt = 9,
  Docx = 10,
  Rocket = 13
};

// What a name turned out to be.
enum class EntryKind { None, File, ArchiveMember };

// Pictures and auxiliary parts are loaded whole, and only within these sizes.
inline constexpr int32_t kMinLoadedSize = 17;
inline constexpr int32_t kMaxLoadedSize = (1 << 20) - 1;

// No book is this long once unpacked; a file that would be is built to exhaust the reader. The
// fuzzers' build takes far less, as a few kilobytes of them can unpack to megabytes of text, and
// each of their inputs has to be read in a moment.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr int32_t kMaxUnpackedSize = 1 << 18;
#else
inline constexpr int32_t kMaxUnpackedSize = 1 << 29;
#endif

// The container of a book: delivers the bytes of one entry of the book file through a block cache.
class BookStream {
 public:
  static constexpr int32_t kBlockSize = 16384;
  static constexpr int32_t kCachedBlocks = 16;

  BookStream(BookFile& book, StreamKind kind) : book(book), kind(kind) {}
  BookStream(const BookStream&) = delete;
  BookStream& operator=(const BookStream&) = delete;
  virtual ~BookStream() = default;

  // Selects the named entry, or without a name the one that holds the book, and sets the sizes and flags.
  [[nodiscard]] virtual bool Open(TextView requestedName) = 0;

  // Fills the buffer as far as the entry goes and returns the count. A block that cannot be read
  // is tried again, then the user is asked; giving up sets the book's readError.
  [[nodiscard]] std::optional<size_t> ReadAt(int64_t position, ByteSpan buffer);

  // Up to count bytes: fewer at the end of the entry, none when they cannot be read.
  [[nodiscard]] Bytes Read(int64_t position, size_t count);

  // Reads an entry that fits into the cache once and for all.
  void PreloadAll();

  // The entry name or file path that a link or picture reference of the current entry means.
  [[nodiscard]] Text ResolvePath(TextView reference) const;

  // The path of a file that holds the referenced entry.
  [[nodiscard]] virtual std::optional<Text> ExtractToTemp(TextView /*reference*/) { return std::nullopt; }
  // The bytes of a referenced picture, not yet decoded.
  [[nodiscard]] virtual std::optional<Bytes> LoadPicture(TextView /*reference*/) { return std::nullopt; }
  [[nodiscard]] virtual std::optional<Bytes> LoadEntry(TextView /*reference*/) { return std::nullopt; }
  // A member's name is changed to the archive's own spelling.
  [[nodiscard]] virtual EntryKind FindEntry(Text& /*name*/) { return EntryKind::None; }
  [[nodiscard]] virtual Text Describe() const;

  // Where an entry is written that must be a file of its own; the extension is without its dot.
  [[nodiscard]] Text TempFilePath(TextView extension) const;

  BookFile& book;
  const StreamKind kind;
  bool canRewrite = false;
  bool canShowSource = false;
  int32_t size = 0;
  int32_t packedSize = 0;

 protected:
  enum class BlockResult { Done, Failed, Fatal };  // a read that failed may be tried again

  // Fills the block that begins at start, a multiple of kBlockSize. The block comes sized for what
  // the entry should hold there and may be shortened.
  [[nodiscard]] virtual BlockResult ReadBlock(SourceOffset start, Bytes& block) = 0;

 private:
  using Cache = PageCache<kBlockSize, kCachedBlocks>;

  [[nodiscard]] const Cache::Page* BlockAt(SourceOffset position);
  [[nodiscard]] bool ReadBlockPatiently(SourceOffset start, Bytes& block);

  Cache cache_;
};

}  // namespace folivo
