#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "platform/file.h"

// Files that hold a magic, one record and nothing else.
namespace folivo {

template <StoredRecord T>
[[nodiscard]] std::optional<T> ReadRecordFile(TextView path, std::string_view magic) {
  const auto bytes = ReadWholeFile(path, magic.size() + sizeof(T));
  if (!bytes) return std::nullopt;
  ByteReader file(*bytes);
  if (!file.Matches(magic) || file.Remaining() != sizeof(T)) return std::nullopt;
  return file.Record<T>();
}

template <StoredRecord T>
[[nodiscard]] bool WriteRecordFile(TextView path, std::string_view magic, const T& record) {
  return WriteWholeFile(path, ByteWriter().Chars(magic).Record(record).View());
}

}  // namespace folivo
