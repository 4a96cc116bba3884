/*
 * Finds the code page that a document declares for itself in its head. DetectHtmlCharset and
 * DetectXmlEncoding each look for their own key, try every occurrence in turn and pass what
 * follows it to LeadingCharset, which matches it against a table of names. HTML is read leniently,
 * XML only as a complete quoted value. Both give nothing when no known name is found.
 */
#include "document/formats/markup/charset_names.h"

#include <algorithm>

#include "platform/code_page.h"

namespace folivo {
namespace {

struct CharsetNames {
  int codePage;
  TextView names;  // with blanks between them
};

// Comparison is exact and the names are in lower case, so the head has to be in lower case as
// well. Names in a row must be parted by exactly one blank.
constexpr CharsetNames kCharsetNameTable[] = {
    {437, u"cp437"},
    {850, u"cp850"},
    {855, u"cp855"},
    {860, u"cp860"},
    {861, u"cp861"},
    {863, u"cp863"},
    {865, u"cp865"},
    {866, u"cp866 ibm866"},
    {874, u"cp874 windows-874 iso-8859-11 windows-874-2000"},
    {932,
     u"shift_jis csshiftjis cswindows31j ms_kanji shift-jis x-ms-cp932 x-sjis windows-31j windows-932-2000"},
    {936,
     u"cp936 gb2312 csgb2312 csiso58gb23128 iso-ir-58 gbk gb_2312-80 gb-3212-2000 chinese cn-gb "
     u"cn-gb-isoir165"},
    {949, u"cp949 ks_c_5601-1987 csksc56011987 korean windows-949 windows-949-2000"},
    {950, u"cp950 big5 csbig5 cn-big5 windows-950 windows-950-2000 x-x-big5"},
    {1250, u"windows-1250 x-cp1250"},
    {1251, u"windows-1251 cswindows31latin5 iso-8859-5-windows-latin-5 windows-1251-2000 x-cp1251"},
    {1252, u"windows-1252"},
    {1253, u"windows-1253 windows-1253-2000 x-cp1253"},
    {1254, u"windows-1254 windows-1254-2000 x-cp1254"},
    {1255, u"windows-1255 iso_8859-8:1988 iso-ir-138 logical windows-1255-2000"},
    {1256, u"windows-1256 cp1256 windows-1256-2000"},
    {1257, u"windows-1257 windows-1257-2000"},
    {1258, u"windows-1258 windows-1258-2000"},
    {10000, u"mac-roman-2000 x-mac-roman"},
    {10007, u"mac-cyrillic-2000 x-mac-cyrillic"},
    {20127,
     u"us-ascii ansi_x3.4-1968 ansi_x3.4-1986 cp367 csascii ibm367 iso-ir-6 iso646-us iso_646.irv:1991 ascii "
     u"us us-ascii-1968 x-ansi"},
    {20866, u"koi8-r cskoi8r koi ru-koi8_r-2000"},
    {21866, u"koi8-u"},
    {28591,
     u"iso-8859-1 cp819 ibm819 iso-ir-100 iso8859-1 iso_8859-1 iso_8859-1:1987 iso-8859_1-1998 "
     u"iso-8859-1-windows-3.0-latin-1 iso-8859-1-windows-3.1-latin-1 latin1 l1"},
    {28592,
     u"iso-8859-2 csisolatin2 iso-ir-101 iso8859-2 iso_8859-2 iso_8859-2:1987 iso_8859_2-1999 "
     u"iso-8859-2-windows-latin-2 l2 latin2"},
    {28595, u"iso-8859-5 csisolatincyrillic iso-ir-144 iso_8859-5 iso_8859-5:1988 iso-8859_5-1999 cyrillic"},
    {28605, u"iso-8859-15 iso-8859_15-1999"},
    {kCodePageUtf8,
     u"utf-8 unicode-utf_8 unicode-utf_8-1_1 unicode-1-1-utf-8 unicode-2-0-utf-8 x-unicode-2-0-utf-8"},
    {kCodePageUtf16Be, u"unicodefeff"},
    {kCodePageUtf16Le,
     u"unicode-utf_16 csunicode11 csunicodeascii csunicodelatin1 iso-10646-ucs-2 iso-10646-ucs-basic "
     u"iso-10646-unicode-latin1 iso-10646 iso-10646-j-1 unicode-utf_16-1.1 unicode"},
};

struct Charset {
  int codePage = kAutoCodePage;
  // Zero means that no name matched.
  size_t nameLength = 0;
};

// The charset with the longest name that the text begins with: "koi8-u" also begins with "koi".
Charset LeadingCharset(TextView text) {
  Charset best;
  for (const CharsetNames& row : kCharsetNameTable) {
    for (size_t start = 0; start < row.names.size();) {
      // For the last name of a row the search finds no blank, and the huge length that results is
      // cut to what is left of the row.
      const TextView name = row.names.substr(start, row.names.find(u' ', start) - start);
      // Comparing lengths makes the order of the rows irrelevant: "iso-8859-15" also begins with
      // "iso-8859-1", but 11 characters beat 10.
      if (name.size() > best.nameLength && text.starts_with(name)) best = {row.codePage, name.size()};
      start += name.size() + 1;
    }
  }
  return best;
}

bool StartsWithQuote(TextView text) { return text.starts_with(u'"') || text.starts_with(u'\''); }

bool IsInMetaTag(TextView head, size_t position) {
  // Goes back to the nearest "<" before the key. If there is none, the minimum falls back to the
  // key itself, which does not begin with "<meta", so the answer is no.
  return head.substr(std::min(head.rfind(u'<', position), position)).starts_with(u"<meta");
}

}  // namespace

std::optional<int> DetectHtmlCharset(TextView head) {
  constexpr TextView kKey = u"charset=";
  for (size_t key = head.find(kKey); key != TextView::npos; key = head.find(kKey, key + 1)) {
    TextView value = head.substr(key + kKey.size());
    // The charset attribute of a script or a link is about another file.
    if (StartsWithQuote(value) && IsInMetaTag(head, key)) value.remove_prefix(1);
    // In a meta tag's content the value has no quote of its own and is read directly. A quote left
    // in place, as in a script tag, matches no name, so the search goes on to the next key, as it
    // does for an unknown charset.
    if (const Charset charset = LeadingCharset(value); charset.nameLength > 0) return charset.codePage;
  }
  return std::nullopt;
}

std::optional<int> DetectXmlEncoding(TextView head) {
  constexpr TextView kKey = u"encoding=";
  for (size_t key = head.find(kKey); key != TextView::npos; key = head.find(kKey, key + 1)) {
    const TextView quoted = head.substr(key + kKey.size());
    if (!StartsWithQuote(quoted)) continue;
    const Charset charset = LeadingCharset(quoted.substr(1));
    // The same quote must close the value right after the name. For "utf-8" in quotes the name has
    // 5 characters and the closing quote is at index 6; a longer, unknown name that merely begins
    // with a known one is refused.
    if (charset.nameLength > 0 && quoted.substr(1 + charset.nameLength).starts_with(quoted.front())) {
      return charset.codePage;
    }
  }
  return std::nullopt;
}

}  // namespace folivo
