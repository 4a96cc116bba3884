#include "sources/containers/plain_file_stream.h"

namespace folivo {

bool PlainFileStream::Open(TextView /*requestedName*/) {
  size = packedSize = book.fileSize;
  canRewrite = canShowSource = true;
  return size > 0;
}

BookStream::BlockResult PlainFileStream::ReadBlock(SourceOffset start, Bytes& block) {
  return book.ReadAt(start, block) ? BlockResult::Done : BlockResult::Failed;
}

EntryKind PlainFileStream::FindEntry(Text& name) {
  return File::Open(name) ? EntryKind::File : EntryKind::None;
}

std::optional<Text> PlainFileStream::ExtractToTemp(TextView reference) {
  Text path = ResolvePath(reference);
  if (FindEntry(path) == EntryKind::None) return std::nullopt;
  return path;
}

std::optional<Bytes> PlainFileStream::LoadPicture(TextView reference) {
  auto bytes = ReadWholeFile(ResolvePath(reference), kMaxLoadedSize);
  if (bytes && bytes->size() < kMinLoadedSize) bytes.reset();
  return bytes;
}

}  // namespace folivo
