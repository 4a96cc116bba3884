/*
 * Builds the rows of the browser from a disk folder or from the flat member list of an archive.
 * Both sources are first turned into plain entries, then Arrange filters and sorts them and puts
 * ".." in front. That first row is relied on by FileBrowser, which takes row 0 as the way up.
 */
#include "ui/file_lists/listing.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "platform/path.h"

namespace folivo {
namespace {

int64_t SortValue(const BrowserEntry& entry, SortMode mode) {
  switch (mode) {
    case SortMode::Default:
      return static_cast<int64_t>(entry.type);
    case SortMode::Size:
      return entry.size;
    case SortMode::Date:
      return entry.lastWrite;
    default:
      return 0;
  }
}

Listing Arrange(const std::vector<BrowserEntry>& entries, BrowserFlags flags) {
  // Keys are made once for each entry, not for each comparison.
  struct Keyed {
    bool isFile;
    int64_t value;
    Text lowerName;
    // Points into the caller's vector, which must not change until the rows are copied out.
    const BrowserEntry* entry;

    // False sorts before true, so folders lead in every mode. Equal values fall back to the name
    // without case, then to the exact name, which keeps the order of "a.txt" and "A.txt" fixed.
    [[nodiscard]] auto Key() const { return std::tie(isFile, value, lowerName, entry->name); }
  };
  const auto mode = flags.Get<SortMode>(BrowserFlags::sortMode);
  std::vector<Keyed> shown;
  for (const BrowserEntry& entry : entries) {
    if (entry.type == FileType::Other && !flags.Get(BrowserFlags::showAllFiles)) continue;
    shown.push_back({!entry.IsFolder(), SortValue(entry, mode), ToLower(entry.name), &entry});
  }
  std::ranges::sort(shown, {}, &Keyed::Key);

  Listing listing{{u".."}};
  for (const Keyed& keyed : shown) listing.push_back(*keyed.entry);
  return listing;
}

}  // namespace

Listing ListDiskFolder(TextView folder, BrowserFlags flags) {
  std::vector<BrowserEntry> entries;
  for (const auto& [name, info] : ListFolder(folder).value_or(std::vector<FolderEntry>())) {
    if (info.isFolder) {
      entries.push_back({name, FileType::Folder, 0, info.modifiedNanoseconds});
    } else if (info.size > 0 && info.size <= UINT32_MAX) {
      entries.push_back({name, FileTypeFromExtension(name, false), static_cast<uint32_t>(info.size),
                         info.modifiedNanoseconds});
    }
  }
  return Arrange(entries, flags);
}

Listing ListArchiveFolder(std::span<const ArchiveEntry> members, TextView folder, BrowserFlags flags) {
  std::vector<BrowserEntry> entries;
  std::unordered_set<TextView> seen;
  for (const ArchiveEntry& member : members) {
    // The length test also drops a member that is the folder itself, which would leave an empty
    // name.
    if (member.name.size() <= folder.size() || !member.name.starts_with(folder)) continue;
    const TextView below = TextView(member.name).substr(folder.size());
    // In "\a\", the member "\a\b\c.txt" leaves "b\c.txt" and the name "b", which is shorter and so
    // a folder. "\a\d.txt" leaves "d.txt" twice over, a file.
    const TextView name = below.substr(0, below.find(kPathSeparator));
    // A subfolder turns up once for each member below it; the first one makes the row. The set
    // holds views into the members' names, which outlive it.
    if (!seen.insert(name).second) continue;
    if (name.size() < below.size()) {
      entries.push_back({Text(name)});
    } else {
      entries.push_back({Text(name), FileTypeFromExtension(name, true), static_cast<uint32_t>(member.size)});
    }
  }
  return Arrange(entries, flags);
}

}  // namespace folivo
