// What holds for every container and decoder alike.

#include <random>

#include <gmock/gmock.h>

#include "sources/containers/container_table.h"
#include "sources/decoders/decoder_table.h"
#include "support/containers/chm_builder.h"
#include "support/containers/palm_builder.h"
#include "support/containers/rar_builder.h"
#include "support/containers/rocket_builder.h"
#include "support/containers/tcr_builder.h"
#include "support/containers/test_source.h"
#include "support/containers/zip_builder.h"
#include "support/printers.h"

namespace folivo {
namespace {

// One way to wrap the members into a book file. Where isArchive is false, only the first member
// goes in and its name cannot be relied on.
struct Packer {
  const char* name;
  Bytes (*pack)(const Members&);
  bool isArchive = false;
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Packer.
const Packer kPackers[] = {
    {"zip", [](const Members& m) { return BuildZip(m); }, true},
    {"stored zip", [](const Members& m) { return BuildZip(m, {.method = 0}); }, true},
    {"zip64", [](const Members& m) { return BuildZip(m, {.zip64 = true, .comment = "note"}); }, true},
    {"chm", [](const Members& m) { return BuildChm(m); }, true},
    {"lzx chm", [](const Members& m) { return BuildChm(m, {.compressed = true, .pageSize = 200}); }, true},
    {"rar4", [](const Members& m) { return BuildRar(m, {.version = 4, .recoveryRecord = true}); }, true},
    {"rar5", [](const Members& m) { return BuildRar(m); }, true},
    {"gzip", [](const Members& m) { return BuildGzip(m[0].data); }},
    {"rocket", [](const Members& m) { return BuildRocket({m[0]}); }},
    {"ztxt", [](const Members& m) { return BuildZtxt(m[0].data, 5000); }},
    {"palm doc", [](const Members& m) { return BuildPalmDoc(m[0].data, 2, 3000); }},
    {"plain palm doc", [](const Members& m) { return BuildPalmDoc(m[0].data, 257); }},
    {"tcr", [](const Members& m) { return BuildTcr(m[0].data); }},
    {"zipped palm doc",
     [](const Members& m) {
       // Here a decoder has to work on top of a container. The entry is the book itself under
       // another name, so this packer is not marked as an archive.
       return BuildZip({{"a", std::string(AsChars(BuildPalmDoc(m[0].data)))}});
     }},
};

TEST(PackedBooks, ReadTheSameInAnyOrder) {
  const std::string text = SampleLines(400'001);
  for (const Packer& packer : kPackers) {
    SCOPED_TRACE(packer.name);
    TestSource source;
    ASSERT_TRUE(source.Open(u"book", packer.pack({{"book.html", text}})));
    // The default seed gives the same jumps on each run, forwards and backwards in the text.
    std::minstd_rand random;
    for (int jump = 0; jump < 50; ++jump) {
      // Stays 5000 short of the end, so that the full length can be read from each position.
      const SourceOffset position = random() % (text.size() - 5000);
      ASSERT_TRUE(source.Read(position, 5000) == text.substr(position, 5000)) << position;
    }
    // Palm books fill their last record up with zeros.
    const std::string whole = source.Read();
    EXPECT_TRUE(whole.starts_with(text));
    // Nothing but zeros may follow the text. The search also gives npos when nothing follows at
    // all, so formats without padding pass as well.
    EXPECT_EQ(whole.find_first_not_of('\0', text.size()), std::string::npos);
  }
}

// A book is read by jumps, and a jump must not unpack all that comes before it.
TEST(PackedBooks, AJumpUnpacksOnlyTheRecordsThatItNeeds) {
  const std::string text = SampleLines(1'000'000);
  const std::pair<const char*, Bytes> books[] = {{"palm doc", BuildPalmDoc(text)}, {"tcr", BuildTcr(text)}};
  for (const auto& [name, bytes] : books) {
    SCOPED_TRACE(name);
    FakeClock clock;
    BookFile file(clock);
    MemoryStream stream(file, bytes);
    const auto decoder = ProbeDecoder(stream);
    ASSERT_TRUE(decoder->Open());
    // The middle, the last ten bytes and then a place near the start: the final jump goes
    // backwards, where a decoder that only moves forward would have to begin again.
    for (const size_t position : {text.size() / 2, text.size() - 10, size_t{5000}}) {
      // Cleared before each jump, so that the blocks read by Open and by earlier jumps are not
      // counted.
      stream.blocksRead = 0;
      EXPECT_EQ(AsChars(decoder->ReadBytes(static_cast<SourceOffset>(position), 10)),
                text.substr(position, 10));
      // One block is not always enough, since the packed bytes that are needed may lie across the
      // border between two.
      EXPECT_LE(stream.blocksRead, 2) << position;
    }
  }
}

TEST(PackedBooks, ArchivesGiveTheirOtherEntries) {
  const std::string picture = SampleLines(70'000);
  // The names bring in Cyrillic letters, a space, mixed case and an extension full of odd
  // characters.
  const Members members = {{"Книга/one.html", "the first page of the book"},
                           {"pictures/My Map.PNG", picture},
                           {"pictures/odd.p$(g) \"", "a file with an odd extension"}};
  for (const Packer& packer : kPackers) {
    if (!packer.isArchive) continue;
    SCOPED_TRACE(packer.name);
    TestSource source;
    ASSERT_TRUE(source.Open(u"book", packer.pack(members), u"\\Книга\\one.html"));
    // The reference starts from the folder of the open page, so the step up leaves \Книга. The %20
    // is decoded, and the different letter case still finds the member.
    EXPECT_TRUE(source.stream->LoadPicture(u"../pictures/my%20map.png") == ToBytes(AsBytes(picture)));
    // Without the step up the picture would have to lie in \Книга, and other folders are not
    // searched for it.
    EXPECT_FALSE(source.stream->LoadPicture(u"my%20map.png"));

    // The temporary file gets a made-up name and keeps only the extension, whose letter case stays
    // as it was.
    EXPECT_EQ(source.stream->ExtractToTemp(u"../pictures/My Map.PNG"), source.folder.Path(u"#fvi##1.PNG"));
    EXPECT_TRUE(source.folder.Read(u"#fvi##1.PNG") == picture);
    // The dollar sign, both brackets, the space and the quote each become an underscore, so the
    // extension p$(g) " turns into p__g___.
    EXPECT_EQ(source.stream->ExtractToTemp(u"../pictures/odd.p$(g) \""),
              source.folder.Path(u"#fvi##1.p__g___"));

    // FindEntry corrects the name it is given to the spelling in the archive, and it ignores
    // letter case for Cyrillic too.
    Text name = u"\\книга\\ONE.html";
    EXPECT_EQ(source.stream->FindEntry(name), EntryKind::ArchiveMember);
    EXPECT_EQ(name, u"\\Книга\\one.html");
    // Unpacking the other entries must not disturb the page that is open.
    EXPECT_EQ(source.Read(), members[0].data);
  }
}

// Names that differ in letter case alone may name two members: the one spelt as asked for is taken,
// and another spelling finds the first of them.
TEST(PackedBooks, ANameFindsTheMemberSpeltSoBeforeAnother) {
  const Members members = {{"Page.htm", "the page in mixed case"}, {"page.htm", "the page in lower case"}};
  const struct {
    TextView asked, found;
    // Refers to the strings in members, which therefore has to outlive the cases.
    const std::string& data;
  } cases[] = {
      {u"page.htm", u"\\page.htm", members[1].data},
      {u"Page.htm", u"\\Page.htm", members[0].data},
      {u"PAGE.HTM", u"\\Page.htm", members[0].data},
  };
  for (const Packer& packer : kPackers) {
    if (!packer.isArchive) continue;
    SCOPED_TRACE(packer.name);
    TestSource source;
    ASSERT_TRUE(source.Open(u"book", packer.pack(members), u"\\page.htm"));
    EXPECT_EQ(source.Read(), members[1].data);
    for (const auto& c : cases) {
      // FindEntry takes a full path and writes the spelling it found back into it, so each case
      // needs a fresh copy.
      Text name = Text(u"\\") + Text(c.asked);
      EXPECT_EQ(source.stream->FindEntry(name), EntryKind::ArchiveMember);
      EXPECT_EQ(name, c.found);
      EXPECT_TRUE(source.stream->LoadPicture(c.asked) == ToBytes(AsBytes(c.data))) << c.data;
    }
  }
}

TEST(PackedBooks, OnlyArchivesAreListedForBrowsing) {
  for (const Packer& packer : kPackers) {
    // This book is a zip on the outside although its packer is not marked as an archive, so the
    // comparison below does not suit it.
    if (std::string_view(packer.name).starts_with("zipped")) continue;
    TestSource source;
    // Only the file is opened here, not a book in it, because listing works on the file alone.
    ASSERT_TRUE(source.book.OpenFile(
        source.folder.Write(u"a", packer.pack({{"a.html", "one"}, {"b/c.txt", "three"}}))));
    ASSERT_EQ(ListArchive(source.book), packer.isArchive) << packer.name;
    if (!packer.isArchive) continue;
    EXPECT_THAT(source.EntryNames(), testing::ElementsAre(u"\\a.html", u"\\b\\c.txt")) << packer.name;
    // The size is that of the unpacked entry: the five letters of "three".
    EXPECT_EQ(source.book.entries[1].size, 5) << packer.name;
  }
}

TEST(PackedBooks, DamagedCopiesNeitherCrashNorHang) {
  const Members members = {{"book.html", SampleLines(6000)}, {"a.png", SampleLines(100)}};
  TestSource source;
  const auto readAll = [&](ByteView bytes) {
    // Refusing a damaged file is a good outcome. The checks below bind only the copies that open.
    if (!source.Open(u"book", bytes)) return;
    // Whatever size the decoder claims after the damage, it has to deliver that many bytes, up to
    // the 20,000 asked for.
    EXPECT_EQ(source.Read(0, 20'000).size(), std::min(source.decoder->size, 20'000));
    // A picture that cannot be loaded counts as empty. One that loads may not be larger than the
    // whole file, however large a damaged table says it is.
    EXPECT_LE(source.stream->LoadPicture(u"a.png").value_or(Bytes()).size(), bytes.size());
  };
  std::minstd_rand random;
  for (const Packer& packer : kPackers) {
    SCOPED_TRACE(packer.name);
    const Bytes sound = packer.pack(members);
    for (int round = 0; round < 100; ++round) {
      // The tables are at the two ends of a file.
      const size_t fromEdge = random() % std::min<size_t>(sound.size(), 700);
      Bytes flipped = sound;
      // Odd rounds damage the front and even ones the back. The remainder is taken before the
      // shift, so exactly one of the eight bits flips.
      flipped[round % 2 ? fromEdge : sound.size() - 1 - fromEdge] ^= 1 << random() % 8;
      readAll(flipped);
      // Every fourth round also tries a copy of the sound file cut to a random length, from empty
      // to one byte short of whole.
      if (round % 4 == 0) readAll(ByteView(sound).first(random() % sound.size()));
    }
  }
}

}  // namespace
}  // namespace folivo
