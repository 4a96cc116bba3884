/*
 * Repeats one fixed reading session with file operations made to fail at a later and later point,
 * and checks after each run that the files on disk are whole. A clean session in the fixture's
 * constructor supplies the snapshot of good files, and Walk puts that back before each run, so no
 * run builds on the damage of another. A file counts as whole when it holds its old bytes or a
 * version that the faulty run meant to write. Each run ends with a start free of faults, to show
 * that the surviving files still make a working reader.
 */
#include "support/file_faults.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "document/book.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;

// Every file under the folders, by host path.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(std::initializer_list<const TempFolder*> folders) {
  Snapshot files;
  for (const TempFolder* folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder->Host())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      files[entry.path()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
  }
  return files;
}

// Empties the folders before writing, so that a file which one run left behind cannot be blamed on
// the next. Directories without a file do not come back, since a snapshot holds regular files
// only.
void Restore(std::initializer_list<const TempFolder*> folders, const Snapshot& files) {
  for (const TempFolder* folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder->Host())) fs::remove_all(entry.path());
  }
  for (const auto& [path, bytes] : files) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
}

const DialogScript kConfirm = [](DialogDriver& dialog) { dialog.Ok(); };

// Reading a book and changing every file that the reader keeps, then quitting.
void Session(TestApp& app) {
  app.Command(MenuCommand::NextPage);
  app.Command(MenuCommand::NextPage);
  Window& window = app.GetWindow();
  DriveEach(
      window, [&] { app.Command(MenuCommand::AddBookmark); }, kConfirm);
  DriveEach(
      window, [&] { app.Command(MenuCommand::AddGlobalBookmark); }, kConfirm);
  app.Action(ActionCode::QuickQuote);
  app.Command(MenuCommand::SavePdb);
  app.Command(MenuCommand::SaveHtml);
  DriveEach(
      window, [&] { app.Command(MenuCommand::EditSource); },
      [](DialogDriver& dialog) {
        dialog.Type(dialog.FieldText() + u"!");
        dialog.Ok();
      });
  app.Command(MenuCommand::FontBigger);
  app.Command(MenuCommand::NextPage);
  app.Command(MenuCommand::Quit);
}

class FileFaultsTest : public testing::Test {
 protected:
  FileFaultsTest() {
    // The session runs once before the snapshot is taken, so the files it creates are already
    // known. Otherwise a file first made in a faulty run would count as left behind.
    app.Open(u"novel.txt", LongText(12));
    Session(app);
    app.ShutDown();
    old = Take({&app.documents, &app.program});
  }

  // From the first operation on, until a run meets no failure; false when no run got that far.
  bool Walk(FileFaults::Repeat repeat) {
    constexpr int kMostOperations = 5000;
    for (int nth = 1; nth <= kMostOperations; ++nth) {
      SCOPED_TRACE(testing::Message()
                   << "failing operation " << nth << (repeat == FileFaults::Once ? "" : " on"));
      Restore({&app.documents, &app.program}, old);
      bool failed = false;
      std::map<std::string, std::set<std::string>> meant;
      {
        FileFaults faults(nth, repeat);
        app.Start();
        Session(app);
        app.ShutDown();
        // Both the verdict and the intended versions are asked for inside the block, because the
        // faults object ends with it.
        failed = faults.Failed();
        for (const auto& [path, bytes] : old) meant[path] = faults.MeantFor(path);
        if (!failed) operations = faults.Count();
      }
      ExpectWholeFiles(meant);
      // The next start finds a book that opens, whichever of its versions survived.
      app.Start();
      EXPECT_TRUE(app.GetShell().IsBookOpen());
      app.ShutDown();
      // A run without a failure means that nth lies past the last operation, so each earlier point
      // has had its turn. With 120 operations, run 121 would be the one that returns.
      if (!failed) return true;
    }
    return false;
  }

  void ExpectWholeFiles(const std::map<std::string, std::set<std::string>>& meant) {
    const Snapshot now = Take({&app.documents, &app.program});
    for (const auto& [path, bytes] : now) {
      EXPECT_TRUE(old.contains(path)) << "a file was left behind: " << path;
    }
    for (const auto& [path, bytes] : old) {
      const auto found = now.find(path);
      // A missing file is an error even if an intended version was never written, for then the old
      // one should still be there.
      if (found == now.end()) {
        ADD_FAILURE() << "lost " << path;
      } else if (found->second != bytes && !meant.at(path).contains(found->second)) {
        ADD_FAILURE() << "torn " << path << ", " << found->second.size() << " bytes";
      }
    }
  }

  TestApp app;
  Snapshot old;
  int operations = 0;
};

TEST_F(FileFaultsTest, AnyOneFailureLeavesEveryFileWhole) {
  EXPECT_TRUE(Walk(FileFaults::Once));
  // Keeps the walk from passing merely because the session touched hardly any files.
  EXPECT_GT(operations, 50);
}

TEST_F(FileFaultsTest, FailingFromAnyPointOnLeavesEveryFileWhole) {
  app.answerWhenAsked = false;  // or a failing read would be tried for ever
  EXPECT_TRUE(Walk(FileFaults::Onward));
}

}  // namespace
}  // namespace folivo
