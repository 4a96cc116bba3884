#include "ui/dialogs/main_settings_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "state/recent_list.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr TextView kSelectionActions[] = {
    UiText::CopyToClipboard, UiText::SaveQuote, UiText::AddBookmark, UiText::GlobalBookmark,
    UiText::ViewSource,      UiText::CallMenu,  UiText::Translate,   UiText::Editing,
};

constexpr int kFirstPageShift = 9, kLastPageShift = 12;
constexpr int kMostMinutesBetweenSaves = 60;
// The field takes as much as the books folder had room for on the device, with its terminator.
constexpr int kBooksFolderLength = 129;
constexpr TextView kFallbackBooksFolder = u"\\Storage Cards\\Books\\";

Items PageSizes() {
  Items sizes;
  for (int shift = kFirstPageShift; shift <= kLastPageShift; ++shift)
    sizes.push_back(Format(u"%i", 1 << shift));
  return sizes;
}

Items SaveIntervals() {
  Items intervals = Numbers(1, kMostMinutesBetweenSaves, 1, UiText::MinutesFormat);
  intervals.insert(intervals.begin(), Text(UiText::Default));
  return intervals;
}

// Blanks and control characters go from both ends, and a folder ends with a backslash.
Text BooksFolderOf(TextView typed) {
  const auto isBlank = [](char16_t c) { return c <= u' '; };
  while (!typed.empty() && isBlank(typed.back())) typed.remove_suffix(1);
  while (!typed.empty() && isBlank(typed.front())) typed.remove_prefix(1);
  if (typed.empty()) return Text(kFallbackBooksFolder);
  return typed.ends_with(u'\\') ? Text(typed) : Text(typed) + u'\\';
}

class MainSettingsDialog final : public Dialog {
 public:
  explicit MainSettingsDialog(Shell& shell) : Dialog(shell, UiText::MainSettings) {}

 private:
  void Layout() override {
    Row(CheckBox(UiText::StartInFullScreen, Bind(settings.startFullScreen)));
    Gap();
    Row(Label(UiText::ProfileCountLabel), NumberChoice(2, kMaxProfiles, Bind(settings.profileCount)));
    Gap();
    Row(Label(UiText::PageLabel), Choice(PageSizes(), Bind(settings.pageShift).From(kFirstPageShift)));
    BlockGap();
    Row(CheckBox(UiText::KeepBacklight, Bind(settings.powerFlags, PowerFlags::keepBacklight)));
    Row(Indent(), CheckBox(UiText::IdleTimeout, Bind(settings.powerFlags, PowerFlags::desktopWhenIdle)));
    Row(CheckBox(UiText::QuotesInSeparateFiles, Bind(settings.quoteFlags, QuoteFlags::filePerBook)));
    Row(Label(UiText::SaveAllInLabel));
    Row(CodePageChoice(Bind(settings.outputCodePage)));
    BlockGap();
    Row(Label(UiText::SelectionActionLabel));
    Row(Choice(kSelectionActions, Bind(settings.selectionAction)));
    Gap();
    if (shell.IsPocketPc())
      Row(CheckBox(UiText::OneTapInLists, Bind(settings.listFlags, ListFlags::oneTapOpens)));
    Row(CheckBox(UiText::HorizontalScrollingInLists,
                 Bind(settings.listFlags, ListFlags::horizontalScrolling)));
    Row(CheckBox(UiText::BookmarkSetsMarker, Bind(settings.listFlags, ListFlags::bookmarkSetsMarker)));
    Row(CheckBox(UiText::ZoomPictures, Bind(settings.displayFlags, DisplayFlags::zoomPictures)));
    Row(CheckBox(UiText::ProfileColoursInDialogs,
                 Bind(settings.displayFlags, DisplayFlags::profileColoursInDialogs)));
    Gap();
    Row(Label(UiText::SavePositionLabel));
    Row(Indent(), Label(UiText::AtMostEvery), Choice(SaveIntervals(), Bind(settings.positionSaveMinutes)));
    Gap();
    Row(Label(UiText::LibraryFolder));
    Row(LineEdit({.maxLength = kBooksFolderLength},
                 {[this] { return Text(booksFolder_.View()); },
                  [this](TextView typed) { booksFolder_.Assign(BooksFolderOf(typed)); }}));
  }

  void OnOk() override {
    // The word holds a force flag and reserved bits besides the two boxes; they are written afresh.
    settings.powerFlags = {};
    // Without the one-tap box nothing may keep that option on.
    if (!shell.IsPocketPc()) settings.listFlags = {};
    Accept();
  }

  StoredPath& booksFolder_ = shell.recentList.folders.booksFolder;
};

}  // namespace

void CmdMainSettings(Shell& shell) {
  MainSettingsDialog dialog(shell);
  if (!dialog.Run()) return;
  // Fewer profiles may leave out the current one. The first takes its place at once, as it would at the
  // next start, and pictures are decoded again for its transparency.
  SettingsRecord& settings = shell.settings;
  if (settings.ProfileNumber() >= settings.profileCount) {
    settings.profileWord.Set(ProfileWord::currentProfile, 0);
    if (shell.IsBookOpen()) shell.currentBook.parser->ReleasePictureBitmaps();
  }
  shell.readerView.Refresh();
}

}  // namespace folivo
