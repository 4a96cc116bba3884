/*
 * Checks the colour and font dialogs of a profile, in both editions where their controls differ.
 * SettingsCheck pairs an action in the dialog with the same change to an expected record, so a
 * stray change elsewhere in the settings shows up too. Other tests prepare the live settings,
 * drive the dialog once and read the result through references into those settings. The previews
 * are judged by counting pixels or measuring inked columns. After settings are written directly,
 * the view needs Update before it works with them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/image.h"
#include "platform/fonts.h"
#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"
#include "support/printers.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

using Command = MenuCommand;

// The editions offer different controls for the same value, so tests that loop over these reach
// both.
constexpr PlatformKind kEditions[] = {PlatformKind::PocketPc, PlatformKind::Smartphone};
constexpr TextView kElement;  // the first control, which has no caption before it

// A slider on Pocket PC, a list of the parts' values on Smartphone.
void SetPart(DialogDriver& dialog, PlatformKind kind, TextView part, int value) {
  if (kind == PlatformKind::PocketPc) {
    dialog.Slide(part, value);
  } else {
    // The list holds decimal text, so 0x12 is chosen as "18".
    dialog.Choose(part, Format(u"%d", value));
  }
}

// Replaces one byte of the colour and keeps the others. Part 0 is red in the lowest byte, 1 green,
// 2 blue: part 1 of 0x123456 set to 0x40 gives 0x124056. The value must lie in 0 to 255, or it
// would spill into the next part.
uint32_t WithPart(Colour colour, int part, int value) {
  const int shift = 8 * part;
  return (colour.bgr & ~(0xFFu << shift)) | static_cast<uint32_t>(value) << shift;
}

TEST(ColoursDialog, EachPartReachesItsElement) {
  for (const PlatformKind kind : kEditions) {
    SCOPED_TRACE(static_cast<int>(kind));
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    SettingsCheck check(app, Command::ProfileColours);
    // Refers into check.expected, so the second lambda of each edit changes the expectation and
    // not the live settings.
    ColourSet& colours = check.expected.Colours();
    const struct {
      TextView element;
      ColourRole role;
      TextView part;
      int index, value;
    } cases[] = {
        {u"Текст", ColourRole::Text, u"R", 0, 0x12},
        {u"Фон", ColourRole::Background, u"B", 2, 0xF0},
        {u"Ссылки", ColourRole::Links, u"G", 1, 0x40},
        {u"6 Пользовательский", ColourRole::User6, u"R", 0, 0xFF},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(ToUtf8(c.element));
      // The first lambda acts in the dialog, the second makes the same change to the expected
      // record. Both must describe one edit, or the comparison fails.
      check.Edit(
          [&](DialogDriver& dialog) {
            dialog.Choose(kElement, c.element);
            SetPart(dialog, kind, c.part, c.value);
          },
          [&] { colours[c.role].bgr = WithPart(colours[c.role], c.index, c.value); });
    }
    // The working copy keeps each element's edit while another is shown.
    check.Edit(
        [&](DialogDriver& dialog) {
          dialog.Choose(kElement, u"Заголовки");
          SetPart(dialog, kind, u"G", 1);
          dialog.Choose(kElement, u"Выделение");
          SetPart(dialog, kind, u"B", 2);
        },
        [&] {
          colours[ColourRole::Titles].bgr = WithPart(colours[ColourRole::Titles], 1, 1);
          colours[ColourRole::Selection].bgr = WithPart(colours[ColourRole::Selection], 2, 2);
        });
  }
}

TEST(ColoursDialog, OnASixteenBitScreenTheShownElementsLoseTheirLowBits) {
  TestApp app({.colourDepth = 16});
  app.Open(u"a.txt", LongText());
  ColourSet& colours = app.Settings().Colours();
  // Stored as blue, green, red from the top byte: 0x123456 has red 0x56, green 0x34 and blue 0x12.
  colours[ColourRole::Text] = {0x123456};
  colours[ColourRole::Links] = {0xFFFFFF};
  colours[ColourRole::Titles] = {0x070707};
  Drive(app, Command::ProfileColours, [](DialogDriver& dialog) {
    // Sixteen bits leave five for red and blue and six for green. Red 0x56 becomes 10 steps of 8,
    // which is 80; green 0x34 is 13 steps of 4, still 52; blue 0x12 drops to 16. Put together that
    // is 0x103450, the value stored after Ok.
    EXPECT_EQ(dialog.SliderValue(u"R"), 0x56 >> 3);
    EXPECT_EQ(dialog.SliderValue(u"G"), 0x34 >> 2);
    EXPECT_EQ(dialog.Labels().back(), u"(80, 52, 16)");
    dialog.Choose(kElement, u"Ссылки");
    EXPECT_EQ(dialog.Labels().back(), u"(248, 252, 248)");
    dialog.Ok();
  });
  // Showing an element is enough to round it, though no slider was moved. Titles was not chosen,
  // so it keeps its low bits.
  EXPECT_EQ(colours[ColourRole::Text].bgr, 0x103450u);
  EXPECT_EQ(colours[ColourRole::Links].bgr, 0xF8FCF8u);
  EXPECT_EQ(colours[ColourRole::Titles].bgr, 0x070707u) << "never shown";

  TestApp phone({.kind = PlatformKind::Smartphone, .colourDepth = 16});
  Drive(phone, Command::ProfileColours, [](DialogDriver& dialog) {
    for (const auto& [part, last] : {std::pair(u"R", u"248"), {u"G", u"252"}, {u"B", u"248"}}) {
      const auto items = dialog.ItemsOf(part);
      // part is a plain character pointer, so it is wrapped in a TextView to compare the text and
      // not the address. Green has six bits and so 64 values, the others 32.
      EXPECT_EQ(items.size(), part == TextView(u"G") ? 64u : 32u);
      EXPECT_EQ(items.back(), last);
    }
  });
}

// The colour goes through Image::Pixel first, because pixels are compared in the image's own
// format.
size_t Count(const Image& image, Colour colour) {
  return std::ranges::count(image.Pixels(), Image::Pixel(colour));
}

TEST(ColoursDialog, ThePreviewDrawsTheChosenElement) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  ColourSet& colours = app.Settings().Colours();
  // Four distinct colours, so that a count of one cannot pick up pixels of another.
  const Colour background{0x00FF00}, clock{0xFF0000}, marker{0x0000FF}, header{0xFF00FF};
  colours[ColourRole::Background] = background;
  colours[ColourRole::ClockUnderText] = clock;
  colours[ColourRole::Marker] = marker;
  colours[ColourRole::RunningHeader] = header;
  for (const bool clockShown : {false, true}) {
    app.Settings().Profile().flags.Set(ProfileFlags::clockUnderText, clockShown);
    // Lets the view take up the changed flag before the dialog draws its preview.
    app.View().Update();
    Drive(app, Command::ProfileColours, [&](DialogDriver& dialog) {
      const Image plain = dialog.PreviewImage();
      EXPECT_GT(Count(plain, background), plain.Pixels().size() / 2);
      EXPECT_EQ(Count(plain, clock) > 0, clockShown);
      // The marker is absent until its element is chosen, whereas the clock depends on the profile
      // flag alone.
      EXPECT_EQ(Count(plain, marker), 0u);

      dialog.Choose(kElement, u"Цвет маркера");
      EXPECT_GT(Count(dialog.PreviewImage(), marker), 0u);
      dialog.Choose(kElement, u"Колонтитул");
      const Image withHeader = dialog.PreviewImage();
      // Pixels run row by row, so the offset of the first match modulo the width is its column. In
      // an image 100 wide, offset 380 is column 80, in the right half.
      const auto first = std::ranges::find(withHeader.Pixels(), Image::Pixel(header));
      ASSERT_NE(first, withHeader.Pixels().end());
      EXPECT_GT((first - withHeader.Pixels().begin()) % withHeader.Width(), withHeader.Width() / 2)
          << "at the right";
    });
  }
}

// The font dialog copies the dialog font to every profile; with one for all, Ok with nothing touched
// changes nothing.
void ShareTheDialogFont(SettingsRecord& settings) {
  for (ProfileRecord& profile : settings.profiles)
    profile.Font(FontRole::Dialog) = settings.Profile().Font(FontRole::Dialog);
}

// Returns a family other than the given face, or records a failure and returns an empty name, with
// which the caller goes on. Names of 32 or more characters are passed over, since a face is kept
// in a FixedText<32>.
Text AnotherFamily(TestApp& app, TextView face) {
  for (const Text& family : app.GetShell().fonts.Families()) {
    if (family != face && family.size() < 32) return family;
  }
  ADD_FAILURE() << "the host has a single font";
  return {};
}

TEST(FontDialog, EachControlReachesItsSlot) {
  for (const PlatformKind kind : kEditions) {
    SCOPED_TRACE(static_cast<int>(kind));
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    // Must come before the check is built, so that the sharing on Ok does not count as a change.
    ShareTheDialogFont(app.Settings());
    SettingsCheck check(app, Command::ProfileFont);
    SettingsRecord& s = check.expected;
    // Refers to the expected main font. Later steps read it, so the order matters: the dialog font
    // below takes the italic set here.
    FontSlot& main = s.Profile().Font(FontRole::Main);
    check.Box(u"Жирный", Bind(main.metrics, FontMetricsWord::bold));
    check.Box(u"Курсив", Bind(main.metrics, FontMetricsWord::italic));
    check.Box(u"Коррекция Курсива", Bind(main.metrics, FontMetricsWord::italicCorrection));
    check.Choice(u"Расстояние", u"5", Bind(main.metrics, FontMetricsWord::lineSpacing), 5);
    check.Choice(u"Ширина", u"-3", Bind(main.metrics, FontMetricsWord::width), -3);
    const Text family = AnotherFamily(app, main.face.View());
    check.Edit([&](DialogDriver& dialog) { dialog.Choose(u"Шрифт", family); },
               [&] { main.face.Assign(family); });

    check.Edit([](DialogDriver& dialog) { dialog.Choose(u"Размер", u"30"); },
               [&] {
                 // Slots 1 to 5 move by the same amount as the main font. With the main font going
                 // from 12 to 30, a slot of 14 becomes 32.
                 for (int slot = 1; slot <= 5; ++slot) {
                   FontMetricsWord& metrics = s.Profile().fonts[slot].metrics;
                   metrics.Set(FontMetricsWord::size, metrics.Get(FontMetricsWord::size) + 30 -
                                                          main.metrics.Get(FontMetricsWord::size));
                 }
                 // Set after the loop, which still needs the old size to work out the difference.
                 main.metrics.Set(FontMetricsWord::size, 30);
               });

    // Slots 6 and 7 have no italic correction; the dialog font is the main font's italic.
    FontMetricsWord& status = s.Profile().Font(FontRole::Status).metrics;
    check.Edit(
        [](DialogDriver& dialog) {
          dialog.Choose(u"", u"Строка состояния и колонтитул");
          dialog.Toggle(u"Курсив");
        },
        [&] {
          status.Toggle(FontMetricsWord::italic);
          // Ok clears the correction for this slot even though only italic was toggled.
          status.Set(FontMetricsWord::italicCorrection, false);
        });
    check.Edit(
        [](DialogDriver& dialog) {
          dialog.Choose(u"", u"Шрифт диалогов");
          EXPECT_FALSE(dialog.IsEnabled(u"Курсив"));
          EXPECT_FALSE(dialog.IsEnabled(u"Ширина"));
          dialog.Choose(u"Размер", u"9");
        },
        [&] {
          FontSlot& font = s.Profile().Font(FontRole::Dialog);
          font.metrics.Set(FontMetricsWord::size, 9);
          font.metrics.Set(FontMetricsWord::italicCorrection, false);
          font.metrics.Set(FontMetricsWord::italic, main.metrics.Get(FontMetricsWord::italic));
          // Runs last, so that the finished dialog font, with its new size and italic, is what the
          // other profiles receive.
          ShareTheDialogFont(s);
        });
  }
}

TEST(FontDialog, TheMainSizeMovesTheOtherTextFontsWithinTheRange) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  // Leaves the first page, so that a place lost after the font change could not pass for a kept
  // one.
  app.Command(Command::NextPage);
  const int place = app.View().PageStart();
  ProfileRecord& profile = app.Settings().Profile();
  // Slot 0 is the main font. Going from 10 to 14 adds 4: slot 2 would reach 72 but stops at 70,
  // and slot 4 becomes 12. Going on to 7 takes 7 away: slot 2 ends at 63, and slot 4 would fall to
  // 5 but stops at 7. Slots 6 and 7 do not follow.
  const int sizes[kFontRoleCount] = {10, 10, 68, 20, 8, 12, 11, 9};
  for (int slot = 0; slot < kFontRoleCount; ++slot)
    profile.fonts[slot].metrics.Set(FontMetricsWord::size, sizes[slot]);

  Drive(app, Command::ProfileFont, [](DialogDriver& dialog) {
    dialog.Choose(u"Размер", u"14");
    dialog.Choose(u"", u"Моноширинный шрифт");
    // The change has already reached the other slot while the dialog is open, before Ok.
    EXPECT_EQ(dialog.Chosen(u"Размер"), u"14");
    dialog.Choose(u"", u"Шрифт основного текста");
    dialog.Choose(u"Размер", u"7");
    dialog.Ok();
  });
  const int moved[kFontRoleCount] = {7, 7, 63, 17, 7, 9, 11, 9};
  for (int slot = 0; slot < kFontRoleCount; ++slot)
    EXPECT_EQ(profile.fonts[slot].metrics.Get(FontMetricsWord::size), moved[slot]) << slot;
  // The view keeps its own copy of the profile, which changes here; the page start must survive
  // the new layout.
  app.View().Update();
  EXPECT_EQ(app.View().ProfileCopy().Font(FontRole::Main).metrics.Get(FontMetricsWord::size), 7);
  EXPECT_EQ(app.View().PageStart(), place);
}

TEST(FontDialog, AUserFontThatWasShownTakesTheMainFontsEmphasisAndSpacing) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  ProfileRecord& profile = app.Settings().Profile();
  FontMetricsWord& main = profile.Font(FontRole::Main).metrics;
  main.Set(FontMetricsWord::bold, true);
  main.Set(FontMetricsWord::lineSpacing, 4);
  // main and user refer to the live settings and show the new values after Ok, while untouched
  // below is a copy taken beforehand.
  FontMetricsWord& user = profile.Font(FontRole::User1).metrics;
  user.Set(FontMetricsWord::lineSpacing, -2);
  user.Set(FontMetricsWord::italicCorrection, false);
  const FontMetricsWord untouched = profile.Font(FontRole::User2).metrics;

  Drive(app, Command::ProfileFont, [](DialogDriver& dialog) {
    dialog.Choose(u"", u"1 пользовательский");
    // These come from the main font and cannot be changed here; the italic correction stays the
    // slot's own.
    for (const TextView shared : {u"Жирный", u"Курсив", u"Расстояние"})
      EXPECT_FALSE(dialog.IsEnabled(shared));
    EXPECT_TRUE(dialog.IsChecked(u"Жирный"));
    EXPECT_EQ(dialog.Chosen(u"Расстояние"), u"4");
    dialog.Toggle(u"Коррекция Курсива");
    dialog.Ok();
  });
  EXPECT_TRUE(user.Get<bool>(FontMetricsWord::bold));
  EXPECT_EQ(user.Get(FontMetricsWord::lineSpacing), 4);
  EXPECT_TRUE(user.Get<bool>(FontMetricsWord::italicCorrection));
  // The second user font was not shown in the dialog, so it keeps its old spacing and emphasis.
  EXPECT_EQ(profile.Font(FontRole::User2).metrics, untouched);
}

TEST(FontDialog, OkGivesEveryProfileTheDialogFont) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  SettingsRecord& settings = app.Settings();
  // Makes one other profile differ, so the test can tell that the current profile is the source
  // and not the target of the copy.
  settings.profiles[5].Font(FontRole::Dialog).face.Assign(u"Elsewhere");
  const SettingsRecord before = settings;
  Drive(app, Command::ProfileFont, [](DialogDriver& dialog) { dialog.Ok(); });
  for (const ProfileRecord& profile : settings.profiles)
    EXPECT_EQ(profile.Font(FontRole::Dialog), settings.Profile().Font(FontRole::Dialog));
  EXPECT_EQ(settings.Profile(), before.Profile());
}

TEST(FontDialog, AFaceThatTheHostLacksIsKeptUntilAnotherIsChosen) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  FixedText<32>& face = app.Settings().Profile().Font(FontRole::Main).face;
  for (const TextView missing : {u"No Such Face", u""}) {
    face.Assign(missing);
    Drive(app, Command::ProfileFont, [](DialogDriver& dialog) {
      // Changing the weight and switching slots makes the dialog store the main font's controls,
      // which must not replace the face it could not list.
      dialog.Toggle(u"Жирный");
      dialog.Choose(u"", u"Моноширинный шрифт");
      dialog.Ok();
    });
    EXPECT_EQ(face.View(), missing);
  }
  const Text family = AnotherFamily(app, u"");
  Drive(app, Command::ProfileFont, [&](DialogDriver& dialog) {
    dialog.Choose(u"Шрифт", family);
    dialog.Ok();
  });
  EXPECT_EQ(face.View(), family);
}

// The first and last columns that are not all background.
std::pair<int, int> InkedColumns(const Image& image) {
  // The top left pixel stands for the background, so the ink must not reach that corner. An image
  // of one colour gives {width, -1}, a first column beyond the last, which the assertion on left
  // and right rejects.
  const uint32_t background = image.Pixels()[0];
  int first = image.Width(), last = -1;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Row(y)[x] == background) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first, last};
}

TEST(FontDialog, ThePreviewShowsTheSlotsNameAsSet) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  Drive(app, Command::ProfileFont, [](DialogDriver& dialog) {
    dialog.Choose(u"Размер", u"12");
    const Image image = dialog.PreviewImage();
    const auto [left, right] = InkedColumns(image);
    ASSERT_LT(left, right);
    // Compares the margins. In an image 100 wide, ink from 20 to 79 leaves 20 columns on each
    // side; a difference of 2 is allowed.
    EXPECT_NEAR(left, image.Width() - 1 - right, 2) << "centred";

    dialog.Choose(u"Ширина", u"-3");
    const auto [narrowLeft, narrowRight] = InkedColumns(dialog.PreviewImage());
    EXPECT_LT(narrowRight - narrowLeft, right - left);

    // Takes the narrowing back, so the size alone makes the name too wide.
    dialog.Choose(u"Ширина", u"0");
    dialog.Choose(u"Размер", u"70");
    EXPECT_LE(InkedColumns(dialog.PreviewImage()).first, 3) << "too wide to centre";
  });
}

}  // namespace
}  // namespace folivo
