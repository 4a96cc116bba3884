#include "sources/containers/rar_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>

#include "base/unicode.h"
#include "platform/code_page.h"
#include "platform/path.h"
#include "platform/shared_library.h"
#include "sources/containers/archive_stream.h"

namespace folivo {
namespace {

constexpr const char* kLibraryName = "libarchive.so.13";
constexpr size_t kReadSize = 64 * 1024;

// A name that an old archive does not store in Unicode is in the OEM code page.
Text DecodeName(std::string_view name) {
  Text text = FromUtf8(name);
  return ToUtf8(text) == name ? text : DecodeText(AsBytes(name), kCodePageOem);
}

}  // namespace

struct RarReader::Library {
  explicit Library(SharedLibrary loaded) : shared(std::move(loaded)) {}

  static std::unique_ptr<const Library> Load() {
    auto loaded = SharedLibrary::LoadInstalled(kLibraryName);
    auto library = loaded ? std::make_unique<Library>(std::move(*loaded)) : nullptr;
    return library && library->complete ? std::move(library) : nullptr;
  }

  template <typename Function>
  Function* Bind(const char* name) {
    Function* function = shared.Find<Function>(name);
    complete = complete && function;
    return function;
  }

  SharedLibrary shared;
  bool complete = true;

// NOLINTNEXTLINE(bugprone-macro-parentheses): it declares a member.
#define FOLIVO_BIND(name) decltype(archive_##name)* name = Bind<decltype(archive_##name)>("archive_" #name)
  FOLIVO_BIND(read_new);
  FOLIVO_BIND(read_free);
  FOLIVO_BIND(read_support_format_rar);
  FOLIVO_BIND(read_support_format_rar5);
  FOLIVO_BIND(read_open_filename);
  FOLIVO_BIND(read_next_header);
  FOLIVO_BIND(read_data);
  FOLIVO_BIND(read_data_skip);
  FOLIVO_BIND(filter_bytes);
  FOLIVO_BIND(entry_filetype);
  FOLIVO_BIND(entry_hardlink);
  FOLIVO_BIND(entry_is_encrypted);
  FOLIVO_BIND(entry_pathname);
  FOLIVO_BIND(entry_size);
#undef FOLIVO_BIND
};

RarReader::RarReader(TextView path) : library_(Library::Load()) {
  if (library_) archive_ = library_->read_new();
  if (!archive_) return;
  library_->read_support_format_rar(archive_);
  library_->read_support_format_rar5(archive_);
  failed_ = library_->read_open_filename(archive_, HostPath(path).c_str(), kReadSize) != ARCHIVE_OK;
}

RarReader::~RarReader() {
  if (archive_) library_->read_free(archive_);
}

std::optional<ArchiveEntry> RarReader::Next() {
  while (!failed_) {
    archive_entry* header = nullptr;
    const int result = library_->read_next_header(archive_, &header);
    if (result == ARCHIVE_EOF) break;
    failed_ = result != ARCHIVE_OK && result != ARCHIVE_WARN;
    if (failed_ || library_->entry_filetype(header) != AE_IFREG || library_->entry_hardlink(header)) continue;

    encrypted_ = library_->entry_is_encrypted(header) != 0;
    const char* name = library_->entry_pathname(header);
    const int64_t size = library_->entry_size(header);
    if (name && size > 0 && size <= INT32_MAX) {
      return ArchiveEntry{.name = EntryNameOf(DecodeName(name)), .size = static_cast<int32_t>(size)};
    }
  }
  return std::nullopt;
}

int32_t RarReader::Skip() {
  const int64_t start = library_->filter_bytes(archive_, 0);
  failed_ = library_->read_data_skip(archive_) == ARCHIVE_FATAL;
  return static_cast<int32_t>(std::clamp<int64_t>(library_->filter_bytes(archive_, 0) - start, 0, INT32_MAX));
}

std::optional<Bytes> RarReader::Unpack(int32_t size) {
  if (encrypted_) return std::nullopt;
  Bytes bytes;
  std::array<uint8_t, kReadSize> piece;
  while (const int64_t count = library_->read_data(archive_, piece.data(), piece.size())) {
    if (count < 0 || count > size - std::ssize(bytes)) return std::nullopt;
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + count);
  }
  if (std::ssize(bytes) != size) return std::nullopt;
  return bytes;
}

}  // namespace folivo
