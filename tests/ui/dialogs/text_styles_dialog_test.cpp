/*
 * Drives the dialog in which one list chooses a text element and the other controls edit the
 * packed style word of that element. The dialog opens on the first element, and choosing another
 * one must hold on to the edits made so far until Ok writes them or Cancel drops them. The tests
 * compare whole settings records or raw words, so a stray write to another element is caught as
 * well. The last one follows Ok further, to the open book, which is read from its file anew and
 * shown at the same place.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "document/book.h"
#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

using Command = MenuCommand;

// Indices into textStyles of the elements that the tests choose by the items "Эпиграф" and "Код";
// they have to follow the order of that array.
constexpr size_t kEpigraph = 3, kCode = 8;
// Given to the driver in place of a caption to reach the list of elements.
constexpr TextView kElement;

TEST(TextStylesDialog, EachControlReachesItsFieldOfTheFirstElement) {
  for (const PlatformKind kind : {PlatformKind::PocketPc, PlatformKind::Smartphone}) {
    TestApp app({.kind = kind});
    SettingsCheck check(app, Command::TextStyles);
    // No element is chosen here, because the first one is shown when the dialog opens.
    TextStyleWord& title = check.expected.textStyles[0];
    // For the custom items the stored value is one above the number in the caption: colour 3 is
    // stored as 4 and right indent 2 as 3. A left indent of none is 0.
    const struct {
      Named choice;
      TextView item;
      ScatteredBitField field;
      int value;
    } choices[] = {
        {u"Цвет", u"3 Пользовательский", TextStyleWord::colour, 4},
        {u"Отступ слева", u"нет отступа", TextStyleWord::leftIndent, 0},
        {u"Отступ справа", u"2 пользовательский", TextStyleWord::rightIndent, 3},
        {u"Курсив", u"всегда установлен", TextStyleWord::italicMode, 3},
        {u"Жирный", u"всегда нет", TextStyleWord::boldMode, 2},
        {u"Шрифт", u"Моноширинный шрифт", TextStyleWord::font, 1},
        {u"Тень", u"+3", TextStyleWord::shadow, 3},
    };
    for (const auto& c : choices) check.Choice(c.choice, c.item, Bind(title, c.field), c.value);
    // A size is stored as its step plus 3, so -2 is 1, +1 is 4 and +4 is 7. The default is 0, and
    // 3, which would be a step of 0, is not among these items.
    const struct {
      TextView item;
      int value;
    } sizes[] = {{u"-2", 1}, {u"-1", 2}, {u"По умолчанию", 0}, {u"+1", 4}, {u"+4", 7}};
    for (const auto& c : sizes)
      check.Choice(u"Размер", c.item, Bind(title, TextStyleWord::sizeStep), c.value);
    check.Choice(u"Выравнивание", u"К правому краю", Bind(title, TextStyleWord::alignment), 2);
    check.Box(u"Отступ начала абзаца", Bind(title, TextStyleWord::firstLineIndent));
    check.Box(u"Разрешить переносы", Bind(title, TextStyleWord::allowHyphenation));
  }
}

TEST(TextStylesDialog, KeepsTheEditsOfEveryElementVisitedUntilOk) {
  TestApp app;
  const SettingsRecord before = app.Settings();
  // The script goes back to the first element it edited, which shows that the edit is not only
  // kept but also displayed again after another element has been on the controls.
  const auto edit = [](DialogDriver& dialog) {
    dialog.Choose(kElement, u"Эпиграф");
    dialog.Choose(u"Выравнивание", u"Центрировать");
    dialog.Choose(kElement, u"Код");
    dialog.Choose(u"Размер", u"+4");
    dialog.Choose(kElement, u"Эпиграф");
    EXPECT_EQ(dialog.Chosen(u"Выравнивание"), u"Центрировать");
  };
  // Cancel is tried first, so that the same untouched record serves as the starting point for the
  // run with Ok.
  Drive(app, Command::TextStyles, [&](DialogDriver& dialog) {
    edit(dialog);
    dialog.Cancel();
  });
  EXPECT_TRUE(app.Settings() == before);

  Drive(app, Command::TextStyles, [&](DialogDriver& dialog) {
    edit(dialog);
    dialog.Ok();
  });
  // Just two words may differ from the old record; comparing all of it also covers the elements
  // that were passed without an edit.
  SettingsRecord expected = before;
  expected.textStyles[kEpigraph].Set(TextStyleWord::alignment, Alignment::Centred);
  expected.textStyles[kCode].Set(TextStyleWord::sizeStep, 7);
  EXPECT_TRUE(app.Settings() == expected);
}

// Only elements that were on the controls are built again by Ok. The first is shown on opening and
// "Подзаголовок" is the second, so words 0 and 1 lose their odd bits and become 0, while the words
// from 2 on keep theirs.
TEST(TextStylesDialog, AShownElementIsMadeAfreshAndAnotherKeptBitForBit) {
  TestApp app;
  // Bits outside the fields, a size of step 0 and a font beyond the list.
  constexpr uint32_t kOdd = 0xE000FC00 | (3u << 26) | TextStyleWord::font.Place(6);
  for (TextStyleWord& style : app.Settings().textStyles) style.bits = kOdd;
  Drive(app, Command::TextStyles, [](DialogDriver& dialog) {
    dialog.Choose(kElement, u"Подзаголовок");
    // Neither the stored step nor font 6 matches an item, so both lists fall back to their
    // defaults, and these are what Ok then stores as 0.
    EXPECT_EQ(dialog.Chosen(u"Размер"), u"По умолчанию");
    EXPECT_EQ(dialog.Chosen(u"Шрифт"), u"Шрифт основного текста");
    dialog.Ok();
  });
  const auto& styles = app.Settings().textStyles;
  for (const size_t shown : {0, 1}) EXPECT_EQ(styles[shown].bits, 0u) << shown;
  for (size_t other = 2; other < styles.size(); ++other) EXPECT_EQ(styles[other].bits, kOdd) << other;
}

// The elements are only looked at and nothing is edited, so Ok must give back the same record.
// Since a shown element is built again from the controls, values behind disabled controls have to
// survive that too.
TEST(TextStylesDialog, EnablesOnlyWhatAnElementCanUseAndKeepsTheRest) {
  TestApp app;
  const SettingsRecord before = app.Settings();
  const struct {
    TextView element;
    std::vector<TextView> enabled;
  } cases[] = {
      {u"Часы под текстом", {u"Курсив", u"Жирный", u"Шрифт"}},
      {u"Первый символ абзаца", {u"Курсив", u"Жирный", u"Шрифт", u"Размер", u"Цвет", u"Тень"}},
      {u"Курсив + Жирный", {u"Курсив", u"Жирный", u"Размер", u"Цвет"}},
  };
  const TextView all[] = {
      u"Выравнивание", u"Размер", u"Цвет", u"Отступ слева",         u"Отступ справа",     u"Курсив",
      u"Жирный",       u"Шрифт",  u"Тень", u"Отступ начала абзаца", u"Разрешить переносы"};
  Drive(app, Command::TextStyles, [&](DialogDriver& dialog) {
    for (const auto& c : cases) {
      dialog.Choose(kElement, c.element);
      for (const TextView control : all) {
        // Each control is checked both ways: it must be enabled if the case lists it and disabled
        // if not.
        EXPECT_EQ(dialog.IsEnabled(control), std::ranges::count(c.enabled, control) == 1)
            << ToUtf8(c.element) << ": " << ToUtf8(control);
      }
    }
    dialog.Ok();
  });
  EXPECT_TRUE(app.Settings() == before);
}

TEST(TextStylesDialog, OkOpensTheBookAnewAtItsPlace) {
  TestApp app;
  // With no book open, Ok must store the size, +1 as 4, and must not open anything.
  Drive(app, Command::TextStyles, [](DialogDriver& dialog) {
    dialog.Choose(u"Размер", u"+1");
    dialog.Ok();
  });
  EXPECT_FALSE(app.GetBook().isOpen);
  EXPECT_EQ(app.Settings().textStyles[0].Get(TextStyleWord::sizeStep), 4);

  // The title stands at the very top, so its size decides how much of the text after it fits on
  // the first page.
  const auto book = [](int paragraphs) {
    return R"(<?xml version="1.0" encoding="utf-8"?><FictionBook><body><section><title><p>Глава</p></title><p>)" +
           LongText(paragraphs) + "</p></section></body></FictionBook>";
  };
  app.Open(u"a.fb2", book(100));
  // A page's end is a place in the text: with a smaller title more text fits, and the end moves
  // further on.
  const int firstPageEnd = app.View().PageEnd();
  const auto run = [&](const DialogScript& script) {
    Drive(app, Command::TextStyles, script);
    // The offscreen toolkit does not give the window back its activation, as a desktop does.
    app.GetWindow().activateWindow();
    app.Wait(0);
  };
  run([](DialogDriver& dialog) {
    dialog.Choose(kElement, u"Заголовок");
    dialog.Choose(u"Размер", u"-2");
    dialog.Ok();
  });
  EXPECT_GT(app.View().PageEnd(), firstPageEnd) << "the smaller title does not show";

  app.Command(Command::NextPage);
  app.Command(Command::NextPage);
  // Both numbers are taken before the file is written again. The longer book has one paragraph
  // more, and the place near its start should hold.
  const int place = app.View().PageStart(), length = app.GetBook().parser->length;
  // What is read from the file anew shows that the book was opened anew.
  app.documents.Write(u"a.fb2", book(101));
  // Ok without any edit opens the book anew too.
  run([](DialogDriver& dialog) { dialog.Ok(); });
  ASSERT_TRUE(app.GetBook().isOpen);
  EXPECT_GT(app.GetBook().parser->length, length);
  EXPECT_EQ(app.View().PageStart(), place);
}

}  // namespace
}  // namespace folivo
