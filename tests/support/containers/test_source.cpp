/*
 * Opens a file for tests through the container and decoder probes, and helps to patch and search
 * bytes. Open must have got as far as the decoder before Read is used.
 */
#include "support/containers/test_source.h"

#include <stdexcept>

#include "sources/containers/container_table.h"
#include "sources/decoders/decoder_table.h"

namespace folivo {

bool TestSource::Open(TextView fileName, ByteView bytes, TextView entryName) {
  // The decoder was made from the old stream, so it goes before that stream is replaced.
  decoder.reset();
  if (!book.OpenFile(folder.Write(fileName, bytes), entryName)) return false;
  stream = ProbeContainer(book);
  if (!stream->Open(entryName)) return false;
  decoder = ProbeDecoder(*stream);
  return decoder->Open();
}

std::string TestSource::Read(SourceOffset position, size_t count) const {
  return std::string(AsChars(decoder->ReadBytes(position, count)));
}

std::vector<Text> TestSource::EntryNames() const {
  std::vector<Text> names;
  for (const ArchiveEntry& entry : book.entries) names.push_back(entry.name);
  return names;
}

Bytes Patched(Bytes bytes, size_t offset, ByteView patch) {
  // The checked access throws when the patch runs past the end, so the size cannot change.
  for (const uint8_t byte : patch) bytes.at(offset++) = byte;
  return bytes;
}

size_t OffsetOf(std::string_view text, ByteView bytes) {
  const size_t offset = AsChars(bytes).find(text);
  if (offset == std::string_view::npos) throw std::invalid_argument("no such text in the bytes");
  return offset;
}

}  // namespace folivo
