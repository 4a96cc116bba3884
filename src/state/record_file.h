#pragma once

#include <optional>
#include <utility>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "platform/file.h"

// Files that hold a magic, one record and nothing else.
namespace folivo {

// A file that is there but cannot be read must not be replaced, or a passing failure of the disk would
// lose all that it holds. One that is missing, too large or not of this kind is replaced.
template <StoredRecord T>
struct RecordFileContents {
  std::optional<T> record;
  bool replaceable = true;
};

template <StoredRecord T>
[[nodiscard]] RecordFileContents<T> ReadRecordFile(TextView path, std::string_view magic) {
  const size_t size = magic.size() + sizeof(T);
  const auto bytes = ReadWholeFile(path, size);
  if (!bytes && IsMissing(path)) return {};
  if (!bytes) {
    const auto info = GetFileInfo(path);
    return {.replaceable = info && std::cmp_greater(info->size, size)};
  }
  ByteReader file(*bytes);
  if (!file.Matches(magic) || file.Remaining() != sizeof(T)) return {};
  return {file.Record<T>()};
}

template <StoredRecord T>
[[nodiscard]] bool WriteRecordFile(TextView path, std::string_view magic, const T& record) {
  return WriteWholeFile(path, ByteWriter().Chars(magic).Record(record).View());
}

}  // namespace folivo
