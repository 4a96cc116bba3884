/*
 * Maps a toolkit key event to a virtual key and the modifiers held with it. The named keys are
 * tried first, then the keypad, then the character keys, with Find searching a constant table each
 * time. Character keys go by their place on the keyboard where it is known, so a command keeps its
 * key when the user types in another layout.
 */
#include "platform/qt/key_translation.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include <QKeyEvent>

#include "base/text.h"

namespace folivo {
namespace {

// So many toolkit keys from one on are so many virtual keys from one on.
struct KeyRun {
  int first;
  Key key;
  int count = 1;
};

// A run works only where both enumerations count in the same order: four from Left take in Up,
// Right and Down. The first match wins.
constexpr KeyRun kNamedKeys[] = {
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Back, Key::Escape},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},
    {Qt::Key_Left, Key::Left, 4},
    {Qt::Key_PageUp, Key::PageUp, 2},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_Shift, Key::Shift, 2},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Meta, Key::LeftMeta},
    {Qt::Key_Super_L, Key::LeftMeta, 2},
    {Qt::Key_Menu, Key::ContextMenu},
    {Qt::Key_F1, Key::F1, 12},
    {Qt::Key_VolumeUp, Key::VolumeUp},
    {Qt::Key_VolumeDown, Key::VolumeDown},
    {Qt::Key_F13, Key::FirstApplicationButton, 15},
    {Qt::Key_Launch0, Key::FirstApplicationButton},
    {Qt::Key_Launch1, Key::FirstApplicationButton, 15},
};

// The three from minus are minus, period and slash. With Num Lock off these keys arrive as Home,
// Left and the like, which the named keys catch earlier.
constexpr KeyRun kKeypadKeys[] = {
    {Qt::Key_0, Key::Keypad0, 10},     {Qt::Key_Asterisk, Key::KeypadMultiply},
    {Qt::Key_Plus, Key::KeypadPlus},   {Qt::Key_Minus, Key::KeypadMinus, 3},
    {Qt::Key_Comma, Key::KeypadPoint},
};

constexpr KeyRun kCharacterKeys[] = {
    {'0', CharacterKey('0'), 10}, {'A', CharacterKey('A'), 26}, {';', Key::Semicolon},
    {'=', Key::Equals},           {',', Key::Comma, 4},         {'`', Key::Grave},
    {'[', Key::LeftBracket, 3},   {'\'', Key::Apostrophe},
};

std::optional<Key> Find(std::span<const KeyRun> runs, int code) {
  for (const KeyRun& run : runs) {
    // F3 lies two past the start of the F1 run, so it gives Key::F1 + 2.
    if (code >= run.first && code < run.first + run.count) return run.key + (code - run.first);
  }
  return std::nullopt;
}

// A row of character keys: the scan code of its first, and what they type in two layouts.
struct KeyboardRow {
  unsigned firstScanCode;
  std::string_view latin;
  TextView russian;
};

// Both strings of a row must match place for place, since an index found in one is used in the
// other. The Russian one may be shorter, never longer.
constexpr KeyboardRow kRows[] = {
    {10, "1234567890-=", u""}, {24, "QWERTYUIOP[]", u"ЙЦУКЕНГШЩЗХЪ"}, {38, "ASDFGHJKL;'`", u"ФЫВАПРОЛДЖЭЁ"},
    {51, "\\", u""},           {52, "ZXCVBNM,./", u"ЯЧСМИТЬБЮ"},
};

// What the key types in the US layout. On-screen keyboards have no places, only characters.
int LatinCharacter(const QKeyEvent& event) {
  for (const KeyboardRow& row : kRows) {
    // A scan code below the row's first wraps round to a huge unsigned number, so one comparison
    // checks both ends. Code 26 gives place 2 of the second row, E.
    const unsigned place = event.nativeScanCode() - row.firstScanCode;
    if (place < row.latin.size()) return row.latin[place];
  }
  for (const KeyboardRow& row : kRows) {
    // Without a known place, a Russian letter is looked up by its character: Ф gives A.
    const auto letter = std::ranges::find(row.russian, event.key());
    if (letter != row.russian.end()) return row.latin[letter - row.russian.begin()];
  }
  return event.key();
}

Key VirtualKey(const QKeyEvent& event) {
  if (const auto named = Find(kNamedKeys, event.key())) return *named;
  // The keypad must come before the characters, or its 5 would pass for the 5 of the top row. A
  // keypad key outside the table gives Key::None and is not tried further.
  if (event.modifiers() & Qt::KeypadModifier) return Find(kKeypadKeys, event.key()).value_or(Key::None);
  return Find(kCharacterKeys, LatinCharacter(event)).value_or(Key::None);
}

}  // namespace

KeyPress TranslateKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {.key = VirtualKey(event),
          .repeat = event.isAutoRepeat(),
          .control = held.testFlag(Qt::ControlModifier),
          .alt = held.testFlag(Qt::AltModifier),
          .meta = held.testFlag(Qt::MetaModifier)};
}

}  // namespace folivo
