/*
 * Checks what ReadShortcut makes of symbolic links, of programs and documents given directly, and
 * of text files that hold a number, a # and a command line. All cases sit in one table of a path
 * and the expected target, where nullopt means that the path leads nowhere.
 */
#include "platform/shortcut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "platform/path.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

TEST(Shortcut, LeadsToAProgramOrADocumentInEachOfItsForms) {
  const TempFolder folder;
  const Text program = folder.Write(u"run.sh", "#!/bin/sh\n");
  // The execute bit is what sets run.sh apart from notes.txt: the link to the first gives true in
  // the target's last field, the link to the second false.
  ASSERT_EQ(chmod(HostPath(program).c_str(), 0755), 0);
  const Text document = folder.Write(u"notes.txt", "notes");
  // The target is stored as given, so "notes.txt" and "gone" are relative to the link's own
  // folder.
  const auto link = [&](TextView name, const std::string& target) {
    EXPECT_EQ(symlink(target.c_str(), HostPath(folder.Path(name)).c_str()), 0);
    return folder.Path(name);
  };

  const struct {
    Text shortcut;
    std::optional<ShortcutTarget> target;
  } cases[] = {
      {link(u"a.lnk", HostPath(program)), ShortcutTarget{program, {}, true}},
      {link(u"b.lnk", "notes.txt"), ShortcutTarget{document, {}, false}},
      {link(u"c.lnk", "gone"), std::nullopt},
      {program, ShortcutTarget{program, {}, true}},
      {folder.Write(u"d.lnk", "22#\"/opt/a b/run\" -x \"y z\"\r\n"),
       ShortcutTarget{u"\\opt\\a b\\run", {u"-x", u"y z"}, true}},
      {folder.Write(u"e.lnk", "9#/bin/prog"), ShortcutTarget{u"\\bin\\prog", {}, true}},
      {folder.Write(u"f.lnk", "#/bin/prog"), std::nullopt},
      {folder.Write(u"g.lnk", "x1#/bin/prog"), std::nullopt},
      {folder.Write(u"h.lnk", "3#"), std::nullopt},
      {document, std::nullopt},
      {folder.Path(u"missing.lnk"), std::nullopt},
  };
  // The text form needs digits alone before the # and a command after it. Quotes keep spaces
  // together, so "y z" arrives as one argument, and the line end is dropped.
  for (const auto& c : cases) EXPECT_EQ(ReadShortcut(c.shortcut), c.target) << ToUtf8(c.shortcut);
}

}  // namespace
}  // namespace folivo
