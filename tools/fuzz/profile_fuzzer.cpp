// A profile file, with all its parts asked for.

#include "fuzzed_book.h"
#include "state/profile_file.h"
#include "state/settings_defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  const FuzzedFile file(u"look.fvp", ByteView(data, size));
  SettingsRecord settings = DefaultSettings();
  const Text folder = file.folder.Path();
  // Stands in for the program's picture check and looks at the first two bytes only, so fuzzed
  // pictures pass easily.
  const auto isBitmap = [](ByteView picture) { return AsChars(picture).starts_with("BM"); };
  // Only settings that loaded are written again, under another name, so the input file stays as it
  // was.
  if (LoadProfileFile(settings, {folder, folder}, u"look.fvp", {true, true, true, true}, isBitmap))
    (void)WriteProfileFile(settings, {folder, folder}, u"again", true);
  return 0;
}
