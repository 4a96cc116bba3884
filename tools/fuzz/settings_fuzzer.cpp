// The settings file. What one start reads, validates and saves, the next must read back unchanged.

#include "fuzzed_book.h"
#include "state/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  const FuzzedFile file(u"conff25_fuzz.ini", ByteView(data, size));
  SettingsRecord first, second;
  SettingsStore store(first, file.folder.Path(), u"fuzz");
  store.Load();
  store.Save();
  SettingsStore(second, file.folder.Path(), u"fuzz").Load();
  if (first != second) FuzzFault("validated settings change when they are read again");
  return 0;
}
