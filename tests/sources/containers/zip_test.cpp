/*
 * Exercises the inflater and the ZIP and gzip sources with archives built in memory, many of them
 * given false sizes, damaged bytes or odd headers. Each case goes through TestSource, which holds
 * the file, the book and the stream that was picked for it. The outcomes to tell apart are an Open
 * that fails, a source that opens but is refused, a fallback to a plain file, and a read that sets
 * the book's readError.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "platform/code_page.h"
#include "support/containers/test_source.h"
#include "support/containers/zip_builder.h"
#include "support/printers.h"

namespace folivo {
namespace {

TEST(Inflate, WholeBufferNeedsAllOfTheDataAndRoomForIt) {
  const Bytes text = ToBytes(AsBytes(SampleLines(65536)));
  const Bytes packed = Deflate(text, DeflateFraming::Zlib);
  // The limit is inclusive: a buffer of exactly the text's size is enough and one byte less is
  // not. EXPECT_TRUE around the comparison keeps a failure from printing both 64 KiB buffers.
  EXPECT_TRUE(InflateWhole(packed, DeflateFraming::Zlib, text.size()) == text);
  EXPECT_FALSE(InflateWhole(packed, DeflateFraming::Zlib, text.size() - 1));
  // The last four bytes of zlib data are its checksum, so this cut loses no text and must fail all
  // the same.
  EXPECT_FALSE(InflateWhole(ByteView(packed).first(packed.size() - 1), DeflateFraming::Zlib, SIZE_MAX));
  EXPECT_FALSE(InflateWhole(packed, DeflateFraming::Raw, SIZE_MAX));
}

TEST(Zip, ChoosesTheEntry) {
  // One set of members serves every case, so only the file's extension and the requested name
  // decide what opens. Without a request, a.zip passes over the picture that comes first and takes
  // the book, while the office extensions go to their own content member and leave entryName
  // empty. A request wins over the extension: a.docx asked for book.fb2 opens as an ordinary ZIP.
  const Members shelf = {{"dir/", ""},
                         {"a.jpg", "picture"},
                         {"book.fb2", "book"},
                         {"content.xml", "odt"},
                         {"word/document.xml", "docx"}};
  const struct {
    TextView file, requested;
    std::string_view text;
    StreamKind kind;
    TextView entryName;
  } cases[] = {
      {u"a.zip", u"", "book", StreamKind::Zip, u"\\book.fb2"},
      {u"a.zip", u"\\A.JPG", "picture", StreamKind::Zip, u"\\A.JPG"},
      {u"a.ODT", u"", "odt", StreamKind::Odt, u""},
      {u"a.sxw", u"", "odt", StreamKind::Odt, u""},
      {u"a.docm", u"", "docx", StreamKind::Docx, u""},
      {u"a.docx", u"\\book.fb2", "book", StreamKind::Zip, u"\\book.fb2"},
  };
  TestSource source;
  for (const auto& c : cases) {
    ASSERT_TRUE(source.Open(c.file, BuildZip(shelf), c.requested));
    EXPECT_EQ(source.Read(), c.text);
    EXPECT_EQ(source.stream->kind, c.kind) << c.text;
    EXPECT_EQ(source.book.entryName, c.entryName) << c.text;
    EXPECT_EQ(source.stream->canRewrite, c.kind == StreamKind::Zip) << c.text;
  }
  // With no extension to go by, the first member that is not a folder opens.
  ASSERT_TRUE(source.Open(u"a.zip", BuildZip({{"dir/", ""}, {"readme", "first"}, {"other", "second"}})));
  EXPECT_EQ(source.Read(), "first");
}

TEST(Zip, AMemberThatIsNotThereDoesNotOpen) {
  TestSource source;
  EXPECT_FALSE(source.Open(u"a.zip", BuildZip({{"book.fb2", "book"}}), u"\\gone.fb2"));
  EXPECT_FALSE(source.Open(u"a.odt", BuildZip({{"content.xml", "odt"}}), u"\\gone.fb2"));
}

TEST(Zip, ARequestedNameOpensTheMemberSpeltSoBeforeAnother) {
  const Bytes zip = BuildZip({{"Page.txt", "mixed"}, {"page.txt", "lower"}});
  // The last request matches neither spelling exactly, so it falls back to a comparison without
  // case and gets the first member, Page.txt.
  const struct {
    TextView requested;
    std::string_view text;
  } cases[] = {{u"\\page.txt", "lower"}, {u"\\Page.txt", "mixed"}, {u"\\PAGE.TXT", "mixed"}};
  TestSource source;
  for (const auto& c : cases) {
    ASSERT_TRUE(source.Open(u"a.zip", zip, c.requested));
    EXPECT_EQ(source.Read(), c.text) << c.text;
  }
}

TEST(Zip, NamesAreInTheCodePageOfTheirHost) {
  // The default options mark names as UTF-8. With the flags cleared the host decides, and a host
  // of 11 selects the Cyrillic code page instead of the OEM one.
  const struct {
    ZipOptions options;
    int codePage;
  } cases[] = {
      {{}, kCodePageUtf8}, {{.flags = 0}, kCodePageOem}, {{.flags = 0, .host = 11}, kCodePageCyrillic}};
  for (const auto& c : cases) {
    const std::string name(AsChars(EncodeText(u"Полка/Повесть.txt", c.codePage)));
    TestSource source;
    // The request is in lower case and with backslashes, so it matches only if the name was
    // decoded with the right code page before case was folded. The leading a.txt makes sure that b
    // does not open merely by being first.
    ASSERT_TRUE(
        source.Open(u"a.zip", BuildZip({{"a.txt", "a"}, {name, "b"}}, c.options), u"\\полка\\повесть.txt"));
    EXPECT_EQ(source.Read(), "b") << c.codePage;
  }
}

TEST(Zip, AnEntryThatCannotBeUnpackedSaysSo) {
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.zip", BuildZip({{"a.txt", "text"}}, {.method = 12})));
  EXPECT_TRUE(source.IsRefused());
  EXPECT_EQ(source.stream->Describe(), u"Unsupported ZIP (12)");
  EXPECT_FALSE(source.stream->canShowSource);
  Text name = u"\\a.txt";
  EXPECT_EQ(source.stream->FindEntry(name), EntryKind::None);

  // Method 0 is used so that only the encryption flag can be the cause of the refusal.
  ASSERT_TRUE(
      source.Open(u"a.zip", BuildZip({{"a.txt", "text"}}, {.method = 0, .flags = ZipOptions::kEncrypted})));
  EXPECT_TRUE(source.IsRefused());
}

TEST(Zip, APasswordProtectedOpenDocumentSaysSo) {
  const std::string encrypted =
      "<manifest:encryption-data manifest:checksum='x'><manifest:algorithm/></manifest:encryption-data>";
  // The first two rows differ in quotes, spacing and line breaks, all of which XML allows. In the
  // last two the encryption belongs to another entry: a picture that follows the self-closed
  // content.xml, and a file whose name merely starts with content.xml.
  const struct {
    std::string manifest;
    bool refused;
  } cases[] = {
      {"<manifest:file-entry manifest:full-path='content.xml' manifest:size='12'>" + encrypted +
           "</manifest:file-entry>",
       true},
      {"<manifest:file-entry manifest:media-type=\"text/xml\"\n manifest:full-path = \"content.xml\">" +
           encrypted + "</manifest:file-entry>",
       true},
      {"<manifest:file-entry manifest:full-path='content.xml'/><manifest:file-entry "
       "manifest:full-path='Pictures/a.png'>" +
           encrypted + "</manifest:file-entry>",
       false},
      {"<manifest:file-entry manifest:full-path='content.xml.bak'>" + encrypted + "</manifest:file-entry>",
       false},
  };
  for (const auto& c : cases) {
    const std::string manifest = "<manifest:manifest><manifest:file-entry manifest:full-path='/'/>" +
                                 c.manifest + "</manifest:manifest>";
    for (const TextView file : {u"a.odt", u"a.sxw"}) {
      TestSource source;
      ASSERT_TRUE(
          source.Open(file, BuildZip({{"content.xml", "cipher"}, {"META-INF/manifest.xml", manifest}})));
      const Text reason = Text(u"\r\n") + Text(DocumentTexts::passwordProtected);
      // A refused document reads as the message itself, so the expected text is made of the raw
      // bytes of both strings, joined in the order in which they are shown.
      const std::string refusal = std::string(AsChars(AsBytes(DocumentTexts::unsupportedFormat))) +
                                  std::string(AsChars(AsBytes(reason)));
      EXPECT_EQ(source.Read() == refusal, c.refused) << c.manifest;
      EXPECT_EQ(source.stream->kind, c.refused ? StreamKind::Plain : StreamKind::Odt) << c.manifest;
      EXPECT_EQ(Contains(source.stream->Describe(), u"password"), c.refused) << c.manifest;
    }
  }
}

TEST(Zip, LoadsWholeEntriesWithinTheLimits) {
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.zip", BuildZip({{"a.txt", std::string(16, 'a')},
                                              {"b.xml", std::string(17, 'b')},
                                              {"bare", std::string(17, 'c')},
                                              {"big.png", std::string(1 << 20, 'd')}})));
  // The entry of 16 bytes does not load and the one of 17 does. The 1 MiB picture is too much for
  // LoadPicture yet is extracted to a temporary file, and a name without an extension is not
  // extracted at all.
  EXPECT_FALSE(source.stream->LoadEntry(u"a.txt"));
  EXPECT_EQ(source.stream->LoadEntry(u"B.xml"), Bytes(17, 'b'));
  EXPECT_FALSE(source.stream->LoadPicture(u"big.png"));
  EXPECT_TRUE(source.stream->ExtractToTemp(u"big.png"));
  EXPECT_FALSE(source.stream->ExtractToTemp(u"bare"));
}

TEST(Zip, SizesBeyondTheDataEndWhereTheDataDoes) {
  const std::string text = SampleLines(40'000);
  // The rows from 2^31 on are plain 32-bit sizes beyond the largest int32, up to the one below the
  // zip64 mark.
  const struct {
    uint16_t method;
    std::optional<uint32_t> size, packedSize;
  } cases[] = {
      {0, INT32_MAX, {}},   {0, 500'000, 500'000},  {0, 100'000, 100'000},
      {8, 500'000'000, {}}, {8, 100'000, 100'000},  {8, 500'000'000, 500'000'000},
      {0, 1U << 31, {}},    {0, 3'000'000'000, {}}, {0, 4'294'967'294, 4'294'967'294},
      {8, 1U << 31, {}},    {8, 3'000'000'000, {}}, {8, 4'294'967'294, 4'294'967'294},
  };
  for (const auto& c : cases) {
    const ZipOptions options = {.method = c.method, .claimedSize = c.size, .claimedPackedSize = c.packedSize};
    TestSource source;
    // The second member is there to be run into: a reader that trusted the claimed size would
    // return its header and text after that of a.txt.
    ASSERT_TRUE(source.Open(u"a.zip", BuildZip({{"a.txt", text}, {"b.txt", "the next member"}}, options)));
    EXPECT_TRUE(source.Read() == text) << c.method << " " << *c.size;
    // A deflated member learns where its data ends on the way there.
    EXPECT_EQ(source.stream->size, std::ssize(text)) << c.method << " " << *c.size;
    EXPECT_EQ(source.decoder->size, std::ssize(text)) << c.method << " " << *c.size;
    EXPECT_FALSE(source.book.readError);
    EXPECT_FALSE(source.stream->ExtractToTemp(u"a.txt")) << "a whole entry must have its size";
  }
}

TEST(Zip, Zip64SizesBeyondTheDataEndWhereTheDataDoes) {
  const std::string text = SampleLines(40'000);
  const Members members = {{"a.txt", text}, {"b.txt", "the next member"}};
  ByteWriter terabyte;
  terabyte.U64Le(uint64_t{1} << 40);
  for (const uint16_t method : {0, 8}) {
    const Bytes given = BuildZip(members, {.method = method, .zip64 = true, .claimedSize = 0xFFFFFFFF});
    // The unpacked size of a.txt in its central header's zip64 block.
    const size_t block = OffsetOf("PK\1\2", given) + 46 + 5 + 4;
    // The second pass claims 2^40 bytes, which no 32-bit variable can hold.
    for (const Bytes& zip : {given, Patched(given, block, terabyte.View())}) {
      TestSource source;
      ASSERT_TRUE(source.Open(u"a.zip", zip));
      EXPECT_TRUE(source.Read() == text) << method;
      EXPECT_EQ(source.stream->size, std::ssize(text)) << method;
    }
  }
}

// Without a zip64 block, a size of 0xFFFFFFFF is left to one that is not there.
TEST(Zip, ASizeLeftToNoZip64BlockIsNotListed) {
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.zip", BuildZip({{"a.txt", "text"}}, {.claimedSize = 0xFFFFFFFF})));
  EXPECT_EQ(source.stream->kind, StreamKind::Plain);
  EXPECT_THAT(source.book.entries, testing::IsEmpty());
}

TEST(Zip, AnOfficeDocumentWhoseSizesClaimBeyond2GiBShowsItsText) {
  const struct {
    TextView file;
    Members members;
    StreamKind kind;
  } cases[] = {
      {u"a.odt",
       {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "odt"}},
       StreamKind::Odt},
      {u"a.docx", {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "docx"}}, StreamKind::Docx},
  };
  for (const auto& c : cases) {
    // Both methods are tried because a stored member and a deflated one find their end in
    // different ways. The text stands in the last member, behind one that the reader has to pass
    // over.
    for (const uint16_t method : {0, 8}) {
      TestSource source;
      ASSERT_TRUE(source.Open(c.file, BuildZip(c.members, {.method = method, .claimedSize = 3'000'000'000})));
      EXPECT_EQ(source.stream->kind, c.kind) << method;
      EXPECT_EQ(source.Read(), c.members.back().data) << method;
    }
  }
}

// A folder lists no data, yet its header stands between the members around it.
TEST(Zip, StoredDataEndsBeforeTheHeaderOfAFolder) {
  const std::string text = SampleLines(40'000);
  const Bytes zip = BuildZip({{"a.txt", text}, {"dir/", ""}, {"b.txt", "the next member"}}, {.method = 0});
  ByteWriter claim;
  // Sizes of 100,000 reach past the end of the whole archive, so the only thing that can stop the
  // read at 40,000 is the next local header, here that of dir/.
  claim.U32Le(100'000).U32Le(100'000);  // the packed and the unpacked size of a.txt
  TestSource source;
  // The first central header is that of a.txt, and its packed and unpacked sizes stand side by
  // side at offsets 20 and 24, so one patch of 8 bytes covers both.
  ASSERT_TRUE(source.Open(u"a.zip", Patched(zip, OffsetOf("PK\1\2", zip) + 20, claim.View())));
  EXPECT_EQ(source.stream->size, std::ssize(text));
  EXPECT_TRUE(source.Read() == text);
}

TEST(Zip, DamagedDataIsNotWorthASecondTry) {
  // Deflate reads bits from the lowest up, so 0xFF begins with a set final bit followed by block
  // type 3, the reserved one.
  const Bytes zip = BuildZip({{"a.txt", SampleLines(40'000)}});
  TestSource source;
  // The first block of the data gets the one block type that deflate leaves unused.
  ASSERT_TRUE(source.Open(u"a.zip", Patched(zip, OffsetOf("a.txt", zip) + 5, AsBytes("\xFF"))));
  // The test clock stands in for waiting: if it has not moved after the read, the failure was
  // reported at once. Reading at 20,000 still meets the damage, since inflating has to pass the
  // start of the data.
  const Tick before = source.clock.Now();
  EXPECT_THAT(source.stream->Read(20'000, 1), testing::IsEmpty());
  EXPECT_TRUE(source.book.readError);
  EXPECT_EQ(source.clock.Now(), before);
}

// Every block before the one that holds the damage reads, whatever the inflater saw ahead.
TEST(Zip, DamagedDataFailsInTheBlockWhereTheDamageIs) {
  const std::string text = SampleLines(1'200'000);
  for (const size_t good : {100, 16'389, 61'473, 200'000, 1'000'000}) {
    TestSource source;
    ASSERT_TRUE(source.Open(u"a.zip", BuildZip({{"a.txt", text}}, {.damagedAfter = good})));
    // Rounds down to a whole number of blocks, because a block with any damage in it is lost
    // entirely. When good is less than one block, sound is 0 and there is nothing to read ahead of
    // the damage.
    const size_t sound = good / BookStream::kBlockSize * BookStream::kBlockSize;
    if (sound > 0) {
      EXPECT_TRUE(AsChars(source.stream->Read(0, sound)) == std::string_view(text).substr(0, sound)) << good;
      EXPECT_FALSE(source.book.readError) << good;
    }
    // The sound part has to be read first, since this read sets readError and the check above
    // needs it still clear.
    EXPECT_THAT(source.stream->Read(static_cast<SourceOffset>(sound), 1), testing::IsEmpty()) << good;
    EXPECT_TRUE(source.book.readError) << good;
  }
}

TEST(Zip, ADamagedDirectoryMakesItAPlainFile) {
  const Bytes zip = BuildZip({{"a.txt", "one"}, {"b.txt", "two"}});
  // OffsetOf finds the first match, so the central and the local signature are those of a.txt
  // alone. One bad header is enough to drop the whole listing, b.txt included.
  for (const std::string_view signature : {"PK\1\2", "PK\3\4", "PK\5\6"}) {
    TestSource source;
    ASSERT_TRUE(source.Open(u"a.zip", Patched(zip, OffsetOf(signature, zip), AsBytes("XX"))));
    EXPECT_EQ(source.stream->kind, StreamKind::Plain);
    EXPECT_THAT(source.book.entries, testing::IsEmpty());
  }
}

TEST(Gzip, AJumpBackDoesNotInflateFromTheStart) {
  // Long enough for the restart points to be thinned out.
  const std::string text = SampleLines(5'000'000);
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.gz", BuildGzip(text)));
  // Spoils the first 1000 bytes, gzip header included, once the source is open, so a read that
  // began again from the start would fail. Opening for both input and output keeps the rest of the
  // file, and the temporary stream is flushed when the statement ends.
  std::fstream(source.folder.Host() / "a.gz", std::ios::in | std::ios::out) << std::string(1000, '\xFF');

  // Walks backwards in steps that are no round number, from 4,999,000 down to 307,672, so each
  // read lies before the last and needs a restart point.
  for (SourceOffset position = 4'999'000; position > 200'000; position -= 123'456) {
    ASSERT_EQ(source.Read(position, 1000), text.substr(position, 1000)) << position;
  }
}

TEST(Gzip, StepsOverEveryHeaderFieldAndIgnoresWhatFollowsTheMember) {
  // The extra field contains a zero byte, hence its explicit length; a reader that took it for a
  // zero-terminated string would lose its place.
  Bytes gzip = BuildGzip("the text", {std::string("ab\0cd", 5), std::string(300, 'n'), "comment", true});
  gzip.resize(gzip.size() + 100'000);
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.gz", gzip));
  EXPECT_EQ(source.Read(), "the text");
  // The header is 10 fixed bytes, 2 + 5 for the extra field with its length, 301 and 8 for the
  // name and comment with their terminators, and 2 for the header checksum. The 100,000 bytes
  // appended still count as packed.
  EXPECT_EQ(source.stream->packedSize, std::ssize(gzip) - (10 + 7 + 301 + 8 + 2));
}

TEST(Gzip, ATruncatedFileDoesNotOpen) {
  const Bytes gzip = BuildGzip(SampleLines(50'000));
  // The gzip trailer has 8 bytes, so a cut of 20 also takes 12 bytes of the deflated data.
  EXPECT_FALSE(TestSource().Open(u"a.gz", ByteView(gzip).first(gzip.size() - 20)));
}

}  // namespace
}  // namespace folivo
