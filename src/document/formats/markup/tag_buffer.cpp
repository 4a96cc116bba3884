/*
 * Evens out a tag as it is read and finds attributes in the result. Outside quotes, runs of blanks
 * shrink to one, blanks around "=" go, and the quotes around a value become delimiters, a form
 * that the lookup depends on. Clear has to come before each tag, since an open quote and the end
 * of the name would carry over.
 */
#include "document/formats/markup/tag_buffer.h"

#include <algorithm>
#include <utility>

#include "document/document_codes.h"

namespace folivo {
namespace {

// Stands for the quotes around a value, which may itself hold quotes of either kind.
constexpr char16_t kDelimiter = 1;

// Removes a value from the front of the text. One whose closing quote is missing counts as empty.
TextView TakeValue(TextView& text) {
  const bool quoted = text.starts_with(kDelimiter);
  if (quoted) text.remove_prefix(1);
  const size_t end = text.find(quoted ? kDelimiter : u' ');
  const TextView value = quoted && end == TextView::npos ? TextView() : text.substr(0, end);
  text.remove_prefix(end == TextView::npos ? text.size() : end + 1);
  return value;
}

bool IsAttributeNamed(TextView written, TextView name) {
  if (name.starts_with(u':')) {
    name.remove_prefix(1);
    // Without a prefix, find gives npos and npos + 1 is 0, so ":href" matches a plain "href" too.
    written.remove_prefix(written.find(u':') + 1);
  }
  return written.size() == name.size() && StartsWithNoCase(name, written);
}

}  // namespace

void TagBuffer::Clear() {
  length_ = 0;
  nameEnd_ = kCapacity;
  previous_ = u' ';
  quote_ = 0;
  inBareValue_ = false;
}

void TagBuffer::AppendSpecial(char16_t c) {
  // This also keeps a raw character 1 in the source from passing for the delimiter.
  if (c < u' ') c = c == kNoBreakHyphen ? u'-' : u' ';
  if (!InQuotes()) {
    AppendOutsideQuotes(c);
  } else if (c == quote_) {
    quote_ = 0;
    AppendLiteral(kDelimiter);
  } else {
    AppendLiteral(c);
  }
}

void TagBuffer::AppendOutsideQuotes(char16_t c) {
  if (c == u' ' && (previous_ == u' ' || previous_ == u'=')) return;
  if (c == u'=' && Contents().ends_with(u' ')) --length_;
  // The first separator ends the name: "br/" gives "br". A leading "/" does not count, as it marks
  // an end tag.
  if (c == u' ' || c == u'=' || (c == u'/' && length_ > 0)) nameEnd_ = std::min(nameEnd_, length_);

  if ((c == u'"' || c == u'\'') && previous_ == u'=') quote_ = std::exchange(c, kDelimiter);
  // In href=a/ the slash belongs to the bare value, so the tag does not close itself; behind a
  // quoted value it does.
  inBareValue_ = c == u'=' || (inBareValue_ && c != u' ' && c != kDelimiter);
  AppendLiteral(c);
}

void TagBuffer::LowerCaseName() {
  for (size_t i = 0; i < std::min(nameEnd_, length_); ++i) text_[i] = AsciiToLower(text_[i]);
}

TextView TagBuffer::FindTagAttribute(TextView name) const {
  TextView rest = Contents();
  for (size_t equals = rest.find(u'='); equals != TextView::npos; equals = rest.find(u'=')) {
    TextView written = rest.substr(0, equals);
    written.remove_prefix(written.rfind(u' ') + 1);
    rest.remove_prefix(equals + 1);
    // Taking off the whole value keeps an "=" inside it, as in "x?a=1", from looking like another
    // attribute.
    const TextView value = TakeValue(rest);
    if (IsAttributeNamed(written, name)) return value;
  }
  return {};
}

}  // namespace folivo
