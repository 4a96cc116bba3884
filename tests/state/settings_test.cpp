/*
 * The settings are one record that SettingsStore reads and writes whole, behind an 8-byte
 * signature. The first tests fix the place of its fields and the default values at given offsets.
 * The others write a file, load it and compare the entire record, so a change to a neighbouring
 * field is noticed too. Out-of-range values are replaced one by one, whereas a file of the wrong
 * size or signature is given up as a whole. Saving depends on what the store knows of the file.
 */
#include <gtest/gtest.h>

#include "platform/file.h"
#include "state/settings_store.h"
#include "support/file_bytes.h"
#include "support/file_faults.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

constexpr TextView kFileName = u"conff25_reader.ini";

// The record as raw bytes, so comparisons include fields that have no name in a test.
std::string Chars(const SettingsRecord& settings) { return std::string(AsChars(RecordBytes(settings))); }

class Settings : public testing::Test {
 protected:
  // Returns the whole record after loading, with any replaced values in it.
  std::string Loaded(const std::string& file) {
    folder.Write(kFileName, file);
    store.Load();
    return Chars(settings);
  }

  TempFolder folder;
  SettingsRecord settings;
  // Works on the settings above by reference, so the tests change the record directly and then
  // call Save.
  SettingsStore store{settings, folder.Path(), u"reader"};
  const std::string defaults = Chars(DefaultSettings());
};

TEST(SettingsLayout, FieldsLieWhereTheFileHasThem) {
  const SettingsRecord s{};
  // Offsets count from the start of the record; in the file they are 8 higher because of the
  // signature. Profiles take 652 bytes, so the margins at 4 in the first are at 656 in the second.
  const std::pair<const void*, int> fields[] = {
      {&s.profiles[1].margins, 656},
      {&s.profiles[0].backgroundName, 8},
      {&s.profiles[0].fonts[1], 148},
      {&s.statusItems, 0x1460},
      {&s.displayFlags, 0x1464},
      {&s.statusLineShown, 0x1468},
      {&s.progressLineShown, 0x1470},
      {&s.headerShown, 0x1478},
      {&s.rotation, 0x1488},
      {&s.profileWord, 0x148C},
      {&s.normalWeight, 0x1490},
      {&s.boldWeight, 0x1494},
      {&s.colourSets, 0x1518},
      {&s.dictionaryKind, 0x1778},
      {&s.logWords, 0x177C},
      {&s.tapMode, 0x1780},
      {&s.profileCount, 0x1784},
      {&s.startFullScreen, 0x1788},
      {&s.menuBarFlags, 0x1790},
      {&s.inputFlags, 0x179C},
      {&s.powerFlags, 0x17A0},
      {&s.browserFlags, 0x17A4},
      {&s.keepOneLine, 0x17A8},
      {&s.pageShift, 0x17AC},
      {&s.hyphenationFile, 0x17B0},
      {&s.quoteFlags, 0x17F0},
      {&s.selectionAction, 0x17F4},
      {&s.rotateDPad, 0x17F8},
      {&s.keyboardHook, 0x17FC},
      {&s.keyFlags, 0x1800},
      {&s.defaultCodePage, 0x1804},
      {&s.outputCodePage, 0x1808},
      {&s.autoscrollPeriod, 0x1818},
      {&s.autoscrollKind, 0x181C},
      {&s.autoscrollBacklight, 0x1820},
      {&s.autoscrollLineWidth, 0x1824},
      {&s.autoscrollFullScreen, 0x1828},
      {&s.baseStyle, 0x182C},
      {&s.textStyles, 0x1830},
      {&s.listFlags, 0x1868},
      {&s.tapZoneCount, 0x186C},
      {&s.reducedMode, 0x1870},
      {&s.keyBindings, 0x1874},
      {&s.tapBindings, 0x1994},
      {&s.positionSaveMinutes, 0x1AB4},
      {&s.findFromStart, 0x1AB8},
      {&s.findText, 0x1ABC},
      {&s.formatOptions, 0x1B0C},
  };
  for (const auto& [field, offset] : fields) {
    // The distance in bytes from the start of the record, which fails here if a field before it is
    // added, removed or resized.
    EXPECT_EQ(static_cast<const uint8_t*>(field) - RecordBytes(s).data(), offset);
  }
}

TEST(SettingsDefaults, NamedFieldsAddUpToTheStoredWords) {
  // The given size, 20, is the low byte 0x14 of the main font's word, and the face name follows it
  // at 80.
  const std::string record = Chars(DefaultSettings({u"Face", 20, 700}));
  const std::pair<int, uint32_t> words[] = {
      {0, 0x1CD},                         // flags of a light profile
      {652, 0x8C},                        // and of a dark one
      {4, 0x02020202},                    // margins
      {76, 0x103F14},                     // main font
      {4 * 652 + 76 + 6 * 72, 0x183F13},  // dialog font, in italics
      {76 + 7 * 72, 0x103F0F},            // status font
      {0x1460, 0x987F},
      {0x1464, 0x1581988 + 4},
      {0x148C, 0x40000},
      {0x1518 + 7 * 76 + 18 * 4, 0x5F0EA3},
      {0x1790, 0x3BA2},
      {0x182C, 0x20900000},
      {0x1874 + 10 * 6, 0x00770008},  // F8
      {0x1874 + 35 * 6, 0x00CF0008},  // the last application button
      {0x1874 + 36 * 6, 0},
      {0x1994 + 19 * 6 + 2, 27 << 16 | 51},  // the last stroke
      {0x1B0C + 2 * 4, 0x701},
      {0x1B0C + 5 * 4, 0x302},
  };
  for (const auto& [offset, word] : words) EXPECT_EQ(WordAt(record, offset), word) << offset;
  EXPECT_EQ(TextAt(record, 80), u"Face");
}

TEST_F(Settings, AFileThatDoesNotFitGivesTheDefaultsAndIsMendedByTheNextSave) {
  const std::string sound = "fovsave2" + Patched(defaults, 0x17AC, 12);
  // One byte too long, cut short, a wrong signature and an empty file.
  for (const std::string& file : {sound + "x", sound.substr(0, 7059), "F" + sound.substr(1), std::string()}) {
    EXPECT_EQ(Loaded(file), defaults);
    // The record equals the defaults, but the file does not, so this save has to write.
    store.Save();
    EXPECT_EQ(folder.Read(kFileName), "fovsave2" + defaults);
  }
  Loaded(sound);
  // The undamaged file does load its 12, so the defaults above came from the damage and not from
  // this value.
  EXPECT_EQ(settings.pageShift, 12);
}

// Else a passing failure of the disk would put the defaults in place of the user's settings.
TEST_F(Settings, AFileThatIsThereButCannotBeReadIsKept) {
  const std::string sound = "fovsave2" + Patched(defaults, 0x17AC, 12);
  folder.Write(kFileName, sound);
  {
    // Ends with the block, so the disk works again by the time of the save.
    const FileFaults faults(1);
    store.Load();
  }
  EXPECT_EQ(settings.pageShift, DefaultSettings().pageShift);
  // Gives the save a real change to write, which it must still hold back.
  settings.keepOneLine = 1;
  store.Save();
  EXPECT_EQ(folder.Read(kFileName), sound);
}

TEST_F(Settings, ValuesOutsideTheirRangesAreReplaced) {
  const struct {
    int offset;
    uint32_t stored, loaded;
  } cases[] = {
      {4, 0x7E337DB7, 0x7E020282},  // margins: 55 %, -3, 51 and -2
      {76, 0x110D47, 0x103F0E},     // size 71, spacing 13, width 4
      {76, 0x37446, 0x37446},       // size 70, spacing -12, width -3
      {0x1464, 0x1C0F, 0x100A},     // thickness 7, place 3
      {0x1468, 9, 1},
      {0x1478, 9, 9},  // the running header's pair is taken as it is
      {0x1488, 450, 0},
      {0x1488, 2700, 2700},
      {0x148C, 0x142000, 0x140000},  // the third of two profiles
      {0x1494, 10, 7},
      {0x1778, 6, 0},
      {0x1780, ~0u, 0},
      {0x1784, 9, 2},
      {0x17A0, 0x205, 0},
      {0x17AC, 13, 10},
      {0x17F4, 8, 0},
      {0x1800, 0x10009, 0x10001},
      {0x1804, ~0u, 1251},
      {0x1808, ~0u, ~0u},  // "Auto" is a choice for the output only
      {0x1808, 12345, 1251},
      {0x1818, 0, 30},
      {0x181C, 5, 1},
      {0x1824, 21, 7},
      {0x186C, 3, 0},
      {0x1870, 1, 0},
      {0x1AB4, 61, 5},
  };
  for (const auto& c : cases) {
    // Starts from the defaults with one word changed, and expects that word alone to differ
    // afterwards.
    EXPECT_EQ(Loaded("fovsave2" + Patched(defaults, c.offset, c.stored)),
              Patched(defaults, c.offset, c.loaded))
        << c.offset;
  }
}

TEST_F(Settings, TextsWithoutATerminatorAreNotReadPastTheirEnd) {
  // The size and signature are right, so the file is accepted, with no zero anywhere to end a
  // text.
  Loaded("fovsave2" + std::string(sizeof settings, 'A'));
  EXPECT_EQ(settings.profiles[7].fonts[7].face.View(), u"VERDANA");
  EXPECT_EQ(settings.profiles[7].backgroundName.View(), u"");
  EXPECT_EQ(settings.hyphenationFile.View(), u"NONE");
  // The search text is kept but ends at 39 characters, leaving the last of its 40 places for the
  // terminator; the three names above get default values instead.
  EXPECT_EQ(settings.findText.View().size(), 39u);
}

TEST_F(Settings, OnlyAChangeIsWrittenAndAFailedWriteIsTriedAgain) {
  const Text path = folder.Path(kFileName);
  store.Save();
  // Removing the file behind the store's back shows whether the next save writes: nothing has
  // changed since the first one, so it does not.
  ASSERT_TRUE(RemoveFile(path));
  store.Save();
  EXPECT_TRUE(IsMissing(path));

  settings.keepOneLine = 1;
  // A folder in the file's place makes the write fail.
  ASSERT_TRUE(CreateFolder(path));
  store.Save();
  ASSERT_TRUE(RemoveEmptyFolder(path));
  // The settings are the same as at the failed save. They are written now only if that failure was
  // not noted as a success.
  store.Save();
  EXPECT_EQ(folder.Read(kFileName), "fovsave2" + Chars(settings));
}

}  // namespace
}  // namespace folivo
