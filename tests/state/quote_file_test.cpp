/*
 * Quotes are appended to files in a temporary folder, and the bytes are compared with what the
 * settings and the origin call for. Settings choose the file's name and encoding, while the origin
 * supplies the header. The last test makes a write fail halfway by a limit on file size.
 */
#include "state/quote_file.h"

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "state/settings_defaults.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

class Quotes : public testing::Test {
 protected:
  QuoteFile File() const { return {settings, folder.Path(), origin}; }

  TempFolder folder;
  SettingsRecord settings = DefaultSettings();
  // The positions appear in the header as 3/17: 2048 / 1024 + 1 = 3 and 16384 / 1024 + 1 = 17.
  QuoteOrigin origin{u"\\b\\a.zip", u"\\in\\a.fb2", kCodePageUtf8, 12.5, 2048, 16384, {2024, 3, 9, 14, 5}};
};

TEST_F(Quotes, FollowEachOtherUnderTheirHeaders) {
  const std::string header = "\r\n\r\n * 12.50% 3/17\r\n * 2024/03/09 14:05\r\n";
  ASSERT_TRUE(File().Append(u"Я", true));
  ASSERT_TRUE(File().Append(u"bare", false));
  EXPECT_EQ(folder.Read(u"$folivo_memo.1251.txt"), header +
                                                       " \\b\\a.zip/\\in\\a.fb2\r\n\r\n\xDF"
                                                       "bare");

  settings.quoteFlags.Set(QuoteFlags::filePerBook, true);
  ASSERT_TRUE(File().Append(u"own", true));
  // With a file for each book, the header leaves out the line that names the book.
  EXPECT_EQ(folder.Read(u"a.fb2.1251.txt"), header + "\r\nown");
}

TEST_F(Quotes, TheNameTellsTheEncoding) {
  const struct {
    int codePage;
    TextView name;
    std::string_view bytes;
  } cases[] = {
      {kAutoCodePage, u"q.utf8.txt", "Я"},
      {kCodePageUtf16Le, u"q.unicode.txt", "\x2F\x04"},
      {kCodePageUtf16Be, u"q.unicode-be.txt", "\x04\x2F"},
      {866, u"q.866.txt", "\x9F"},
  };
  for (const auto& c : cases) {
    settings.outputCodePage = c.codePage;
    QuoteFile file = File();
    file.name = u"q";
    EXPECT_TRUE(file.Append(u"Я", false));
    EXPECT_EQ(folder.Read(c.name), c.bytes) << c.codePage;
  }
}

TEST_F(Quotes, AFailureIsReportedAndLeavesTheFileAsItWas) {
  QuoteFile file = File();
  ASSERT_TRUE(file.Append(u"first", false));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Of the 8 bytes allowed, "first" takes 5, so "second" can be written in part before it fails,
  // and that part has to be taken back.
  const rlimit fullDisk{8, limit.rlim_max};
  // Going past the limit raises this signal, which by default ends the process; ignored, it lets
  // the write return an error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool appended = file.Append(u"second", false);
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(appended);
  EXPECT_EQ(folder.Read(u"$folivo_memo.1251.txt"), "first");

  file.name.assign(file.MaxNameLength(), u'n');
  EXPECT_TRUE(file.Append(u"fits", false));
  file.name += u'n';
  EXPECT_FALSE(file.Append(u"too long", false));
}

}  // namespace
}  // namespace folivo
