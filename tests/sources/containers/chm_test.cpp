/*
 * Checks which page of a CHM file opens, how a requested page is found, and what happens when the
 * file's tables are damaged. The files are built in memory, and damage is done by patching a few
 * bytes at offsets found from the signatures of the format. A file with misleading tables still
 * opens, but as plain bytes, whereas a damaged frame costs only the entries that lie in it.
 */
#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "support/containers/chm_builder.h"
#include "support/containers/test_source.h"
#include "support/printers.h"

namespace folivo {
namespace {

TEST(Chm, OpensOnItsContents) {
  // The contents file wins over the keyword index, and that over an index page, wherever they
  // stand in the list and whatever their letter case. In the last case #SYSTEM is passed over and
  // the index page in a subfolder does not count, so the first page is taken.
  const struct {
    std::vector<std::string> names;
    TextView chosen;
    bool hasContents;
  } cases[] = {
      {{"a.hhk", "index.htm", "toc.HHC"}, u"\\toc.HHC", true},
      {{"index.htm", "words.hhk"}, u"\\words.hhk", true},
      {{"a.htm", "INDEX.html"}, u"\\INDEX.html", true},
      {{"#SYSTEM", "a.htm", "b/index.htm"}, u"\\a.htm", false},
  };
  TestSource source;
  for (const auto& c : cases) {
    Members members;
    for (const std::string& name : c.names) members.push_back({name, "text"});
    ASSERT_TRUE(source.Open(u"a.chm", BuildChm(members)));
    EXPECT_EQ(source.book.entryName, c.chosen);
    EXPECT_EQ(source.book.chmHasContents, c.hasContents);
  }
}

TEST(Chm, FindsTheRequestedPageWhateverItsLetterCase) {
  const Bytes chm = BuildChm({{"Page.htm", "mixed"}, {"page.htm", "lower"}, {"toc.hhc", "contents"}});
  // A page spelt exactly as requested comes first, and only without one does another letter case
  // match, as for TOC.HHC.
  const struct {
    TextView requested;
    TextView opened;
    std::string text;
  } cases[] = {
      {u"\\page.htm", u"\\page.htm", "lower"},
      {u"\\Page.htm", u"\\Page.htm", "mixed"},
      {u"\\TOC.HHC", u"\\toc.hhc", "contents"},
  };
  TestSource source;
  for (const auto& c : cases) {
    ASSERT_TRUE(source.Open(u"a.chm", chm, c.requested)) << c.text;
    ASSERT_EQ(source.stream->kind, StreamKind::Chm);
    EXPECT_EQ(source.book.entryName, c.opened);
    EXPECT_EQ(source.Read(), c.text);
  }
}

TEST(Chm, APageThatIsNotThereDoesNotOpen) {
  TestSource source;
  // The contents must not open in place of the page that was asked for.
  EXPECT_FALSE(source.Open(u"a.chm", BuildChm({{"toc.hhc", "contents"}}), u"\\gone.htm"));
}

TEST(Chm, TablesThatWouldMisleadTheLibraryAreKeptFromIt) {
  const Bytes chm = BuildChm({{"a.htm", "text"}}, {.compressed = true, .pageSize = 200});
  const size_t directory = OffsetOf("ITSP", chm);
  const size_t listing = OffsetOf("PMGL", chm);
  const size_t index = OffsetOf("PMGI", chm);
  const size_t control = OffsetOf("LZXC", chm);
  const size_t resetTable = control + 24;
  // Pages are numbered from the first listing, so this is the index page's own number. The case
  // that uses it replaces only the low byte of the four read there and keeps the other three.
  const uint32_t indexPage = (index - listing) / 200;
  const struct {
    const char* fault;
    size_t offset;
    uint32_t value;
  } cases[] = {
      {"tiny pages", directory + 0x10, 4},
      {"huge pages", directory + 0x10, 0xFFFFFFF0},
      {"more unused bytes than the page has", listing + 4, 0xFFFF0000},
      {"a listing that follows itself", listing + 16, 0},
      {"an index that leads to itself", index + 10,
       indexPage | (ByteReader(chm).At(index + 10).U32Le() & ~0xFFU)},
      {"no reset interval", control + 8, 0},
      {"a window of no size", control + 12, 0},
      {"a window too large", control + 12, 1024},
      {"no windows between resets", control + 16, 0},
      {"frames of no size", resetTable + 32, 0},
  };
  TestSource source;
  // The sound file has to open as CHM first, so that a plain stream below can be put down to the
  // one patched value.
  ASSERT_TRUE(source.Open(u"a.chm", chm));
  ASSERT_EQ(source.stream->kind, StreamKind::Chm);
  for (const auto& c : cases) {
    ASSERT_TRUE(source.Open(u"a.chm", Patched(chm, c.offset, RecordBytes(c.value))));
    EXPECT_EQ(source.stream->kind, StreamKind::Plain) << c.fault;
  }
}

TEST(Chm, AFrameThatIsDamagedFailsOnlyTheEntriesInIt) {
  // A frame holds 32,768 bytes, so the first entry fills exactly two frames and the picture lies
  // in the third.
  const Members members = {{"a.htm", SampleLines(65536)}, {"b.png", SampleLines(1000)}};
  const Bytes chm = BuildChm(members, {.compressed = true});
  // The reset table starts 24 bytes after the signature, and its list of eight-byte frame offsets
  // follows a header of 40 bytes.
  const size_t offsets = OffsetOf("LZXC", chm) + 24 + 40;
  // Four offsets lie before the data, and the first two frames account for the 65,536. Entry 3 of
  // the list, patched below, marks where the third frame ends.
  const size_t thirdFrame = offsets + 4 * 8 + 16 + 65536;
  const Bytes damaged[] = {
      Patched(chm, offsets + 3 * 8, RecordBytes(uint64_t{120'000})),  // longer than the library's buffer
      Patched(chm, thirdFrame, RecordBytes(uint16_t{0x7000})),        // a block of no known type
  };
  for (const Bytes& bytes : damaged) {
    TestSource source;
    ASSERT_TRUE(source.Open(u"a.chm", bytes));
    EXPECT_FALSE(source.stream->LoadPicture(u"b.png"));
    EXPECT_FALSE(source.stream->LoadPicture(u"b.png")) << "the failed frame was kept as good";
    // The first two frames are sound, so the page still reads in full.
    EXPECT_TRUE(source.Read() == members[0].data);
  }
}

}  // namespace
}  // namespace folivo
