/*
 * Chooses the encoding of an output file, spells it in the file's suffix and appends text in it.
 * The three functions share no state, so a caller must pass the same code page to EncodingSuffix
 * and AppendText for the name to tell the truth.
 */
#include "state/output_file.h"

#include "base/format.h"
#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/path.h"

namespace folivo {

int OutputCodePage(const SettingsRecord& settings, int bookCodePage) {
  return settings.outputCodePage == kAutoCodePage ? bookCodePage : settings.outputCodePage;
}

Text EncodingSuffix(int codePage, Utf16Names utf16) {
  const std::pair<int, TextView> named[] = {{kCodePageUtf16Le, utf16.littleEndian},
                                            {kCodePageUtf16Be, utf16.bigEndian},
                                            {kCodePageUtf8, u"utf8"},
                                            {kCodePageUtf7, u"utf7"}};
  for (const auto& [page, name] : named) {
    if (page == codePage) return Format(u".%s.txt", name);
  }
  return Format(u".%d.txt", codePage);
}

bool AppendText(TextView path, TextView text, int codePage) {
  if (path.size() > kMaxPathLength) return false;
  FileReplacement file(path);
  // The replacement starts without the old text, so that must go in before the addition.
  file.WriteOldContents();
  file.Write(EncodeText(text, codePage));
  return file.Commit();
}

}  // namespace folivo
