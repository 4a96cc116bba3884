#pragma once

#include <optional>

#include "app/dictionary_plugin_api.h"
#include "base/text.h"
#include "platform/shared_library.h"

namespace folivo {

inline constexpr TextView kDictionaryPluginName = u"QDictionary.so";

// The plug-in of dictionary_plugin_api.h, from the program folder. Loaded at its first use, it stays
// loaded until this object ends.
class DictionaryPlugin {
 public:
  explicit DictionaryPlugin(TextView programFolder)
      : path_(Text(programFolder) + Text(kDictionaryPluginName)) {}
  DictionaryPlugin(const DictionaryPlugin&) = delete;
  DictionaryPlugin& operator=(const DictionaryPlugin&) = delete;
  ~DictionaryPlugin() { Unload(); }

  // True when it is loaded and has said it is ready.
  bool Load();
  void Translate(TextView word, const FolivoTranslateRequest& request);
  void Unload();

 private:
  Text path_;
  std::optional<SharedLibrary> library_;
  FolivoDictionaryTranslate* translate_ = nullptr;
  FolivoDictionaryUnload* unload_ = nullptr;
};

}  // namespace folivo
