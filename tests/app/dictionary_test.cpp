/*
 * Follows a chosen word to the clipboard, the log file and the dictionary that the settings name,
 * and checks what the different kinds of dictionary receive. The fixture holds a reader on a fake
 * desktop, which records the clipboard writes, the programs started and the messages sent. One
 * test chooses the word by keys and pen; the other look-ups put it into the book's selected text
 * and call the view's slot themselves. The plugins leave a log of their calls, from which the
 * tests learn what they were told.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/dictionary_lookup.h"
#include "base/unicode.h"
#include "document/book.h"
#include "platform/file.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

using testing::ElementsAre;

constexpr std::string_view kSentence = "Alpha beta, gamma delta.";

// A file that cannot be read gives an empty text, so PluginCalls returns no lines when no plugin
// has run. The std::string copies the bytes before the temporary that holds them ends.
std::string FileText(TextView path) {
  return std::string(AsChars(ReadWholeFile(path, 1 << 20).value_or(Bytes())));
}

class LookUp : public testing::Test {
 protected:
  LookUp() {
    settings.dictionaryKind = DictionaryKind::Plugin;
    settings.logWords = 1;
    settings.outputCodePage = 65001;
  }

  void InstallPlugin(const char* built) {
    std::ifstream file(built, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(bytes.empty());
    app.program.Write(u"QDictionary.so", bytes);
  }
  std::vector<std::string> PluginCalls() const {
    std::vector<std::string> lines;
    std::istringstream calls(FileText(app.program.Path(u"calls.log")));
    for (std::string line; std::getline(calls, line);) lines.push_back(line);
    return lines;
  }
  Text Log() { return FromUtf8(FileText(app.GetShell().folders.dataFolder + u"dictionary_log..utf8.txt")); }

  void LookUpSelection(TextView selection) {
    // The order matters: the slot carries no word, so the selected text must be in place before
    // the call.
    app.GetBook().selectedText = selection;
    app.View().onLookUpWord();
  }
  void LookUpFirstWordByKeys() {
    app.Command(MenuCommand::Translate);
    app.Action(ActionCode::FullScreen);  // the action key
  }

  TestApp app;
  // Bound to the record inside app, so it must be declared after it.
  SettingsRecord& settings = app.Settings();
};

TEST(TrimmedWord, LosesBlanksAndPunctuationAtBothEnds) {
  const std::pair<TextView, TextView> cases[] = {
      {u" word, ", u"word"}, {u"word", u"word"}, {u"  ,. ", u""}, {u"", u""}, {u"(a-b)!", u"a-b"}};
  for (const auto& [selection, word] : cases) EXPECT_EQ(TrimmedWord(selection), word) << ToUtf8(selection);
}

TEST_F(LookUp, AWordChosenByKeysOrPenReachesClipboardLogAndPlugin) {
  InstallPlugin(READY_PLUGIN);
  app.Open(u"a.txt", kSentence);
  // The plugin gets the rotation in tenths of a degree, so 180 degrees appear as 1800 below, and 0
  // once the rotation is off.
  settings.rotation = Rotation::By180;
  settings.Colours()[ColourRole::Background] = Colour::FromRgb(255, 255, 255);
  settings.Colours()[ColourRole::Text] = Colour::FromRgb(0, 0, 64);
  LookUpFirstWordByKeys();
  EXPECT_EQ(app.desktop.clipboard, u"Alpha");

  settings.rotation = Rotation::None;
  settings.tapMode = TapMode::Dictionary;
  settings.headerShown = {};
  app.View().Refresh();
  app.Tap({30, 40});
  app.Wait(1000);
  const FontSlot& font = settings.Profile().Font(FontRole::Main);
  const std::string face = ToUtf8(font.face.View()),
                    size = std::to_string(font.metrics.Get(FontMetricsWord::size));
  // The four values that are -1 for the word chosen by keys are real numbers after the tap.
  EXPECT_THAT(
      PluginCalls(),
      ElementsAre("init",
                  "translate Alpha 1096 2000 1800 -1 -1 -1 -1 d0c0c0 400000 " + size + " 1 " + size + " 0 " +
                      face + "|" + face,
                  testing::MatchesRegex("translate Alpha 1096 2000 0 [0-9]+ [0-9]+ [0-9]+ [0-9]+ .*")));
  EXPECT_EQ(Log(), u"\r\n2024/03/09 14:05\r\nAlpha\r\n2024/03/09 14:05\r\nAlpha");
  EXPECT_EQ(app.desktop.clipboardWrites, 2);
  EXPECT_TRUE(app.desktop.started.empty());

  app.ShutDown();
  EXPECT_EQ(PluginCalls().back(), "unload");
}

TEST_F(LookUp, OnlyPunctuationDoesNothingAndTheLogFollowsTheCodePage) {
  LookUpSelection(u" ,. ");
  EXPECT_EQ(app.desktop.clipboardWrites, 0);
  EXPECT_FALSE(FileExists(app.GetShell().folders.dataFolder + u"dictionary_log..utf8.txt"));

  // The code page sets both the log's name and its bytes: in Windows-1251 the five letters take
  // one byte each.
  settings.outputCodePage = 1251;
  settings.dictionaryKind = DictionaryKind::None;
  LookUpSelection(u" слово, ");
  EXPECT_EQ(app.desktop.clipboard, u"слово");
  EXPECT_EQ(FileText(app.GetShell().folders.dataFolder + u"dictionary_log..1251.txt"),
            "\r\n2024/03/09 14:05\r\n\xF1\xEB\xEE\xE2\xEE");
  settings.logWords = 0;
  LookUpSelection(u"word");
  EXPECT_EQ(app.desktop.clipboard, u"word");
  // The size is still that of one entry: 2 for the line break, 16 for the date and time, 2 for the
  // next break and 5 letters make 25.
  EXPECT_EQ(FileText(app.GetShell().folders.dataFolder + u"dictionary_log..1251.txt").size(), 25U);
}

TEST_F(LookUp, APluginThatRefusesIsUnloadedAndTriedAgain) {
  InstallPlugin(REFUSING_PLUGIN);
  LookUpSelection(u"one");
  LookUpSelection(u"two");
  // No translate line appears, and the second word brings a new init, so a refusal is not
  // remembered.
  EXPECT_THAT(PluginCalls(), ElementsAre("init", "unload", "init", "unload"));
  EXPECT_EQ(app.desktop.clipboard, u"two");
}

TEST_F(LookUp, AMissingOrBrokenPluginLeavesTheWordOnTheClipboard) {
  LookUpSelection(u"one");
  app.program.Write(u"QDictionary.so",
                    "\x7F"
                    "ELF broken");
  LookUpSelection(u"two");
  EXPECT_EQ(app.desktop.clipboard, u"two");
  // From the program folder only, never from the loader's search path.
  EXPECT_TRUE(PluginCalls().empty());
}

TEST_F(LookUp, DictProgramIsStartedWithoutTheWordOrShownTheColours) {
  settings.dictionaryKind = DictionaryKind::Dict;
  LookUpSelection(u"one");
  EXPECT_TRUE(app.desktop.started.empty());
  EXPECT_TRUE(app.desktop.deliveries.empty());

  app.registry.WriteText(u"Software\\Dict", u"path", u"/opt/dict/dict");
  LookUpSelection(u"two");
  EXPECT_THAT(app.desktop.started, ElementsAre(FakeDesktop::Started{u"/opt/dict/dict", {u"-c"}}));

  // With a window of that name present the program counts as running, so it is sent messages and
  // not started once more.
  app.desktop.windows[u"Dict"] = 7;
  LookUpSelection(u"three");
  EXPECT_THAT(app.desktop.deliveries,
              ElementsAre(FakeDesktop::Delivery{7, "front"}, FakeDesktop::Delivery{7, "post 1024 0 0"},
                          FakeDesktop::Delivery{7, "send 1 76"}));
  const ColourSet& colours = settings.Colours();
  EXPECT_EQ(app.desktop.sentData, Bytes(reinterpret_cast<const uint8_t*>(&colours),
                                        reinterpret_cast<const uint8_t*>(&colours) + sizeof colours));
  EXPECT_EQ(app.desktop.started.size(), 1U);
}

TEST_F(LookUp, LingvoIsFoundByItsVersion) {
  settings.dictionaryKind = DictionaryKind::Lingvo;
  Registry& registry = app.registry;
  EXPECT_EQ(FindLingvoVersion(registry), -1);
  EXPECT_EQ(BuildLingvoExePath(registry, -1), u"\\Program Files\\ABBYY Lingvo\\LingvoCE.exe");
  // A key whose name is not a number is passed over. Of 11 and 12 the answer is 11, although its
  // path stands one level deeper, under a language.
  registry.WriteText(u"Software\\ABBYY\\Lingvo\\x.0\\Install", u"LingvoPath", u"\\x");
  registry.WriteText(u"Software\\ABBYY\\Lingvo\\11.0\\Ukrainian\\Install", u"LingvoPath", u"\\Lingvo11");
  registry.WriteText(u"Software\\ABBYY\\Lingvo\\12.0\\Install", u"LingvoPath", u"\\Lingvo12\\");
  EXPECT_EQ(FindLingvoVersion(registry), 11);
  // One of the stored paths ends in a backslash and the other does not; both must give exactly one
  // before the file name.
  EXPECT_EQ(BuildLingvoExePath(registry, 11), u"\\Lingvo11\\LingvoCE.exe");
  EXPECT_EQ(BuildLingvoExePath(registry, 12), u"\\Lingvo12\\LingvoCE.exe");

  LookUpSelection(u"one");
  EXPECT_THAT(app.desktop.started, ElementsAre(FakeDesktop::Started{u"\\Lingvo11\\LingvoCE.exe", {u"-c"}}));
  app.desktop.locks.push_back(u"Lingvo CE");
  app.desktop.windows[u"Afx:WLV_MainWindow100"] = 3;
  LookUpSelection(u"two");
  EXPECT_THAT(app.desktop.deliveries, ElementsAre(FakeDesktop::Delivery{3, "post 273 1424 0"}));
}

TEST_F(LookUp, ANewerLingvoIsStartedByItsShortcut) {
  settings.dictionaryKind = DictionaryKind::Lingvo;
  app.registry.WriteText(u"Software\\ABBYY\\Lingvo\\15.0\\Install", u"LingvoPath", u"\\L");
  // A shortcut in the programs folder, which this test app does not have, is looked for in vain.
  LookUpSelection(u"one");
  EXPECT_THAT(app.desktop.started, ElementsAre(FakeDesktop::Started{u"\\L\\LingvoCE.exe", {u"-c"}}));
}

TEST_F(LookUp, TheClipboardKindsWriteItAgainOrRunTheDictionaryShortcut) {
  settings.dictionaryKind = DictionaryKind::Clipboard;
  LookUpSelection(u"one");
  // One write belongs to each look-up, and this kind adds a second.
  EXPECT_EQ(app.desktop.clipboardWrites, 2);

  settings.dictionaryKind = DictionaryKind::ClipboardAndShortcut;
  LookUpSelection(u"two");
  EXPECT_TRUE(app.desktop.opened.empty());
  app.documents.Write(u"Folivo2\\FovDictionaryWM.lnk", "12#\"/opt/d x\" -w");
  LookUpSelection(u"three");
  // The path is taken from between the quotes, blank included, with its slashes turned, and what
  // follows them becomes the argument.
  EXPECT_THAT(app.desktop.started, ElementsAre(FakeDesktop::Started{u"\\opt\\d x", {u"-w"}}));
}

}  // namespace
}  // namespace folivo
