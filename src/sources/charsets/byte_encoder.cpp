#include "sources/charsets/byte_encoder.h"

#include <algorithm>

#include "base/unicode.h"
#include "platform/code_page.h"
#include "sources/charsets/single_byte_tables.h"

namespace folivo {

ByteEncoder::ByteEncoder(int codePage) {
  if (codePage != kCodePageUtf8) BuildMap(codePage);
}

void ByteEncoder::BuildMap(int codePage) {
  map_.assign(size_t{UINT16_MAX} + 1, '?');
  if (SingleByteCodePages[FindCodePageIndex(codePage)] != codePage) return;
  // From the top down, so that a character that two bytes stand for gets the ASCII one.
  const SingleByteTable& table = SingleByteTableOf(codePage);
  for (size_t byte = table.size(); byte-- > 0;) map_[table[byte]] = static_cast<uint8_t>(byte);
}

Bytes ByteEncoder::Encode(TextView text) const {
  if (map_.empty()) return ToBytes(AsBytes(ToUtf8(text)));
  Bytes bytes(text.size());
  std::ranges::transform(text, bytes.begin(), [this](char16_t c) { return map_[c]; });
  return bytes;
}

}  // namespace folivo
