/*
 * Picks the name for the window title and cuts a file name down by peeling extensions off its end,
 * each checked against a fixed list without regard to case.
 */
#include "shell/book_names.h"

#include <algorithm>

#include "platform/path.h"

namespace folivo {
namespace {

constexpr TextView kKnownExtensions[] = {
    u".fb2", u".rtf", u".doc",  u".htm",  u".html", u".tcr", u".txt",  u".zip", u".gb",  u".gbz",
    u".rb",  u".odt", u".fodt", u".docx", u".docm", u".abw", u".zabw", u".hhc", u".hhk", u".gz",
};

bool IsKnownExtension(TextView extension) {
  return std::ranges::any_of(kKnownExtensions, [&](TextView known) { return EqualNoCase(known, extension); });
}

}  // namespace

TextView WindowTitleOf(TextView path, TextView entryName) {
  return FileNameOf(entryName.empty() ? path : entryName);
}

TextView ShortNameOf(TextView fileName) {
  TextView shortName = fileName;
  // An unknown extension is stepped over but does not move the cut. In a.fb2.bak.zip the .zip
  // cuts, .bak does not, and .fb2 cuts again, which leaves a.
  for (TextView rest = fileName; !ExtensionOf(rest).empty();) {
    const TextView extension = ExtensionOf(rest);
    rest.remove_suffix(extension.size());
    if (IsKnownExtension(extension)) shortName = rest;
  }
  return shortName;
}

}  // namespace folivo
