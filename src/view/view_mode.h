#pragma once

namespace folivo {

enum class ViewMode {
  Normal,
  Selection,   // of a range of words
  WordCursor,  // one word, for the dictionary
  QuickMenu,
};

}  // namespace folivo
