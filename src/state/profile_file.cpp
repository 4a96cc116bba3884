#include "state/profile_file.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "platform/file.h"
#include "platform/path.h"
#include "state/settings_validation.h"

namespace folivo {
namespace {

constexpr std::string_view kMagic = "FovPrf02";
constexpr uint32_t kStylesVersion = 1812;  // also fills the spare words after the styles
constexpr int kSpareStyleWords = 9;
constexpr size_t kMaxPictureSize = 64 << 20;
constexpr size_t kMaxFileSize = kMaxPictureSize + (1 << 20);

void PutBlock(ByteWriter& file, ByteView block) { file.U32Le(block.size()).Put(block); }
ByteView TakeBlock(ByteReader& file) { return file.Take(file.U32Le()); }

// A block may be shorter or longer than the record; what it does not reach stays as it is.
template <StoredRecord T>
void Overlay(T& record, ByteView block) {
  Bytes bytes = ToBytes(RecordBytes(record));
  std::copy_n(block.begin(), std::min(block.size(), bytes.size()), bytes.begin());
  record = ByteReader(bytes).Record<T>();
}

// The name may come from a stranger's file, and the program folder is where plug-ins are looked for.
std::optional<Text> PicturePath(const SettingsRecord& settings, ProfileFolders folders) {
  const TextView name = settings.Profile().backgroundName.View();
  if (!IsPlainFileName(name) || !EndsWithNoCase(u".bmp", name)) return std::nullopt;
  return Text(folders.program) + Text(name);
}

// Gives the bytes of the picture, or nothing for a file that is not sound.
std::optional<ByteView> ReadParts(ByteReader file, ProfileParts parts, SettingsRecord& settings) {
  if (!file.Matches(kMagic)) return std::nullopt;
  const bool knownStyles = file.U32Le() == kStylesVersion;
  const auto styles = file.Record<decltype(settings.textStyles)>();
  file.Skip(kSpareStyleWords * sizeof(uint32_t));
  const ByteView colours = TakeBlock(file);
  const ByteView profile = TakeBlock(file);
  const ByteView picture = TakeBlock(file);
  if (!file.Ok()) return std::nullopt;

  if (parts.textStyles && knownStyles) settings.textStyles = styles;
  if (parts.colours) Overlay(settings.Colours(), colours);
  if (parts.profile) {
    Overlay(settings.Profile(), profile);
    ValidateProfile(settings.Profile());
  }
  return picture;
}

// A program folder that takes no new file is normal, and no failure.
bool InstallPicture(TextView path, ByteView picture) {
  FileReplacement file(path);
  if (!file.Ok()) return true;
  file.Write(picture);
  return file.Commit();
}

}  // namespace

bool WriteProfileFile(const SettingsRecord& settings, ProfileFolders folders, TextView name,
                      bool withPicture) {
  if (!IsPlainFileName(name)) return false;
  Bytes picture;
  if (const auto path = PicturePath(settings, folders); withPicture && path) {
    picture = ReadWholeFile(*path, kMaxPictureSize).value_or(Bytes());
  }

  ByteWriter file;
  file.Chars(kMagic).U32Le(kStylesVersion).Record(settings.textStyles);
  for (int i = 0; i < kSpareStyleWords; ++i) file.U32Le(kStylesVersion);
  PutBlock(file, RecordBytes(settings.Colours()));
  PutBlock(file, RecordBytes(settings.Profile()));
  PutBlock(file, picture);
  return WriteWholeFile(Text(folders.data) + Text(name) + Text(kProfileExtension), file.View());
}

bool LoadProfileFile(SettingsRecord& settings, ProfileFolders folders, TextView fileName, ProfileParts parts,
                     const std::function<bool(ByteView)>& isBitmap) {
  const auto bytes = ReadWholeFile(Text(folders.data) + Text(fileName), kMaxFileSize);
  if (!bytes) return false;
  SettingsRecord loaded = settings;
  const auto picture = ReadParts(ByteReader(*bytes), parts, loaded);
  if (!picture) return false;

  const auto path = PicturePath(loaded, folders);
  const bool install = parts.picture && !picture->empty() && path && IsMissing(*path);
  if (install && !isBitmap(*picture)) return false;

  settings = loaded;
  if (!install || InstallPicture(*path, *picture)) return true;
  settings.Profile().backgroundName = {};
  return false;
}

}  // namespace folivo
