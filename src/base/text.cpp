#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <locale>
#include <stdexcept>

namespace folivo {
namespace {

const std::ctype<wchar_t>& UnicodeCase() {
  static const std::locale locale = [] {
    try {
      return std::locale(std::locale::classic(), "C.UTF-8", std::locale::ctype);
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

constexpr bool IsAscii(char16_t c) { return c < 0x80; }
constexpr int kCyrillicCaseDistance = u'а' - u'А';

Text Mapped(TextView text, char16_t (*map)(char16_t)) {
  Text result(text);
  for (char16_t& c : result) c = map(c);
  return result;
}

bool EqualAsciiNoCase(TextView a, TextView b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return AsciiToLower(x) == AsciiToLower(y); });
}

}  // namespace

bool IsAlphabetic(char16_t c) {
  if (IsAscii(c)) return IsAsciiLetter(c);
  return (c >= u'А' && c <= u'я') || UnicodeCase().is(std::ctype_base::alpha, c);
}

char16_t ToLower(char16_t c) {
  if (IsAscii(c)) return AsciiToLower(c);
  if (c >= u'А' && c <= u'я') return c < u'а' ? c + kCyrillicCaseDistance : c;
  return static_cast<char16_t>(UnicodeCase().tolower(c));
}

char16_t ToUpper(char16_t c) {
  if (c >= u'А' && c <= u'я') return c < u'а' ? c : c - kCyrillicCaseDistance;
  return static_cast<char16_t>(UnicodeCase().toupper(c));
}

Text AsciiToLower(TextView text) { return Mapped(text, AsciiToLower); }
Text ToLower(TextView text) { return Mapped(text, ToLower); }
Text ToUpper(TextView text) { return Mapped(text, ToUpper); }

int CompareNoCase(TextView a, TextView b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    const char16_t x = ToLower(a[i]);
    const char16_t y = ToLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return (a.size() > b.size()) - (a.size() < b.size());
}

bool StartsWithNoCase(TextView prefix, TextView text) {
  return EqualAsciiNoCase(prefix, text.substr(0, prefix.size()));
}

bool EndsWithNoCase(TextView suffix, TextView text) {
  return text.size() >= suffix.size() && EqualAsciiNoCase(suffix, text.substr(text.size() - suffix.size()));
}

TextView Trim(TextView text, TextView blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == TextView::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

Text ReplaceAll(TextView text, TextView from, TextView to) {
  Text result;
  for (size_t found = 0; !from.empty() && (found = text.find(from)) != TextView::npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::optional<int> LeadingNumber(TextView text) {
  text = Trim(text);
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  if (text.empty() || !IsAsciiDigit(text.front())) return std::nullopt;

  int64_t value = 0;
  for (const char16_t c : text) {
    if (!IsAsciiDigit(c)) break;
    value = std::min<int64_t>(value * 10 + (c - u'0'), INT_MAX);
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace folivo
