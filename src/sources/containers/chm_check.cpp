#include "sources/containers/chm_check.h"

#include <bit>
#include <set>

#include "base/byte_reader.h"
#include "base/unicode.h"

namespace folivo {
namespace {

constexpr size_t kFileHeaderSize = 0x60;
constexpr size_t kDirectoryHeaderSize = 0x54;
constexpr size_t kListingHeaderSize = 20;
constexpr size_t kIndexHeaderSize = 8;
constexpr size_t kMaxPageSize = 0x100000;
constexpr size_t kMaxNameLength = 512;
constexpr int32_t kNoPage = -1;
constexpr uint32_t kVersionWithDataOffset = 3;  // in others the content follows the directory

constexpr size_t kResetTableHeaderSize = 0x28;
constexpr size_t kMinControlDataSize = 0x18;
constexpr size_t kMaxControlDataSize = 256;
constexpr uint64_t kFrameSize = 0x8000;
constexpr uint64_t kMaxPackedFrameSize = kFrameSize + 6144;  // the size of chmlib's input buffer
constexpr uint64_t kMinWindowSize = 1 << 15;
constexpr uint64_t kMaxWindowSize = 1 << 21;

constexpr TextView kControlDataName = u"::DataSpace/Storage/MSCompressed/ControlData";
constexpr TextView kResetTableName =
    u"::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/"
    u"ResetTable";

// Seven bits a byte, the highest first.
uint64_t ReadNumber(ByteReader& reader) {
  uint64_t number = 0;
  uint8_t byte = 0;
  do {
    byte = reader.U8();
    number = number << 7 | (byte & 0x7F);
  } while (byte & 0x80);
  return number;
}

// The name that a row begins with, as far as chmlib sees it; empty when it is unsound.
std::string_view ReadName(ByteReader& row) {
  const uint64_t length = ReadNumber(row);
  const std::string_view name = AsChars(row.Take(length > kMaxNameLength ? SIZE_MAX : length));
  return name.substr(0, name.find('\0'));
}

// The rows of a directory page lie between its header and the unused bytes at its end.
std::optional<ByteView> RowsOf(ByteView page, size_t headerSize) {
  const size_t unused = ByteReader(page).At(4).U32Le();
  if (unused > page.size() - headerSize) return std::nullopt;
  return page.subspan(headerSize, page.size() - headerSize - unused);
}

bool IsSoundControlData(ByteView bytes) {
  ByteReader control(bytes);
  if (!control.At(4).Matches("LZXC")) return false;
  const uint64_t unit = control.U32Le() == 2 ? kFrameSize : 1;
  const uint64_t resetInterval = control.U32Le() * unit;
  const uint64_t windowSize = control.U32Le() * unit;
  const uint64_t windowsPerReset = control.U32Le();
  if (!std::has_single_bit(windowSize) || windowSize < kMinWindowSize || windowSize > kMaxWindowSize) {
    return false;
  }
  if (resetInterval > INT32_MAX || resetInterval % (windowSize / 2) != 0) return false;
  const uint64_t framesPerReset = resetInterval / (windowSize / 2) * windowsPerReset;
  return framesPerReset > 0 && framesPerReset <= INT32_MAX;
}

class ChmChecker {
 public:
  explicit ChmChecker(const File& file) : file_(file), fileSize_(file.Info().size) {}

  std::optional<uint64_t> Check() {
    if (!ReadHeaders() || !CheckListingChain() || !CheckIndexTree()) return std::nullopt;
    // Without either of the two, chmlib leaves the compressed section alone.
    if (!controlData_ || !resetTable_) return 0;
    if (controlData_->length < kMinControlDataSize || controlData_->length > kMaxControlDataSize ||
        !IsSoundControlData(ReadObject(*controlData_))) {
      return std::nullopt;
    }
    return CheckResetTable(ReadObject(*resetTable_));
  }

 private:
  struct Object {
    uint64_t section;
    uint64_t start;
    uint64_t length;
  };

  // All of the bytes or none.
  [[nodiscard]] Bytes Read(uint64_t offset, uint64_t length) const {
    if (offset > fileSize_ || length > fileSize_ - offset) return {};
    Bytes bytes(length);
    return file_.ReadAt(offset, bytes) == length ? bytes : Bytes();
  }

  [[nodiscard]] Bytes ReadObject(const Object& object) const {
    if (object.section != 0 || object.start > fileSize_) return {};
    return Read(dataOffset_ + object.start, object.length);
  }

  [[nodiscard]] Bytes ReadPage(int32_t number) const {
    return number < 0 ? Bytes() : Read(pagesOffset_ + number * pageSize_, pageSize_);
  }

  bool ReadHeaders() {
    const Bytes fileHeader = Read(0, kFileHeaderSize);
    ByteReader header(fileHeader);
    if (!header.Matches("ITSF")) return false;
    const uint32_t version = header.U32Le();
    const uint64_t directoryOffset = header.At(0x48).U64Le();
    const uint64_t directoryLength = header.U64Le();
    dataOffset_ = version == kVersionWithDataOffset ? header.U64Le() : directoryOffset + directoryLength;

    const Bytes directoryHeader = Read(directoryOffset, kDirectoryHeaderSize);
    ByteReader directory(directoryHeader);
    if (!directory.Matches("ITSP") || directory.At(8).U32Le() != kDirectoryHeaderSize) return false;
    pagesOffset_ = directoryOffset + kDirectoryHeaderSize;
    pageSize_ = directory.At(0x10).U32Le();
    const int32_t indexRoot = directory.At(0x1C).I32Le();
    firstListing_ = directory.I32Le();
    root_ = indexRoot < 0 ? firstListing_ : indexRoot;
    return dataOffset_ <= fileSize_ && pageSize_ > kListingHeaderSize && pageSize_ <= kMaxPageSize;
  }

  // The way on which chmlib lists the objects.
  bool CheckListingChain() {
    for (int32_t number = firstListing_; number != kNoPage;) {
      const Bytes page = ReadPage(number);
      if (!listings_.insert(number).second || !CheckListing(page)) return false;
      number = ByteReader(page).At(16).I32Le();
    }
    return true;
  }

  // The ways on which chmlib looks an object up.
  bool CheckIndexTree() {
    std::set<int32_t> indexes;
    std::vector<int32_t> waiting = {root_};
    while (!waiting.empty()) {
      const int32_t number = waiting.back();
      waiting.pop_back();
      if (listings_.contains(number)) continue;
      const Bytes page = ReadPage(number);
      if (AsChars(page).starts_with("PMGI")) {
        if (!indexes.insert(number).second || !CheckIndex(page, waiting)) return false;
      } else {
        listings_.insert(number);
        if (!CheckListing(page)) return false;
      }
    }
    return true;
  }

  static bool CheckIndex(ByteView page, std::vector<int32_t>& children) {
    const auto bytes = RowsOf(page, kIndexHeaderSize);
    if (!bytes) return false;
    ByteReader rows(*bytes);
    while (rows.Remaining() > 0) {
      ReadName(rows);
      children.push_back(static_cast<int32_t>(ReadNumber(rows)));
    }
    return rows.Ok();
  }

  bool CheckListing(ByteView page) {
    const auto bytes = AsChars(page).starts_with("PMGL") ? RowsOf(page, kListingHeaderSize) : std::nullopt;
    if (!bytes) return false;
    ByteReader rows(*bytes);
    while (rows.Remaining() > 0) {
      const std::string_view name = ReadName(rows);
      const Object object{ReadNumber(rows), ReadNumber(rows), ReadNumber(rows)};
      if (name.empty() || (name.starts_with("::") && !NoteStorageObject(FromUtf8(name), object)))
        return false;
    }
    return rows.Ok();
  }

  // False for a second object of one name, since chmlib might take either.
  bool NoteStorageObject(TextView name, const Object& object) {
    if (EqualNoCase(name, kControlDataName)) return !std::exchange(controlData_, object);
    if (EqualNoCase(name, kResetTableName)) return !std::exchange(resetTable_, object);
    return true;
  }

  // The table holds where each frame's packed bytes start. Frames count up to the first whose packed
  // length would not fit chmlib's buffer.
  static std::optional<uint64_t> CheckResetTable(ByteView bytes) {
    if (bytes.size() < kResetTableHeaderSize) return std::nullopt;
    ByteReader table(bytes);
    const uint32_t frameCount = table.At(4).U32Le();
    const uint32_t rowsOffset = table.At(12).U32Le();
    const uint64_t packedLength = table.At(24).U64Le();
    if (table.U64Le() != kFrameSize) return std::nullopt;

    uint64_t start = table.At(rowsOffset).U64Le();
    uint64_t soundFrames = 0;
    for (; soundFrames < frameCount; ++soundFrames) {
      const uint64_t end = soundFrames + 1 < frameCount ? table.U64Le() : packedLength;
      if (!table.Ok() || end <= start || end - start > kMaxPackedFrameSize) break;
      start = end;
    }
    return soundFrames * kFrameSize;
  }

  const File& file_;
  uint64_t fileSize_;
  uint64_t dataOffset_ = 0;
  uint64_t pagesOffset_ = 0;
  uint64_t pageSize_ = 0;
  int32_t firstListing_ = kNoPage;
  int32_t root_ = kNoPage;
  std::set<int32_t> listings_;
  std::optional<Object> controlData_;
  std::optional<Object> resetTable_;
};

}  // namespace

std::optional<uint64_t> CheckChmFile(const File& file) { return ChmChecker(file).Check(); }

}  // namespace folivo
