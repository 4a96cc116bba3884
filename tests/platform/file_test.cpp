/*
 * Checks path lookup, reading and writing of files, and file replacement against a real folder on
 * disk. The code under test takes UTF-16 paths with backslashes, while the tests look at the
 * outcome through std::filesystem and streams, so both sides of the translation are compared.
 * Tests that touch the disk each build their own TempFolder, so they can run in any order.
 */
#include "platform/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "platform/path.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;

TEST(Path, IsLookedUpWithoutRegardToCase) {
  const TempFolder folder;
  folder.Write(u"Книги\\Book.fb2", "text");
  // Parts that exist take the spelling found on disk; a last part that doesn't exist, such as
  // New.txt below, keeps the spelling it was given.
  EXPECT_EQ(HostPath(folder.Path(u"КНИГИ\\book.FB2")), folder.Host() / "Книги/Book.fb2");
  EXPECT_EQ(HostPath(folder.Path(u"книги\\New.txt")), folder.Host() / "Книги/New.txt");

  // A file whose name differs only in case is no folder to go into.
  folder.Write(u"reader", "program");
  EXPECT_EQ(HostPath(folder.Path(u"Reader\\")), folder.Host() / "Reader/");
  EXPECT_EQ(HostPath(folder.Path(u"Reader\\a.ini")), folder.Host() / "Reader/a.ini");
  EXPECT_EQ(HostPath(folder.Path(u"Reader")), folder.Host() / "reader");
  // The same path has just resolved to the file "reader", yet a folder "Reader" can be created
  // beside it, and READER\a.ini must then find that folder.
  EXPECT_TRUE(CreateFolder(folder.Path(u"Reader")));
  EXPECT_TRUE(WriteWholeFile(folder.Path(u"READER\\a.ini"), AsBytes("settings")));
  EXPECT_EQ(folder.Read(u"Reader\\a.ini"), "settings");
}

TEST(Path, EveryHostNameCanBeReached) {
  // The byte 0xFF never occurs in valid UTF-8, and a backslash is the separator in the program's
  // paths, so neither name translates plainly. The name that ListFolder returns must still lead
  // back to the file.
  for (const char* name : {"bad\xFF\xD1.txt", "back\\slash.txt"}) {
    const TempFolder folder;
    std::ofstream(folder.Host() / name) << "text";
    EXPECT_EQ(folder.Read(ListFolder(folder.Path()).value().at(0).name), "text") << name;
  }
}

TEST(Path, UsersMayTypeEitherForm) {
  EXPECT_EQ(PathFromUser(u"/home/me/../you/a.fb2"), u"\\home\\you\\a.fb2");
  EXPECT_EQ(PathFromUser(u"\\home\\me\\"), u"\\home\\me\\");
  EXPECT_EQ(HostPath(PathFromUser(u"a.fb2")), fs::current_path() / "a.fb2");
}

TEST(File, OnlyRegularFilesOpen) {
  const TempFolder folder;
  // A plain open of a FIFO for reading waits for a writer, so a mistake here can show up as a
  // hang.
  ASSERT_EQ(mkfifo((folder.Host() / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(File::Open(folder.Path(u"pipe")));
  EXPECT_FALSE(File::Open(folder.Path()));
  // Five bytes exceed the limit of 4, and the read fails instead of returning a part.
  EXPECT_FALSE(ReadWholeFile(folder.Write(u"long", "12345"), 4));
}

TEST(FileReplacement, KeepsTheModeAndFollowsALink) {
  const TempFolder folder;
  folder.Write(u"real", "a longer old text");
  fs::permissions(folder.Host() / "real", fs::perms(0660));
  fs::create_symlink("real", folder.Host() / "link");

  ASSERT_TRUE(WriteWholeFile(folder.Path(u"link"), AsBytes("new")));
  EXPECT_EQ(folder.Read(u"real"), "new");
  EXPECT_TRUE(fs::is_symlink(folder.Host() / "link"));
  EXPECT_EQ(fs::status(folder.Host() / "real").permissions(), fs::perms(0660));
}

TEST(FileReplacement, LeavesNoTraceUnlessCommitted) {
  const TempFolder folder;
  // The temporary object dies at the end of this statement without a commit, so the old text must
  // survive and its working file must be gone.
  FileReplacement(folder.Write(u"file", "old")).Write(AsBytes("new"));
  EXPECT_EQ(folder.Read(u"file"), "old");
  EXPECT_EQ(ListFolder(folder.Path()).value().size(), 1);
  EXPECT_FALSE(WriteWholeFile(folder.Path(u"missing\\file"), AsBytes("new")));
}

TEST(FileReplacement, WhatADeadWriterLeftIsRemovedAndNothingElse) {
  const TempFolder folder;
  int pidMax = 0;
  // Linux gives out process ids below pid_max, so no running process can own a name with this
  // number.
  std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
  const std::string dead = ".folivo2-" + std::to_string(pidMax) + "-3.tmp";
  // These stay because their process is alive (this one and its parent) or because the name
  // doesn't have the full form of prefix, number, dash, number and .tmp.
  const std::string kept[] = {".folivo2-" + std::to_string(getpid()) + "-0.tmp",
                              ".folivo2-" + std::to_string(getppid()) + "-7.tmp", ".folivo2-x-1.tmp",
                              "book.tmp", ".folivo2-" + std::to_string(pidMax) + ".tmp"};
  for (const std::string& name : kept) std::ofstream(folder.Host() / name) << "kept";
  std::ofstream(folder.Host() / dead) << "left";

  RemoveLeftTemporaries(folder.Path());
  EXPECT_FALSE(fs::exists(folder.Host() / dead));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Host() / name)) << name;
}

}  // namespace
}  // namespace folivo
