// Whatever step of reading the book or writing a file fails, the user's file is wholly the old one or wholly
// the new one, nothing else is left in its folder, and the failure is reported.

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "document/writing/escaped_text.h"
#include "document/writing/exports.h"
#include "document/writing/source_edit.h"
#include "platform/file.h"
#include "state/output_file.h"
#include "support/containers/packing.h"
#include "support/containers/zip_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// Sets a fault for the length of a scope.
class DiskFault {
 public:
  // The step works the given number of times and then fails. The fault is global, not tied to one
  // book, so it has to be cleared at the end of the scope; a copy of this object would clear it
  // too early, which is why copying is ruled out.
  DiskFault(FileStep step, int successes) { SetFileFault(step, successes); }
  DiskFault(const DiskFault&) = delete;
  DiskFault& operator=(const DiskFault&) = delete;
  ~DiskFault() { ClearFileFault(); }
};

std::vector<Text> NamesIn(const TempFolder& folder) {
  std::vector<Text> names;
  const auto entries = ListFolder(folder.Path());
  for (const FolderEntry& entry : entries.value()) names.push_back(entry.name);
  // Sorted, so that two listings can be compared whatever order the folder gives its entries in.
  std::ranges::sort(names);
  return names;
}

// False too when a failed read leaves the word or its source unfound.
bool Correct(const TestBook& test, TextView word, TextView correction) {
  // A fault may strike at any of these steps. Some failures come as exceptions and some as empty
  // results, which value() turns into exceptions, so one handler covers both.
  try {
    const Position start = test.Find(word);
    // The range includes its last position: for the five letters of "river" it runs from start to
    // start + 4. The replacement is then made in the unescaped source of that range, not in the
    // parsed text.
    const auto range = SourceRangeOf(test.Parser(), start, start + static_cast<int>(word.size()) - 1).value();
    const Text shown = Unescaped(ExtractEscapedSource(test.Parser(), range).value()).value();
    return SaveEditedSource(test.Parser(), range, ReplaceAll(shown, word, correction));
  } catch (const std::exception&) {
    return false;
  }
}

// The exports return nothing, so their last message tells the outcome. There has to be one: call
// this only after an export has run.
bool Reported(const TestBook& test) { return test.questions.back() == u"File converted!"; }

const std::string kLines = SampleLines(40'000);  // several writes
// More than the reading cache holds, so that the copy reads the file again.
const std::string kLongerThanTheCache = SampleLines(300'000);
// The program-used element gives the save a second place to change besides the edited word. kLines
// must stay defined above, because constants of one file are initialized in the order they are
// written.
const std::string kFb2 =
    "<description><document-info><program-used>vi</program-used></document-info>"
    "</description><body><p>первая строка</p><p>" +
    kLines + "</p></body>";

struct Case {
  std::string_view what;
  // Called anew for each run, as a run may change the folder, the file and the state of the book.
  std::function<std::unique_ptr<TestBook>()> make;
  std::function<bool(TestBook&)> write;  // true when it reports success
  TextView file;                         // that it writes
};

std::unique_ptr<TestBook> Book(TextView name, std::string_view bytes, int codePage = kAutoCodePage) {
  auto test = std::make_unique<TestBook>();
  test->folder.Write(name, bytes);
  // Without the rebuild check of TestBook::Open, which the many openings here need not repeat.
  if (!test->book.Open(test->folder.Path(name), {}, codePage))
    throw std::runtime_error("the book does not open");
  return test;
}

std::unique_ptr<TestBook> WithEarlierFile(std::unique_ptr<TestBook> test, TextView name) {
  test->folder.Write(name, "earlier");
  return test;
}

// Each case names one file, which must change when nothing fails. Where the target differs from
// the book's own file, an earlier version is mostly laid there first, so that losing it would
// show.
const Case kCases[] = {
    {"a text book edited", [] { return Book(u"a.txt", kLongerThanTheCache); },
     [](TestBook& test) { return Correct(test, u"river", u"RIVER"); }, u"a.txt"},
    {"a UTF-16 FB2 book edited and stamped",
     [] { return Book(u"a.fb2", AsChars(EncodeText(FromUtf8(kFb2), kCodePageUtf16Be)), kCodePageUtf16Be); },
     [](TestBook& test) { return Correct(test, u"первая", u"вторая"); }, u"a.fb2"},
    {"a gzip book edited", [] { return Book(u"a.txt.gz", AsChars(BuildGzip(kLines))); },
     [](TestBook& test) { return Correct(test, u"river", u"RIVER"); }, u"a.txt.gz"},
    {"a member edited over a file beside its archive",
     [] {
       // The edited text of a member goes to a file of its name beside the archive, so that file
       // is the one at risk here.
       return WithEarlierFile(Book(u"a.zip", AsChars(BuildZip({{"a.txt", kLines}}))), u"a.txt");
     },
     [](TestBook& test) { return Correct(test, u"river", u"RIVER"); }, u"a.txt"},
    {"a text export over an earlier one",
     [] { return WithEarlierFile(Book(u"a.txt", kLines), u"a.txt.txt"); },
     [](TestBook& test) {
       ExportText(test.Parser(), {});
       return Reported(test);
     },
     u"a.txt.txt"},
    {"a book added to the collection",
     [] { return WithEarlierFile(Book(u"a.txt", kLines), u"collect_1251.txt"); },
     [](TestBook& test) {
       // Collections are kept in the data folder, so it is pointed at the folder whose names and
       // contents the test compares.
       test.book.dataFolder = test.folder.Path();
       ExportText(test.Parser(), {.utf8 = false, .toCollection = true});
       return Reported(test);
     },
     u"collect_1251.txt"},
    {"a PalmDoc export", [] { return WithEarlierFile(Book(u"a.txt", kLines), u"a_txt.pdb"); },
     [](TestBook& test) {
       ExportPalmDoc(test.Parser());
       return Reported(test);
     },
     u"a_txt.pdb"},
    {"an HTML export", [] { return WithEarlierFile(Book(u"a.txt", kLines), u"a.txt.html"); },
     [](TestBook& test) {
       ExportHtml(test.Parser());
       return Reported(test);
     },
     u"a.txt.html"},
    {"a quote", [] { return WithEarlierFile(Book(u"a.txt", kLines), u"q.1251.txt"); },
     [](TestBook& test) { return AppendText(test.folder.Path(u"q.1251.txt"), FromUtf8(kLines), 1251); },
     u"q.1251.txt"},
};

TEST(FailingDisk, LeavesTheOldFileWholeOrTheNewOneAndSaysSo) {
  const FileStep steps[] = {FileStep::Read, FileStep::Create, FileStep::Write, FileStep::Flush,
                            FileStep::Rename};
  for (const Case& c : kCases) {
    // An undisturbed run supplies what the failing runs are measured against: the old bytes, the
    // old names and the bytes of a successful write.
    const auto untouched = c.make();
    const std::string old = untouched->folder.Read(c.file);
    const std::vector<Text> oldNames = NamesIn(untouched->folder);
    ASSERT_TRUE(c.write(*untouched)) << c.what;
    const std::string written = untouched->folder.Read(c.file);
    // If both versions were equal, the checks below could not tell the old file from the new one.
    ASSERT_NE(written, old) << c.what;

    int failures = 0;
    for (const FileStep step : steps) {
      // The failure moves on by one use of the step in each round until the write finishes without
      // reaching it. A case that writes three times fails with 0, 1 and 2 successes and gets
      // through with 3.
      for (int successes = 0; successes < 100; ++successes) {
        // The book is opened before the fault is set, so that only the write itself can run into
        // it.
        const auto test = c.make();
        test->answer = false;  // gives up reading
        bool done = false, fired = false;
        {
          const DiskFault fault(step, successes);
          done = c.write(*test);
          // Asked inside the scope, since the end of it clears the fault.
          fired = FileFaultFired();
        }
        const std::string trace = std::string(c.what) + ", step " + std::to_string(int(step)) +
                                  " failing after " + std::to_string(successes);
        // Nothing failed, so the result must equal that of the undisturbed run, and larger counts
        // would add nothing.
        if (!fired) {
          EXPECT_TRUE(done) << trace;
          EXPECT_EQ(test->folder.Read(c.file), written) << trace;
          break;
        }
        ++failures;
        EXPECT_FALSE(done) << trace;
        EXPECT_TRUE(test->folder.Read(c.file) == old) << trace;
        // Also catches a temporary file that a failed write left behind.
        EXPECT_EQ(NamesIn(test->folder), oldNames) << trace;
      }
    }
    EXPECT_GT(failures, 4) << c.what;  // several writes failed in turn
  }
}

}  // namespace
}  // namespace folivo
