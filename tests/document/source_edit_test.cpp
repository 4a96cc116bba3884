/*
 * Runs one-word corrections along the path an editor takes and compares the stored files with what
 * should be on disk. A test writes a book to a temporary folder, opens it, finds a word in the
 * parsed text, maps it to a range of the source and saves that range with the word replaced. An
 * accepted edit may change nothing but the word and, in FB2, the program stamp; a refused one has
 * to leave the file as it was. The last test stands apart and reads a file of edit patterns.
 */
#include "document/writing/source_edit.h"

#include <gtest/gtest.h>

#include "document/writing/escaped_text.h"
#include "state/edit_patterns.h"
#include "support/containers/zip_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// The end handed to SourceRangeOf is the last character of the text, not the one after it, hence
// the minus one.
SourceRange RangeOf(const TestBook& test, TextView text) {
  const Position start = test.Find(text);
  return SourceRangeOf(test.Parser(), start, start + static_cast<int>(text.size()) - 1).value();
}

// As the editor does it: the whole range is written back, with one word changed.
bool Correct(const TestBook& test, TextView word, TextView correction) {
  const SourceRange range = RangeOf(test, word);
  const auto shown = ExtractEscapedSource(test.Parser(), range);
  // False stands both for a source that could not be extracted and for a save that was refused.
  return shown &&
         SaveEditedSource(test.Parser(), range, ReplaceAll(Unescaped(*shown).value(), word, correction));
}

TEST(SourceEdit, ChangesExactlyTheEditedBytes) {
  // The filling stands before the word in the plain text and after it in HTML, so long stretches
  // on both sides of an edit have to survive. The correction is two letters longer, which moves
  // what follows by two bytes in code page 1251 and by four in the other three.
  const Text filling(20'000, u'ы');
  const struct {
    BookFormat format;
    Text before;
    Text after;
  } books[] = {
      {BookFormat::PlainText, filling + u"\r\n\tашипка\\\r\n", filling + u"\r\n\tошибочка\\\r\n"},
      {BookFormat::Html, u"<p>&amp;<b>ашипка</b> " + filling, u"<p>&amp;<b>ошибочка</b> " + filling},
      {BookFormat::Fb2,
       u"<description><document-info><program-used>vi</program-used></document-info></description><body><p>а "
       u"ашипка</p> ",
       u"<description><document-info><program-used>vi, "
       u"Folivo2</program-used></document-info></description><body><p>а "
       u"ошибочка</p> "},
  };
  for (const auto& book : books) {
    for (const int codePage : {1251, kCodePageUtf8, kCodePageUtf16Le, kCodePageUtf16Be}) {
      TestBook test;
      test.folder.Write(u"book", EncodeText(book.before, codePage));
      // The first pass makes the correction. The second opens the saved file and replaces the new
      // word with itself, so both must end with the same bytes.
      for (const TextView word : {u"ашипка", u"ошибочка"}) {  // the second edit adds no second stamp
        ASSERT_TRUE(test.Open(u"book", {}, codePage, FormatCode::Of(book.format)));
        ASSERT_TRUE(Correct(test, word, u"ошибочка"));
        EXPECT_TRUE(test.folder.Read(u"book") == AsChars(EncodeText(book.after, codePage))) << codePage;
      }
    }
  }
}

TEST(SourceEdit, ARangeNeverCutsASurrogatePair) {
  const TestBook test(u"a.txt", "😀word😀");
  // The word fills start to start + 3, so start + 4 is the first half of the second emoji. The
  // range has to grow to the whole pair, and the emoji before the word comes back whole too.
  const Position start = test.Find(u"word");
  EXPECT_EQ(ExtractEscapedSource(test.Parser(), SourceRangeOf(test.Parser(), start, start + 4).value()),
            u"😀word😀");
}

TEST(SourceEdit, AGzipBookIsPackedAgainAndAMemberIsWrittenBesideItsArchive) {
  TestBook gzip(u"a.txt.gz", BuildGzip("one two three"));
  ASSERT_TRUE(Correct(gzip, u"two", u"2"));
  ASSERT_TRUE(gzip.Open(u"a.txt.gz"));
  // The text alone would not show whether the saved file is still packed.
  EXPECT_EQ(gzip.book.stream->kind, StreamKind::Gzip);
  EXPECT_EQ(gzip.PlainText(), "one 2 three");

  const Bytes archive = BuildZip({{"texts/a.txt", "one two three"}});
  const TestBook zip(u"a.zip", archive);
  ASSERT_TRUE(Correct(zip, u"two", u"2"));
  // The member loses its folder: texts/a.txt is written as a.txt next to the archive.
  EXPECT_EQ(zip.folder.Read(u"a.txt"), "one 2 three");
  EXPECT_EQ(zip.folder.Read(u"a.zip"), AsChars(archive));
}

TEST(SourceEdit, IsRefusedWhenAnythingWouldBeLost) {
  const auto chars = [](const Bytes& bytes) { return std::string(AsChars(bytes)); };
  const struct {
    std::string_view why;
    std::string file;
    TextView correction;
  } cases[] = {
      {"a letter that the code page lacks", "one two", u"中"},
      {"a byte that does not read back", "\uFEFFone\xFFtwo", u"2"},
      {"a second gzip member", chars(BuildGzip("one two")) + chars(BuildGzip("more text")), u"2"},
      {"a member named as its archive", chars(BuildZip({{"a.txt", "one two"}})), u"2"},
  };
  // In the last case the name to write beside the archive is that of the archive itself, so a save
  // would replace the whole book with one member.
  for (const auto& c : cases) {
    const TestBook test(u"a.txt", c.file);
    EXPECT_FALSE(Correct(test, u"two", c.correction)) << c.why;
    EXPECT_EQ(test.folder.Read(u"a.txt"), c.file) << c.why;
  }

  // A program could take such a file beside the archive for its settings.
  const TestBook hidden(u"a.zip", BuildZip({{"texts/.profile", "one two"}}));
  EXPECT_FALSE(Correct(hidden, u"two", u"2"));
  EXPECT_EQ(hidden.folder.Read(u".profile"), "");

  const TestBook changed(u"a.txt", "one two");
  // The book stays open with the old text, so the word is still found; it is the save that has to
  // notice the new contents.
  changed.folder.Write(u"a.txt", "written by another program");
  EXPECT_FALSE(Correct(changed, u"two", u"2"));
  EXPECT_EQ(changed.folder.Read(u"a.txt"), "written by another program");
}

TEST(EditPatterns, FollowTheBuiltInOnesUpToAnEmptyLine) {
  const TempFolder folder;
  folder.Write(u"$edit_pattern.fve", AsBytes(u"\uFEFF<p>\r\n" + Text(70, u'x') + u"\r\n\r\n<b>"));
  // The first four patterns are built in. From the file, the byte order mark is dropped, the line
  // of 70 letters is cut to 63, and <b> is not read because it follows the empty line.
  EXPECT_EQ(LoadEditPatterns(folder.Path()),
            (std::vector<Text>{u"\\r\\n", u"\\\\", u"<>", u"</>", u"<p>", Text(63, u'x')}));
}

}  // namespace
}  // namespace folivo
