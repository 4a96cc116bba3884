// A whole book of any container and format: open, pre-scan, rebuild and pictures.

#include "fuzzed_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  folivo::FuzzedBook(folivo::ByteView(data, size)).Open();
  return 0;
}
