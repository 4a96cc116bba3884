#pragma once

#include <cstdint>

namespace folivo {

// Virtual keys, whose numbers the settings file holds. A letter or digit is its upper-case ASCII
// code and names a place on the keyboard, whatever the layout.
enum class Key : uint16_t {
  None = 0,
  Backspace = 0x08,
  Tab = 0x09,
  Enter = 0x0D,
  Shift = 0x10,
  Control,
  Alt,
  Pause,
  CapsLock,
  Escape = 0x1B,
  Space = 0x20,
  PageUp,
  PageDown,
  End,
  Home,
  Left,
  Up,
  Right,
  Down,
  Insert = 0x2D,
  Delete,
  LeftMeta = 0x5B,
  RightMeta,
  ContextMenu,
  Keypad0 = 0x60,
  KeypadMultiply = 0x6A,
  KeypadPlus,
  KeypadMinus = 0x6D,
  KeypadPoint,
  KeypadDivide,
  F1 = 0x70,  // the left soft key
  F2,         // the right soft key
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  VolumeUp = F6,  // the device's volume keys are these two function keys
  VolumeDown = F7,
  Semicolon = 0xBA,
  Equals,
  Comma,
  Minus,
  Period,
  Slash,
  Grave,
  FirstApplicationButton = 0xC1,
  LastApplicationButton = 0xCF,
  LeftBracket = 0xDB,
  Backslash,
  RightBracket,
  Apostrophe,
};

[[nodiscard]] constexpr Key CharacterKey(char upperCaseLetterOrDigit) {
  return static_cast<Key>(upperCaseLetterOrDigit);
}
[[nodiscard]] constexpr Key operator+(Key key, int steps) {
  return static_cast<Key>(static_cast<int>(key) + steps);
}
[[nodiscard]] constexpr bool IsArrow(Key key) { return key >= Key::Left && key <= Key::Down; }
[[nodiscard]] constexpr bool IsApplicationButton(Key key) {
  return key >= Key::FirstApplicationButton && key <= Key::LastApplicationButton;
}

struct KeyPress {
  Key key = Key::None;
  bool repeat = false;
  bool control = false;
  bool alt = false;
  bool meta = false;

  bool operator==(const KeyPress&) const = default;
};

}  // namespace folivo
