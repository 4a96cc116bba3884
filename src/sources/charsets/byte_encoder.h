#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace folivo {

// Writes text in UTF-8 or, with one look-up a character, in a single-byte code page. What has no
// byte there, and all text in any other code page, becomes "?".
class ByteEncoder {
 public:
  explicit ByteEncoder(int codePage);

  // The text must not end between two surrogates.
  [[nodiscard]] Bytes Encode(TextView text) const;

 private:
  void BuildMap(int codePage);

  Bytes map_;  // the byte of every UTF-16 unit; empty for UTF-8
};

}  // namespace folivo
