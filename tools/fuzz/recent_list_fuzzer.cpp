// The recent list and its folder file; the first byte says which of the two the rest is.

#include "fuzzed_book.h"
#include "state/recent_list.h"
#include "state/settings_defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  if (size == 0) return 0;
  const FuzzedFile file(data[0] & 1 ? u"reclf25_fuzz.wm" : u"reclf25_fuzz.ini", ByteView(data + 1, size - 1));
  const SettingsRecord settings = DefaultSettings();
  const FakeClock clock;
  RecentList list(settings, clock, file.folder.Path(), u"fuzz", file.folder.Path(u"program\\"));
  list.Load();
  for (const RecentEntry& entry : list.entries) (void)list.GetProgress(entry.path.View());
  list.Add({.path = file.folder.Path(u"book.fb2"), .innerName = u"\\a.fb2", .position = 5, .textLength = 9});
  list.Remove(list.entries.size() - 1);
  list.Save(true);
  return 0;
}
