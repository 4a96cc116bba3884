/*
 * Escaped and Unescaped undo each other through two tables in which a character and its letter
 * share an index: the tab and the t both stand at 2, so one becomes the other and back.
 */
#include "document/writing/escaped_text.h"

namespace folivo {
namespace {

constexpr TextView kCharacters = u"\r\n\t\\";
constexpr TextView kLetters = u"rnt\\";

}  // namespace

Text Escaped(TextView text) {
  Text escaped;
  for (const char16_t c : text) {
    const size_t index = kCharacters.find(c);
    if (index != TextView::npos) escaped += u'\\';
    escaped += index == TextView::npos ? c : kLetters[index];
  }
  return escaped;
}

std::optional<Text> Unescaped(TextView escaped) {
  Text text;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != u'\\') {
      text += escaped[i];
      continue;
    }
    // A backslash at the very end fails like an unknown letter.
    const size_t index = ++i < escaped.size() ? kLetters.find(escaped[i]) : TextView::npos;
    if (index == TextView::npos) return std::nullopt;
    text += kCharacters[index];
  }
  return text;
}

}  // namespace folivo
