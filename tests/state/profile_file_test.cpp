/*
 * WriteProfileFile stores the look of one settings record, with or without its background picture,
 * and LoadProfileFile brings chosen parts of it into another. The fixture keeps the two records
 * apart, and also the data folder, which holds the files, from the program folder, which receives
 * the picture. Tests patch the written bytes before loading them, to reach other block sizes, bad
 * lengths and unwanted picture names.
 */
#include "state/profile_file.h"

#include <gtest/gtest.h>

#include "platform/file.h"
#include "state/settings_defaults.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

constexpr ProfileParts kEverything{true, true, true, true};
// The profile's size word is at 184, its block begins at 188, and the name lies 8 bytes into the
// block.
constexpr size_t kBackgroundNameAt = 196;

class ProfileFile : public testing::Test {
 protected:
  ProfileFile() {
    look.profileWord.Set(ProfileWord::currentProfile, 1);
    look.Style(TextElement::Poem).bits = 0x123;
    look.Profile().backgroundName.Assign(u"night.bmp");
    data.Write(u"night.bmp", "BM picture");
  }

  std::string Saved(bool withPicture) {
    EXPECT_TRUE(WriteProfileFile(look, {data.Path(), data.Path()}, u"night", withPicture));
    return data.Read(u"night.fvp");
  }
  bool Load(const std::string& file, ProfileParts parts = kEverything) {
    data.Write(u"given.fvp", file);
    // The check passed in stands for a real picture test: it accepts just what begins with "BM",
    // as the fixture's picture does.
    return LoadProfileFile(settings, {data.Path(), program.Path()}, u"given.fvp", parts,
                           [](ByteView bytes) { return AsChars(bytes).starts_with("BM"); });
  }

  TempFolder data, program;
  SettingsRecord look = DefaultSettings();
  SettingsRecord settings = DefaultSettings();
};

TEST_F(ProfileFile, IsWrittenWholeInItsLayout) {
  EXPECT_EQ(Saved(true).substr(844), "BM picture");
  const std::string file = Saved(false);
  EXPECT_EQ(file.size(), 844u);
  EXPECT_TRUE(file.starts_with("FovPrf02"));
  // The sizes chain the blocks: 76 bytes of colours run from 108 to 184, 652 bytes of profile from
  // 188 to 840, and the picture's size at 840 is 0 when none is saved.
  const std::pair<int, uint32_t> words[] = {{8, 1812}, {40, 0x123},     {68, 1812}, {100, 1812},
                                            {104, 76}, {108, 0xBBFFC5}, {184, 652}, {840, 0}};
  for (const auto& [offset, word] : words) EXPECT_EQ(WordAt(file, offset), word) << offset;
  // The name must be a plain one; a path is refused.
  EXPECT_FALSE(WriteProfileFile(look, {data.Path(), data.Path()}, u"./night", false));
}

TEST_F(ProfileFile, OnlyTheChosenPartsAreLoaded) {
  SettingsRecord expected = settings;
  ASSERT_TRUE(Load(Saved(true), {.colours = true}));
  expected.Colours() = look.Colours();
  EXPECT_EQ(settings, expected);

  // With 1811 in the word at 8 the text styles are passed over although they are asked for, while
  // the profile is still taken.
  ASSERT_TRUE(Load(Patched(Saved(true), 8, 1811), {.profile = true, .textStyles = true}));
  expected.Profile() = look.Profile();
  EXPECT_EQ(settings, expected);
  // The picture was not among the chosen parts, so none was copied; a missing file reads as empty.
  EXPECT_EQ(program.Read(u"night.bmp"), "");

  ASSERT_TRUE(Load(Saved(true) + "left over"));
  expected.textStyles = look.textStyles;
  EXPECT_EQ(settings, expected);
  EXPECT_EQ(program.Read(u"night.bmp"), "BM picture");
}

TEST_F(ProfileFile, BlocksMayBeOfAnotherSizeAndValuesAreValidated) {
  look.Profile().fonts[0].metrics.Set(FontMetricsWord::size, 200);
  // The colour block grows from 76 to 80 bytes. The loader must step by the stored size, or it
  // would look for the profile four bytes too early.
  ASSERT_TRUE(Load(Patched(Saved(false), 104, 80).insert(184, "more")));
  EXPECT_EQ(settings.Colours(), look.Colours());
  // The size of 200 is out of range and is replaced by 14.
  EXPECT_EQ(settings.Profile().fonts[0].metrics.Get(FontMetricsWord::size), 14);

  settings.Colours() = {};
  // The block shrinks to its first colour: 108 + 4 = 112, and the other 72 bytes are cut out.
  // Colours the file lacks keep the value they had, here zero.
  ASSERT_TRUE(Load(Patched(Saved(false), 104, 4).erase(112, 72)));
  EXPECT_EQ(settings.Colours(), ColourSet{{look.Colours()[ColourRole::Text]}});
}

TEST_F(ProfileFile, ADamagedFileChangesNothing) {
  const std::string sound = Saved(true);
  // The cut at 500 falls in the profile and that at 850 in the picture. The last file is whole but
  // its picture fails the check, so everything has to be examined before any setting changes.
  for (const std::string& file : {"X" + sound.substr(1), sound.substr(0, 500), sound.substr(0, 850),
                                  Patched(sound, 184, ~0u), Patched(sound, 844, AsBytes("\177ELF"))}) {
    EXPECT_FALSE(Load(file));
    EXPECT_EQ(settings, DefaultSettings());
  }
  EXPECT_TRUE(ListFolder(program.Path())->empty());
}

TEST_F(ProfileFile, ThePictureTakesOnlyAPlainBitmapNameThatIsFree) {
  // Creates the subfolder, so the names below are refused for themselves and not because their
  // folder is missing.
  program.Write(u"sub/old.bmp", "");
  for (const TextView name : {u"plugin.so", u"sub\\new.bmp", u"sub/new.bmp"}) {
    // The terminator is written along with the name, so no rest of "night.bmp" trails a shorter
    // one. The settings still load; only the picture is left out.
    EXPECT_TRUE(Load(Patched(Saved(true), kBackgroundNameAt, AsBytes(Text(name) + u'\0'))));
    EXPECT_TRUE(IsMissing(program.Path(name)));
  }
  program.Write(u"night.bmp", "mine");
  EXPECT_TRUE(Load(Saved(true)));
  // A file of the same name is kept, and the load still succeeds.
  EXPECT_EQ(program.Read(u"night.bmp"), "mine");
}

}  // namespace
}  // namespace folivo
