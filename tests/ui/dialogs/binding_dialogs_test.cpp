/*
 * Tests the two dialogs that bind actions to input, one for keys and one for tap zones. Both edit
 * a binding table in the settings through a pair of lists, where the first picks an entry and the
 * second shows and changes its action. The key tests also drive the nested capture window, in
 * which pressed keys become new entries. Most tests prepare the table directly, drive the dialog
 * and compare the table or the whole settings record afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"
#include "ui/dialogs/buttons_dialog.h"

namespace folivo {
namespace {

using Command = MenuCommand;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr TextView kKey = u"Кнопка", kAction = u"Действие", kZone = u"Тап-зоны";
constexpr TextView kExtraKey = u"Ваша система генерирует дополнительное нажатие клавиши - ";
// The leading entries of the key table, which are listed even when empty. Keys added by the user
// start at this index.
constexpr size_t kFixedKeys = 36;
constexpr Key kApp1 = Key::FirstApplicationButton, kApp2 = kApp1 + 1;

uint16_t Code(Key key) { return static_cast<uint16_t>(key); }

TEST(ButtonsDialog, EachControlReachesItsField) {
  // The box for additional processing is present on the Pocket PC only, so both platforms are run,
  // and its absence on the other is checked below.
  for (const PlatformKind kind : {PlatformKind::PocketPc, PlatformKind::Smartphone}) {
    TestApp app({.kind = kind});
    SettingsCheck check(app, Command::ButtonSettings);
    SettingsRecord& s = check.expected;
    check.Box(u"Вращать D-pad с поворотом экрана", Bind(s.rotateDPad));
    // The setting holds the place in the list and not the number shown: "320" is stored as 6.
    check.Choice(u"Защита от дребезга", u"320", Bind(s.keyFlags, KeyFlags::debounce), 6);
    check.Choice(u"Esc", u"Выход", Bind(s.keyFlags, KeyFlags::escapeQuits), 1);
    if (kind == PlatformKind::PocketPc) check.Box(u"Дополнительная обработка", Bind(s.keyboardHook));
    check.Edit(
        [](DialogDriver& dialog) {
          dialog.Choose(kKey, u"3 (0x33)");
          // Picking a key has to load that key's action into the second list before anything is
          // changed. The two keys edited here are entries 2 and 17 of the table.
          EXPECT_EQ(dialog.Chosen(kAction), u"Следующий профиль");
          dialog.Choose(kAction, u"Custom Link 7");
          dialog.Choose(kKey, u"Volume UP");
          dialog.Choose(kAction, u"Предыдущий маркер");
        },
        [&] {
          s.keyBindings[2].action = ActionCode::CustomLink7;
          s.keyBindings[17].action = ActionCode::PreviousMarker;
        });
    Drive(app, Command::ButtonSettings, [&](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Has(u"Дополнительная обработка"), kind == PlatformKind::PocketPc);
      EXPECT_EQ(dialog.ItemsOf(kAction).size(), 65u);
      EXPECT_THAT(dialog.Actions(), ElementsAre(testing::Field(&MenuItem::caption, u"Сканировать"),
                                                testing::Field(&MenuItem::caption, u"Отмена")));
      // The capture window opens on top of the buttons dialog, so it needs a Drive of its own
      // inside the running script.
      Drive(
          app.GetWindow(), [&] { dialog.ChooseAction(u"Сканировать"); },
          [](DialogDriver& scan) {
            EXPECT_EQ(scan.SoftKeyCaption(SoftKey::Left), u"Ок");
            EXPECT_EQ(scan.SoftKeyCaption(SoftKey::Right), u"Закрыть");
            scan.ExpectSoundLayout();
          });
    });
  }
}

TEST(ButtonsDialog, NamesKeysByTheTableTheSystemOrTheirCode) {
  TestApp app;
  // The registry key ends in the button's code, and 40C3 belongs to kApp1 + 2. On the Pocket PC
  // that name wins over the numbered one. The smartphone below has the same entry and must still
  // answer "App 3".
  app.registry.WriteText(u"SOFTWARE\\Microsoft\\Shell\\Keys\\40C3", u"Name", u"Камера");
  const Shell& shell = app.GetShell();
  const std::pair<Key, TextView> cases[] = {
      {Key::Left, u"Left"},
      {Key::PageDown, u"PgDown"},
      {Key::F3, u"F3"},
      {Key::F6, u"Volume UP"},
      {Key::F7, u"Volume DOWN"},
      {Key::F12, u"F12"},
      {CharacterKey('A'), u"A (0x41)"},
      {kApp2, u"App 2"},
      {kApp1 + 2, u"Камера"},
      {Key::LastApplicationButton, u"App 15"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(KeyName(shell, key), name) << static_cast<int>(key);

  TestApp smartphone({.kind = PlatformKind::Smartphone});
  smartphone.registry.WriteText(u"SOFTWARE\\Microsoft\\Shell\\Keys\\40C3", u"Name", u"Камера");
  EXPECT_EQ(KeyName(smartphone.GetShell(), kApp1 + 2), u"App 3");
}

TEST(ButtonsDialog, ListsTheFixedKeysAndWritesTheTableBackPacked) {
  TestApp app;
  BindingTable& table = app.Settings().keyBindings;
  // The table gets an empty fixed entry, a gap at index 37, an entry with an action but no code at
  // 39, and one at 40 with nothing but a spare field. The first and third of these are listed, the
  // gap and the last are not.
  table[0] = {};
  table[kFixedKeys] = {.code = Code(CharacterKey('Z')), .action = ActionCode::Quit};
  table[kFixedKeys + 2] = {.flags = 8, .code = Code(CharacterKey('Y')), .action = ActionCode::Back};
  table[kFixedKeys + 3] = {.action = ActionCode::NextPage};
  table[kFixedKeys + 4].spare1 = 7;
  // Above the debounce time and the Esc choice the word holds nothing.
  KeyFlags& keyFlags = app.Settings().keyFlags;
  // Copied before the upper 15 bits are filled, so the final comparison shows that Ok clears them
  // and keeps the rest.
  const KeyFlags keyOptions = keyFlags;
  keyFlags.Set(BitField{17, 15}, 0x7FFF);
  BindingTable expected = table;
  Drive(app, Command::ButtonSettings, [](DialogDriver& dialog) {
    const std::vector<Text> keys = dialog.ItemsOf(kKey);
    // 36 fixed entries plus Z, Y and the one without a code make 39. With the gap skipped, Y moves
    // up to place 37.
    ASSERT_EQ(keys.size(), kFixedKeys + 3);
    EXPECT_EQ(keys[0], Text(1, u'\0') + u" (0x00)");
    EXPECT_EQ(keys[kFixedKeys + 1], u"Y (0x59)");
    dialog.Ok();
  });
  // Ok closes the gap: entries 38 and 39 move to 37 and 38, and 39 is emptied. Entry 40 was not
  // listed and keeps its spare value.
  expected[kFixedKeys + 1] = {.flags = 8, .code = Code(CharacterKey('Y')), .action = ActionCode::Back};
  expected[kFixedKeys + 2] = {.action = ActionCode::NextPage};
  expected[kFixedKeys + 3] = {};
  EXPECT_EQ(table, expected);
  EXPECT_EQ(table[kFixedKeys + 4].spare1, 7);
  EXPECT_EQ(keyFlags, keyOptions);
}

// A capture in the buttons dialog: the keys pressed, and how it ends.
enum class End { ByItself, ByCloseKey, ByKey };
// With ByKey the last of the keys, Enter or Escape, is expected to close the capture.
struct Capture {
  std::vector<Key> keys;
  End end = End::ByItself;
};

// Opens the capture from the buttons dialog, plays the keys and checks that it closes in the
// expected way. The dialog below stays open, so the caller can look at its lists afterwards.
void Scan(TestApp& app, DialogDriver& buttons, const Capture& capture) {
  Drive(
      app.GetWindow(), [&] { buttons.ChooseAction(u"Сканировать"); },
      [&](DialogDriver& scan) {
        EXPECT_EQ(scan.Title(), u"Сканирование");
        for (const Key key : capture.keys) scan.Press(key);
        if (capture.end == End::ByCloseKey) {
          scan.Press(SoftKey::Right);
        } else if (capture.end == End::ByKey) {
          EXPECT_FALSE(scan.IsOpen());
        } else {
          // The capture ends by itself a little after the last new key.
          app.Wait(249);
          EXPECT_TRUE(scan.IsOpen());
          app.Wait(1);
          EXPECT_FALSE(scan.IsOpen());
        }
      });
}

TEST(ButtonsDialog, ACaptureAddsTheKeyThatCountsAndSelectsIt) {
  // Of several characters the last counts, so B then A adds A, while Shift and Control are passed
  // over. An application button beats characters pressed before or after it. Two such buttons are
  // both added, the first is selected and the message names the second. Escape and the close key
  // add nothing, and a key that is already listed is just selected.
  const struct {
    Capture capture;
    std::vector<TextView> added;  // at the end of the list
    TextView selected;
    std::vector<TextView> messages = {};
  } cases[] = {
      {{{CharacterKey('B'), CharacterKey('A')}}, {u"A (0x41)"}, u"A (0x41)"},
      {{{Key::Shift, Key::Control, CharacterKey('B')}}, {u"B (0x42)"}, u"B (0x42)"},
      {{{CharacterKey('C'), Key::Enter}, End::ByKey}, {u"C (0x43)"}, u"C (0x43)"},
      {{{CharacterKey('B'), kApp1, CharacterKey('A')}}, {u"App 1"}, u"App 1"},
      {{{kApp1, CharacterKey('A'), kApp2}}, {u"App 2", u"App 1"}, u"App 1", {u"App 2"}},
      {{{CharacterKey('B')}, End::ByCloseKey}, {}, u"1 (0x31)"},
      {{{CharacterKey('3')}}, {}, u"3 (0x33)"},
      {{{CharacterKey('B'), Key::Escape}, End::ByKey}, {}, u"1 (0x31)"},
  };
  for (const auto& c : cases) {
    TestApp app;
    // Without the application buttons of the default table.
    BindingTable& table = app.Settings().keyBindings;
    // Recoded and not removed, so every entry keeps its place while the application buttons of the
    // cases count as new keys.
    for (KeyBinding& entry : table) {
      if (IsApplicationButton(static_cast<Key>(entry.code))) entry.code = Code(Key::Keypad0);
    }
    Drive(app, Command::ButtonSettings, [&](DialogDriver& dialog) {
      const size_t listed = dialog.ItemsOf(kKey).size();
      Scan(app, dialog, c.capture);
      const std::vector<Text> keys = dialog.ItemsOf(kKey);
      ASSERT_EQ(keys.size(), listed + c.added.size());
      EXPECT_TRUE(std::equal(c.added.begin(), c.added.end(), keys.begin() + listed));
      EXPECT_EQ(dialog.Chosen(kKey), c.selected);
      // A new key starts with the default action. If nothing was added, the action shown is that
      // of the selected key, either the listed 3 or the first entry.
      EXPECT_EQ(dialog.Chosen(kAction), c.added.empty() && c.selected == u"3 (0x33)" ? u"Следующий профиль"
                                        : c.added.empty() ? u"Вкл/Выкл строки статуса"
                                                          : u"По умолчанию");
    });
    std::vector<Text> messages;
    for (const TextView name : c.messages) messages.push_back(Text(kExtraKey) + Text(name));
    EXPECT_EQ(app.GetWindow().TakeMessages(), messages) << testing::PrintToString(c.added.size());
  }
}

TEST(ButtonsDialog, ANewKeyTakesThePlaceOfAnAddedKeyThatDoesNothing) {
  // Entry 36 has an action, 37 has a code but no action, and all later ones are in use. The only
  // place to reuse is therefore 37, and the X captured first must land there.
  TestApp app;
  BindingTable& table = app.Settings().keyBindings;
  table[kFixedKeys] = {.code = Code(CharacterKey('Z')), .action = ActionCode::Quit};
  table[kFixedKeys + 1] = {.code = Code(CharacterKey('Y'))};
  for (size_t i = kFixedKeys + 2; i < table.size(); ++i)
    table[i] = {.code = Code(Key::Keypad0 + 1), .action = ActionCode::Back};
  Drive(app, Command::ButtonSettings, [&](DialogDriver& dialog) {
    Scan(app, dialog, {{CharacterKey('X')}});
    EXPECT_EQ(dialog.ItemsOf(kKey)[kFixedKeys + 1], u"X (0x58)");
    // With an action of its own X can no longer be displaced, which forces the next key, W, into
    // the last entry.
    dialog.Choose(kAction, u"Назад");
    // In a full table a new key replaces the last.
    Scan(app, dialog, {{CharacterKey('W')}});
    EXPECT_EQ(dialog.ItemsOf(kKey).back(), u"W (0x57)");
    dialog.Ok();
  });
  EXPECT_EQ(table[kFixedKeys + 1], (KeyBinding{.code = Code(CharacterKey('X')), .action = ActionCode::Back}));
  EXPECT_EQ(table.back(), (KeyBinding{.code = Code(CharacterKey('W'))}));

  // Two buttons caught together in a full table both stay.
  for (KeyBinding& entry : table) {
    if (IsApplicationButton(static_cast<Key>(entry.code))) entry.code = Code(Key::Keypad0);
  }
  Drive(app, Command::ButtonSettings, [&](DialogDriver& dialog) {
    Scan(app, dialog, {{kApp1, kApp2}});
    const std::vector<Text> keys = dialog.ItemsOf(kKey);
    // The second button must not overwrite the first when both need room at the end, so they fill
    // the last two places.
    EXPECT_THAT(std::vector(keys.end() - 2, keys.end()), ElementsAre(u"App 1", u"App 2"));
    EXPECT_EQ(dialog.Chosen(kKey), u"App 1");
  });
}

TEST(ButtonsDialog, ABoundKeyRunsItsActionInTheWindow) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  Drive(app, Command::ButtonSettings, [&](DialogDriver& dialog) {
    Scan(app, dialog, {{CharacterKey('N')}});
    dialog.Choose(kAction, u"Следующая страница (Увеличить скорость автопрокрутки)");
    dialog.Ok();
  });
  // The key press is meant for the main window, so that window is made active after the dialog has
  // closed.
  app.GetWindow().activateWindow();
  const int start = app.View().PageStart();
  EXPECT_TRUE(app.Press(CharacterKey('N')));
  EXPECT_GT(app.View().PageStart(), start);
}

TEST(TapZonesDialog, EachControlReachesItsField) {
  TestApp app;
  SettingsCheck check(app, Command::TapSettings);
  SettingsRecord& s = check.expected;
  check.Choice(u"Тапы", u"Нет реакции", Bind(s.tapMode), 3);
  // The same control is set twice, to 3 and then to 1, so two of its items are checked against
  // their stored values.
  check.Choice(u"Тапы", u"Словарь", Bind(s.tapMode), 1);
  check.Box(u"Отключать штрихи", Bind(s.inputFlags, InputFlags::dragScrolling));
  check.Box(u"Ссылки только с клавиатуры", Bind(s.inputFlags, InputFlags::linksByKeysOnly));
  check.Box(u"Использовать меню", Bind(s.displayFlags, DisplayFlags::menuOnTap));
  check.Choice(u"Количество зон", u"9", Bind(s.tapZoneCount), 2);
  check.Edit(
      [](DialogDriver& dialog) {
        // As with the keys, choosing a zone must first show the action it already has. The zones
        // changed here are entries 12 and 19.
        dialog.Choose(kZone, u"Tap on page");
        EXPECT_EQ(dialog.Chosen(kAction), u"Переход по странице");
        dialog.Choose(kAction, u"Содержание");
        dialog.Choose(kZone, u"Stroke (right-left)");
        dialog.Choose(kAction, u"Предыдущий профиль");
      },
      [&] {
        s.tapBindings[12].action = ActionCode::Contents;
        s.tapBindings[19].action = ActionCode::PreviousProfile;
      });
}

TEST(TapZonesDialog, ListsTheEntriesUpToTheFirstThatNamesNothing) {
  TestApp app;
  BindingTable& table = app.Settings().tapBindings;
  // Entry 13 gets an action number given only as a raw value, and entry 25 a valid binding behind
  // the end of the list. Neither may be altered by Ok.
  table[13].action = static_cast<ActionCode>(35);
  table[25] = {.code = Code(static_cast<Key>(TapCode::Zone1)), .action = ActionCode::Quit};
  // Wheel by lines and a reserved bit, which the dialog has no box for.
  app.Settings().inputFlags.Set(BitField{26, 2}, 3);
  const SettingsRecord before = app.Settings();
  Drive(app, Command::TapSettings, [](DialogDriver& dialog) {
    const std::vector<Text> zones = dialog.ItemsOf(kZone);
    // Entries 0 to 19 are listed and the list stops at 20, so the binding at 25 stays hidden
    // although it is filled.
    ASSERT_EQ(zones.size(), 20u);
    EXPECT_EQ(zones[0], u"Tap-zone 1");
    EXPECT_EQ(zones[8], u"Tap-zone 9");
    EXPECT_EQ(zones[15], u"Tap on catchword");
    EXPECT_EQ(zones[16], u"Stroke (up-down)");
    EXPECT_EQ(dialog.Chosen(kZone), u"Tap-zone 1");
    EXPECT_EQ(dialog.Chosen(kAction), u"Предыдущая страница (Уменьшить скорость автопрокрутки)");
    // The script only looks at another zone and changes nothing, so Ok has to leave the whole
    // record as it was.
    dialog.Choose(kZone, u"Tap on percent");
    EXPECT_EQ(dialog.Chosen(kAction), u"По умолчанию");
    dialog.Ok();
  });
  EXPECT_TRUE(app.Settings() == before);
}

TEST(TapZonesDialog, WithNoEntryListedThereIsNoActionToChange) {
  TestApp app;
  // A table from a damaged file: its first entry names nothing, so no entry is listed.
  app.Settings().tapBindings[0].code = 1;
  const SettingsRecord before = app.Settings();
  Drive(app, Command::TapSettings, [](DialogDriver& dialog) {
    EXPECT_THAT(dialog.ItemsOf(kZone), IsEmpty());
    EXPECT_FALSE(dialog.IsEnabled(kAction));
    // The other controls keep working without any zones. The tap mode is written, and the damaged
    // entry must come through unchanged.
    dialog.Choose(u"Тапы", u"Словарь");
    dialog.Ok();
  });
  SettingsRecord expected = before;
  expected.tapMode = TapMode::Dictionary;
  EXPECT_TRUE(app.Settings() == expected);
}

}  // namespace
}  // namespace folivo
