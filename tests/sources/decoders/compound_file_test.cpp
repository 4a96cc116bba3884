/*
 * Builds compound files in memory, reads a named stream back through CompoundFile and compares the
 * bytes. ReadStream folds every failure into an empty result, so the damage cases need no
 * knowledge of which step gave up. They start from a file that is first shown to read well, and
 * change one value in it at a time.
 */
#include "sources/decoders/word/compound_file.h"

#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "support/containers/test_source.h"
#include "support/test_book.h"
#include "support/word/compound_file_builder.h"

namespace folivo {
namespace {

// Every mini sector begins with its own offset.
Bytes Sample(size_t size) {
  Bytes bytes(size);
  // The bound leaves out a final piece shorter than the 4-byte number. A sector read out of its
  // turn shows up as a wrong offset.
  for (uint32_t at = 0; at + sizeof at <= size; at += 64) std::memcpy(&bytes[at], &at, sizeof at);
  return bytes;
}

// The first bytes of a stream; nothing when the file or the stream does not open.
std::optional<Bytes> ReadStream(ByteView file, TextView name, size_t size) {
  TestBook test;
  MemoryStream memory(test.book, file);
  const auto compound = CompoundFile::OpenCompoundFile(memory);
  const auto stream = compound ? compound->FindCompoundEntry(name) : std::nullopt;
  return stream ? stream->Read(0, static_cast<int64_t>(size)) : std::nullopt;
}

TEST(CompoundFile, ReadsSmallAndLargeStreamsAlongTheirChains) {
  // Streams below 4096 bytes live in mini sectors of 64 bytes, so 4095 and 4096 fall on either
  // side of that line. At 512 bytes a sector, 7,300,000 bytes take 14,258 sectors and 112 table
  // sectors of 128 entries, and the header has room for 109.
  const struct {
    size_t size;
    int sectorShift;
  } cases[] = {
      {4095, 9},   {4096, 9},      {4095, 12},
      {20000, 12}, {7'300'000, 9},  // so many sectors that the header cannot list all of their table
  };
  for (const auto& c : cases) {
    const Bytes data = Sample(c.size);
    const Bytes file = BuildCompoundFile({{u"Other", Sample(100)}, {u"Data", data}}, c.sectorShift);
    EXPECT_TRUE(ReadStream(file, u"Data", c.size) == data) << c.size << " " << c.sectorShift;
    EXPECT_FALSE(ReadStream(file, u"Absent", 0));
  }
}

TEST(CompoundFile, NamesAreFoundWhateverTheirLetterCase) {
  // Differing lengths and contents make the wrong stream impossible to mistake for the right one.
  const Bytes first = Sample(100), second(150, 0x55);
  const struct {
    std::vector<CompoundStream> streams;
    TextView requested;
    const Bytes& found;
  } cases[] = {
      {{{u"WORDDOCUMENT", first}}, u"WordDocument", first},
      {{{u"ДАННЫЕ", first}}, u"Данные", first},
      // Of two names that differ only in case, the one spelt as asked for wins wherever it stands.
      {{{u"DATA", first}, {u"Data", second}}, u"Data", second},
      {{{u"Data", first}, {u"DATA", second}}, u"DATA", second},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(ReadStream(BuildCompoundFile(c.streams), c.requested, c.found.size()) == c.found)
        << c.found.size();
  }
}

TEST(CompoundFile, DamageAndCyclesEndInFailure) {
  const Bytes sound = BuildCompoundFile({{u"Other", Sample(100)}, {u"Data", Sample(5000)}});
  ASSERT_TRUE(ReadStream(sound, u"Data", 5000));
  // The header names the first table sector at offset 76. Sector n starts at (n + 1) * 512, as the
  // header fills the first 512 bytes.
  const size_t fat = (ByteReader(sound).At(76).U32Le() + 1) * 512;
  // Entry 0 of the directory is the root, so this is entry 1. Its right sibling is at offset 72,
  // and a 1 there points back to itself.
  const size_t firstEntry = 512 + 128;
  const struct {
    const char* what;
    size_t at;
    uint32_t value;
  } cases[] = {
      {"sector shift", 30, 16},
      {"cutoff below the sector size", 56, 256},
      {"directory outside the file", 48, 5000},
      {"directory chain is a cycle", fat, 0},
      {"stream chain is a cycle", fat + 4 * 5, 8},
      {"stream chain leaves the table", fat + 4 * 5, 1 << 30},
      {"no such mark", fat + 4 * 100, static_cast<uint32_t>(-5)},
      {"entry is its own sibling", firstEntry + 72, 1},
      {"sibling outside the directory", firstEntry + 72, 77},
  };
  for (const auto& c : cases) {
    Bytes file = sound;
    std::ranges::copy(RecordBytes(c.value), &file[c.at]);
    EXPECT_FALSE(ReadStream(file, u"Data", 5000)) << c.what;
  }
}

}  // namespace
}  // namespace folivo
