/*
 * Holds the table of code pages on offer, and checks a code page against it or gives it a short
 * name.
 */
#include "state/code_page_choices.h"

#include <algorithm>

#include "base/format.h"
#include "platform/code_page.h"

namespace folivo {

std::span<const CodePageChoice> CodePageChoices() {
  // The array is static, so the returned span stays valid. The automatic row must stay first,
  // because ChooseCodePage skips one row by default.
  static constexpr CodePageChoice kChoices[] = {
      {kAutoCodePage, u"Auto"},
      {437, u"OEM United States (437)"},
      {850, u"OEM Multilingual Latin I (850)"},
      {855, u"OEM Cyrillic (855)"},
      {860, u"OEM Portuguese (860)"},
      {861, u"OEM Icelandic (861)"},
      {863, u"OEM Canadian French (863)"},
      {865, u"OEM Nordic (865)"},
      {866, u"Russian OEM (866)"},
      {874, u"ANSI/OEM Thai (874)"},
      {932, u"ANSI/OEM Japanese Shift-JIS (932)"},
      {936, u"ANSI/OEM Simplified Chinese GBK (936)"},
      {949, u"ANSI/OEM Korean (949)"},
      {950, u"ANSI/OEM Traditional Chinese Big5 (950)"},
      {1250, u"ANSI Central Europe (1250)"},
      {1251, u"Russian ANSI (1251)"},
      {1252, u"ANSI Latin I (1252)"},
      {1253, u"ANSI Greek (1253)"},
      {1254, u"ANSI Turkish (1254)"},
      {1255, u"ANSI Hebrew (1255)"},
      {1256, u"ANSI Arabic (1256)"},
      {1257, u"ANSI Baltic (1257)"},
      {1258, u"ANSI/OEM Viet Nam (1258)"},
      {10000, u"MAC Roman (10000)"},
      {10007, u"Cyrillic MAC (10007)"},
      {10017, u"Ukraine MAC (10017)"},
      {10079, u"MAC Icelandic (10079)"},
      {20127, u"US-ASCII (20127)"},
      {20866, u"Russian KOI8-R (20866)"},
      {21866, u"Ukrainian KOI8-U (21866)"},
      {28591, u"ISO 8859-1 Latin I (28591)"},
      {28592, u"ISO 8859-2 Central Europe (28592)"},
      {28595, u"Russian ISO 8859-5 (28595)"},
      {28605, u"ISO 8859-15 Latin 9 (28605)"},
      {kCodePageUtf8, u"UTF-8"},
      {kCodePageUtf16Le, u"Unicode UCS-2 Little-Endian"},
      {kCodePageUtf16Be, u"Unicode UCS-2 Big-Endian"},
  };
  return kChoices;
}

// firstRow must not exceed the number of rows. With the default, 1251 is listed and comes back
// unchanged, while 852 is not and gives the system's ANSI page. Passing 0 lets the automatic
// choice through as well.
int ChooseCodePage(int codePage, size_t firstRow) {
  const auto rows = CodePageChoices().subspan(firstRow);
  const bool listed =
      std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.codePage == codePage; });
  // The ANSI page is returned as it is, without a check that the table lists it.
  return listed ? codePage : AnsiCodePage();
}

Text ShortCodePageName(int codePage, TextView numberPattern) {
  switch (codePage) {
    case kCodePageUtf16Le:
      return u"UCS-2 LE";
    case kCodePageUtf16Be:
      return u"UCS-2 BE";
    case kCodePageUtf8:
      return u"UTF-8";
    // UTF-7 has a name here but no row in the table, so ChooseCodePage does not keep it.
    case kCodePageUtf7:
      return u"UTF-7";
    default:
      return Format(numberPattern, codePage);
  }
}

}  // namespace folivo
