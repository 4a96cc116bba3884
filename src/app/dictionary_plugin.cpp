/*
 * Loads the dictionary plug-in when it is first needed, passes words to it and unloads it, with
 * library_ telling whether it is loaded.
 */
#include "app/dictionary_plugin.h"

#include <cstddef>

// Plug-ins are built against this layout, so a change of size or of the checked offsets stops the
// build here.
static_assert(sizeof(FolivoTranslateRequest) == FOLIVO_TRANSLATE_REQUEST_SIZE);
static_assert(offsetof(FolivoTranslateRequest, faceSize) == 560);
static_assert(offsetof(FolivoTranslateRequest, popupFaceSize) == 1088);

namespace folivo {

bool DictionaryPlugin::Load() {
  if (library_) return true;
  library_ = SharedLibrary::LoadFile(path_);
  if (!library_) return false;
  auto* init = library_->Find<FolivoDictionaryInit>("init");
  if (init && init() != 0) {
    translate_ = library_->Find<FolivoDictionaryTranslate>("translate");
    unload_ = library_->Find<FolivoDictionaryUnload>("unload");
    return true;
  }
  if (auto* unload = library_->Find<FolivoDictionaryUnload>("unload")) unload();
  library_.reset();
  return false;
}

void DictionaryPlugin::Translate(TextView word, const FolivoTranslateRequest& request) {
  if (!Load() || !translate_) return;
  // A view need not end in a 0 unit, which the plug-in expects.
  std::u16string ended(word);
  static_assert(sizeof(char16_t) == sizeof(uint16_t));
  translate_(reinterpret_cast<const uint16_t*>(ended.c_str()), &request);
}

void DictionaryPlugin::Unload() {
  if (!library_) return;
  if (unload_) unload_();
  library_.reset();
  // Both pointers lead into the library just unloaded and must not outlive it.
  translate_ = nullptr;
  unload_ = nullptr;
}

}  // namespace folivo
