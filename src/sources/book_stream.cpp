/*
 * Serves an entry's bytes from a cache of blocks that the derived streams fill through ReadBlock,
 * and turns references into paths. Reads go through BlockAt, which on a miss recycles a page and
 * has ReadBlockPatiently fill it. When that gives up, book.readError is set and later reads fail
 * at once.
 */
#include "sources/book_stream.h"

#include <tuple>

#include "base/format.h"
#include "platform/path.h"

namespace folivo {
namespace {

constexpr int kRetryDelayMs = 1000;

// Removes every "\name\.." that has a name before it.
void CollapseParents(Text& path) {
  constexpr TextView kParent = u"\\..\\";
  for (size_t found = 0; (found = path.find(kParent)) != Text::npos;) {
    // At 0 there is no name in front, and found - 1 would wrap round.
    const size_t start = found == 0 ? Text::npos : path.rfind(kPathSeparator, found - 1);
    const size_t from = start == Text::npos ? 0 : start;
    // The closing backslash of the match is kept: \a\b\..\c loses \b\.. and becomes \a\c.
    path.erase(from, found + kParent.size() - 1 - from);
    if (from == 0) break;
  }
}

}  // namespace

std::optional<size_t> BookStream::ReadAt(int64_t position, ByteSpan buffer) {
  if (book.readError || position < 0 || position >= size) return std::nullopt;
  size_t delivered = 0;
  while (delivered < buffer.size() && position < size) {
    const auto offset = static_cast<SourceOffset>(position);
    const Cache::Page* block = BlockAt(offset);
    if (block == nullptr) return std::nullopt;
    const ByteView bytes = block->From(offset);
    // A block that was shortened may hold nothing at this offset; without the break the loop would
    // never advance.
    if (bytes.empty()) break;
    const size_t count = std::min(bytes.size(), buffer.size() - delivered);
    std::copy_n(bytes.begin(), count, &buffer[delivered]);
    delivered += count;
    position += static_cast<int64_t>(count);
  }
  return delivered;
}

Bytes BookStream::Read(int64_t position, size_t count) {
  // The size is only what the file claims, so memory grows with the bytes that really arrive.
  constexpr size_t kStep = kCachedBlocks * kBlockSize;
  Bytes bytes;
  // A step that brings less than it asked for leaves bytes.size() below done, which ends the loop.
  // An entry of 300000 bytes takes steps of 262144 and 37856.
  for (size_t done = 0; done == bytes.size() && done < count && position < size;
       done += kStep, position += kStep) {
    bytes.resize(done + std::min({kStep, count - done, static_cast<size_t>(size - position)}));
    const auto delivered = ReadAt(position, ByteSpan(bytes).subspan(done));
    if (!delivered) return {};
    bytes.resize(done + *delivered);
  }
  return bytes;
}

void BookStream::PreloadAll() {
  // The cache holds 16 blocks of 16384 bytes, 262144 in all; a larger entry would push out its own
  // blocks.
  if (size > kCachedBlocks * kBlockSize) return;
  for (SourceOffset start = 0; start < size && !book.readError; start += kBlockSize)
    std::ignore = BlockAt(start);
}

const BookStream::Cache::Page* BookStream::BlockAt(SourceOffset position) {
  if (const auto* cached = cache_.Find(position)) return cached;
  Cache::Page& block = cache_.Recycle(position, size);
  if (!ReadBlockPatiently(Cache::StartOf(position), block.bytes)) {
    book.readError = true;
    return nullptr;
  }
  // Set only after a successful read, so that a failed one does not register its buffer as this
  // block.
  block.start = Cache::StartOf(position);
  return &block;
}

bool BookStream::ReadBlockPatiently(SourceOffset start, Bytes& block) {
  const size_t length = block.size();
  const auto attempt = [&] {
    // An earlier attempt may have shortened the block, so its full length is restored each time.
    block.resize(length);
    return book.readError ? BlockResult::Fatal : ReadBlock(start, block);
  };
  do {
    // The scope ends before the loop's condition runs, so it does not hold the wait cursor while
    // the user is asked.
    const BusyScope busy(book);
    BlockResult result = attempt();
    if (result == BlockResult::Failed) {
      book.clock.Sleep(kRetryDelayMs);
      result = attempt();
    }
    if (result != BlockResult::Failed) return result == BlockResult::Done;
  } while (book.AskToRetry());
  return false;
}

Text BookStream::ResolvePath(TextView reference) const {
  const bool fromRoot = kind == StreamKind::Odt || kind == StreamKind::Docx || kind == StreamKind::Rocket;
  Text path(fromRoot ? u"" : FolderOf(book.SourceName()));
  // The folder's closing backslash goes, because the reference brings its own or is given one
  // next. From \text\page.htm, ./a.png becomes \text\a.png.
  if (!path.empty()) path.pop_back();

  if (!reference.starts_with(u'\\') && !reference.starts_with(u'/')) path += kPathSeparator;
  if (reference.starts_with(u"./") || reference.starts_with(u".\\")) reference.remove_prefix(2);
  path += path.size() + reference.size() > kMaxPathLength ? u"x" : reference;

  std::ranges::replace(path, u'/', kPathSeparator);
  CollapseParents(path);
  path = ReplaceAll(path, u"%20", u" ");
  return path.size() > kMaxPathLength ? Text() : path;
}

Text BookStream::Describe() const { return Format(u"bypass %d byte", size); }

// Only the extension varies, so two entries with the same one share a path.
Text BookStream::TempFilePath(TextView extension) const {
  return (book.dataFolder + u"#fvi##1.").append(extension);
}

}  // namespace folivo
