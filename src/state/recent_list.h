#pragma once

#include <array>
#include <optional>

#include "base/bit_field.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "state/settings_record.h"
#include "state/stored_fields.h"

namespace folivo {

struct RecentDate : BitWord {
  static constexpr BitField year{0, 7}, month{7, 4}, day{11, 8}, hour{19, 5}, minute{24, 6};
  static constexpr BitField unknown{31};

  // The year has two digits. All is zero when the date is unknown.
  [[nodiscard]] DateTime Unpack() const;
};

[[nodiscard]] RecentDate PackRecentDate(const DateTime& time);

struct RecentEntry {
  StoredPath path;       // empty in an unused entry
  StoredPath innerName;  // an archive member or a page of a CHM book
  std::array<uint8_t, 508> reserved{};
  int32_t codePage = kAutoCodePage;
  FormatCode format = kDetectFormat;
  int32_t textLength = 0;
  int32_t position = 0;
  RecentDate date;
  uint32_t reservedWord = 0;

  [[nodiscard]] bool IsEmpty() const { return path.View().empty() && innerName.View().empty(); }
  [[nodiscard]] double PercentRead() const { return textLength > 0 ? 100.0 * position / textLength : 0.0; }

  bool operator==(const RecentEntry&) const = default;
};
static_assert(sizeof(RecentEntry) == 1572, "the list file holds this record as it is");

// The most recent first: entry 0 is the open book, or the last one.
using RecentEntries = std::array<RecentEntry, 32>;

struct RecentFolders {
  StoredPath booksFolder;
  StoredPath tempFolder;
  StoredPath dataFolder;
  std::array<uint8_t, 3132> reserved{};

  bool operator==(const RecentFolders&) const = default;
};
static_assert(sizeof(RecentFolders) == 4692, "the folder file holds this record as it is");

// A book and the place in it.
struct ReadingState {
  Text path;
  Text innerName;
  int codePage = kAutoCodePage;
  FormatCode format = kDetectFormat;
  int position = 0;
  int textLength = 0;
  bool keepInner = false;  // all pages of a CHM book share one entry
};

// The books that were read last, with their positions, and the two files that keep them. Failures
// are silent: the entries stay as constructed, or the next save tries again.
class RecentList {
 public:
  struct Progress {
    double percent;
    DateTime date;  // with a two-digit year
  };

  // The list begins with the help book. The settings and the clock must outlive it.
  RecentList(const SettingsRecord& settings, const Clock& clock, TextView dataFolder, TextView exeBaseName,
             TextView programFolder);

  void Load();

  // Writes what has changed; the entries only as often as the settings allow, unless forced. The first
  // write of the entries is never held back, however short a time the clock has counted.
  void Save(bool force);

  // Makes the book entry 0.
  void Add(const ReadingState& state);
  void Remove(size_t index);

  // The entry's index. Without an inner name any entry of the file matches, except a CHM page.
  [[nodiscard]] std::optional<size_t> Find(TextView path, TextView innerName = {}) const;
  [[nodiscard]] std::optional<Progress> GetProgress(TextView path) const;

  RecentEntries entries;
  RecentFolders folders;

 private:
  void FillEmptyFolders();
  void ExpandPath(RecentEntry& entry) const;
  void FoldPath(RecentEntry& entry) const;
  [[nodiscard]] bool IsSaveDue() const;
  void SaveEntries();

  const SettingsRecord& settings_;
  const Clock& clock_;
  Text dataFolder_;
  Text programFolder_;
  Text listPath_;
  Text folderPath_;
  std::optional<RecentEntries> savedEntries_;
  std::optional<RecentFolders> savedFolders_;
  // False for a file that was there but could not be read.
  bool entriesReplaceable_ = true;
  bool foldersReplaceable_ = true;
  std::optional<Tick> lastSaveTick_;  // of the last write of the entries, if there was one
};

}  // namespace folivo
