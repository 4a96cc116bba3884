/*
 * Opens RAR archives built in memory through TestSource and checks what is listed, read, extracted
 * or turned down. The parameterised cases run once for version 4 and once for version 5, while the
 * Rar4 cases build version 4 alone. An archive can fail in two ways: Open returns false, or it
 * succeeds and the source then reports itself refused.
 */
#include <gmock/gmock.h>

#include "platform/code_page.h"
#include "support/containers/rar_builder.h"
#include "support/containers/test_source.h"
#include "support/printers.h"

namespace folivo {
namespace {

class Rar : public testing::TestWithParam<int> {
 protected:
  // Overwrites options.version with the test parameter, so a version set by the caller is lost.
  bool Open(const Members& members, RarOptions options = {}, TextView entryName = {}) {
    options.version = GetParam();
    return source.Open(u"a.rar", BuildRar(members, options), entryName);
  }

  TestSource source;
};

TEST_P(Rar, ListsOnlyFilesAndOpensTheFirst) {
  ASSERT_TRUE(
      Open({{"texts/", ""}, {"empty", ""}, {"link.txt", "/etc/passwd"}, {"texts/book.txt", "the text"}},
           {.linkName = "link.txt"}));
  // The folder, the empty file and the link are all left out, and the listed path gets a leading
  // backslash.
  EXPECT_THAT(source.EntryNames(), testing::ElementsAre(u"\\texts\\book.txt"));
  EXPECT_EQ(source.book.entryName, u"\\texts\\book.txt");
  EXPECT_EQ(source.Read(), "the text");
  EXPECT_EQ(source.stream->Describe(), u"RAR, 8/8 byte");
  EXPECT_FALSE(source.stream->ExtractToTemp(u"../link.txt"));
}

TEST_P(Rar, RefusesWhatItCannotList) {
  ASSERT_TRUE(Open({{"a.txt", "text"}}, {.encryptedHeaders = true}));
  EXPECT_TRUE(source.IsRefused());
  ASSERT_TRUE(Open({{"a.txt", "text"}}, {.encryptedHeaders = true}, u"\\a.txt"));
  EXPECT_TRUE(source.IsRefused());
  ASSERT_TRUE(Open({{"folder/", ""}}));
  EXPECT_TRUE(source.IsRefused());
}

TEST_P(Rar, AnEntryThatIsNotWholeOrNotThereDoesNotOpen) {
  // The member holds 9 bytes, so a claim of 4 fails just as one of two billion does.
  EXPECT_FALSE(Open({{"a.txt", "some text"}}, {.claimedSize = 2'000'000'000}));
  EXPECT_FALSE(Open({{"a.txt", "some text"}}, {.claimedSize = 4}));
  EXPECT_FALSE(Open({{"a.txt", "some text"}}, {}, u"\\gone.txt"));
}

TEST_P(Rar, ExtractsByTheExactNameAndAtAnySize) {
  ASSERT_TRUE(Open({{"a.html", "text"}, {"Notes", "tiny"}}));
  EXPECT_FALSE(source.stream->ExtractToTemp(u"notes"));
  EXPECT_EQ(source.stream->ExtractToTemp(u"Notes"), source.folder.Path(u"#fvi##1."));
  // A picture is found whatever its letter case, unlike the extraction above.
  EXPECT_EQ(source.stream->LoadPicture(u"notes"), ToBytes(AsBytes("tiny")));
}

INSTANTIATE_TEST_SUITE_P(Versions, Rar, testing::Values(4, 5));

TEST(Rar4, AnEncryptedEntryDoesNotOpen) {
  EXPECT_FALSE(
      TestSource().Open(u"a.rar", BuildRar({{"a.txt", "text"}}, {.version = 4, .encryptedMembers = true})));
}

TEST(Rar4, ANameThatIsNotUnicodeIsInTheOemCodePage) {
  const std::string name(AsChars(EncodeText(u"Повесть.txt", kCodePageOem)));
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.rar", BuildRar({{name, "text"}}, {.version = 4})));
  EXPECT_EQ(source.book.entryName, u"\\Повесть.txt");
}

}  // namespace
}  // namespace folivo
