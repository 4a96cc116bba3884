// A dictionary plug-in for the tests. It writes a line for each call into calls.log beside itself:
// "init", "unload", and for a look-up the word and the fields of the request.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "app/dictionary_plugin_api.h"

#ifndef PLUGIN_READY
#error "say whether init succeeds"
#endif

namespace {

std::string Utf8(const uint16_t* text) {
  std::string bytes;
  for (; *text != 0; ++text) {
    const unsigned c = *text;
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | c >> 6);
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | c >> 12);
      bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

void Log(const std::string& line) {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&Log), &self) == 0 || !self.dli_fname) return;
  std::string path = self.dli_fname;
  path = path.substr(0, path.rfind('/') + 1) + "calls.log";
  if (FILE* file = std::fopen(path.c_str(), "a")) {
    std::fputs((line + "\n").c_str(), file);
    std::fclose(file);
  }
}

}  // namespace

// The plug-in interface names these functions.
// NOLINTBEGIN(readability-identifier-naming)
extern "C" {

__attribute__((visibility("default"))) int init(void) {
  Log("init");
  return PLUGIN_READY;
}

__attribute__((visibility("default"))) void translate(const uint16_t* word,
                                                      const FolivoTranslateRequest* request) {
  char fields[200];
  std::snprintf(fields, sizeof fields, " %u %u %d %d %d %d %d %06x %06x %d %d %d %d", request->size,
                request->version, request->rotation, request->tapX, request->tapY, request->popupX,
                request->popupY, request->popupBackground, request->textColour, request->faceSize,
                request->hasPopupFont, request->popupFaceSize, request->reserved);
  Log("translate " + Utf8(word) + fields + " " + Utf8(request->face) + "|" + Utf8(request->popupFace));
}

__attribute__((visibility("default"))) void unload(void) { Log("unload"); }
}
// NOLINTEND(readability-identifier-naming)
