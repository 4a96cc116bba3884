/*
 * Turns the user's commands into changes of the page, the selection or the settings. A command on
 * the book starts with BeginBookCommand, which ends autoscroll, settles the display and tells
 * whether there is a book; then the pager, history or selection is changed and Refresh shows it.
 * Jumps to a position meet in GoToPosition, which records them in the history. The page, line and
 * action keys ask for autoscroll before anything else, because BeginBookCommand would end the run
 * that gives them another meaning.
 */
#include <algorithm>
#include <span>

#include "document/link_actions.h"
#include "document/selection_text.h"
#include "view/page_display.h"
#include "view/paging/landmarks.h"
#include "view/pen/pen_handler.h"
#include "view/reader_view.h"

// What the user can ask of the view.
namespace folivo {
namespace {

constexpr Point kKeyboardMenuAnchor{10, 10};
constexpr TextView kNoSelectedText = u"no text";

// Those of the book's text, as against the dialogs' and the status line's.
std::span<FontSlot> TextFonts(SettingsRecord& settings) {
  // Relies on the order of FontRole: the slots before Dialog are the text's, and a text role added
  // after it would miss the size, bold and italic commands.
  return std::span(settings.Profile().fonts).first(static_cast<size_t>(FontRole::Dialog));
}

void ToggleInTextFonts(SettingsRecord& settings, BitField flag) {
  for (FontSlot& font : TextFonts(settings)) font.metrics.Toggle(flag);
}

void StepFontSizes(SettingsRecord& settings, int step) {
  for (FontSlot& font : TextFonts(settings)) {
    const int size = font.metrics.Get(FontMetricsWord::size) + step;
    // Every size is clamped on its own. Fonts of kMaxSize and kMaxSize - 1 both end at kMaxSize
    // after a step up, and stepping down again does not bring their difference back.
    font.metrics.Set(FontMetricsWord::size, std::clamp(size, FontSlot::kMinSize, FontSlot::kMaxSize));
  }
}

void StepLineSpacing(SettingsRecord& settings, int step) {
  FontMetricsWord& metrics = settings.Profile().Font(FontRole::Main).metrics;
  const int spacing = metrics.Get(FontMetricsWord::lineSpacing) + step;
  metrics.Set(FontMetricsWord::lineSpacing,
              std::clamp(spacing, -FontSlot::kMaxLineSpacing, FontSlot::kMaxLineSpacing));
}

void ToggleShown(SettingsRecord& settings, ShownPair& pair) {
  settings.Shown(pair) = !settings.IsShown(pair);
}

Rotation RotationAfter(Rotation rotation) {
  constexpr int kFullTurn = 3600;
  return static_cast<Rotation>((static_cast<int>(rotation) + static_cast<int>(Rotation::By90)) % kFullTurn);
}

// Gives nullopt for Copy and for whatever else is not in the table; RunSelectionAction handles
// those itself.
std::optional<MenuCommand> CommandOf(SelectionAction action) {
  constexpr std::pair<SelectionAction, MenuCommand> kCommands[] = {
      {SelectionAction::SaveQuote, MenuCommand::Quote},
      {SelectionAction::AddBookmark, MenuCommand::AddBookmark},
      {SelectionAction::AddGlobalBookmark, MenuCommand::AddGlobalBookmark},
      {SelectionAction::ViewSource, MenuCommand::ViewSource},
      {SelectionAction::Translate, MenuCommand::Translate},
      {SelectionAction::Edit, MenuCommand::EditSource},
  };
  for (const auto& [candidate, command] : kCommands) {
    if (candidate == action) return command;
  }
  return std::nullopt;
}

}  // namespace

// The result must be checked before book_.parser is used. Without a book, autoscroll is stopped
// and the display settled all the same.
bool ReaderView::BeginBookCommand() {
  StopAutoscroll();
  display_->Settle();
  return book_.isOpen;
}

// Paging.

void ReaderView::CmdNextPage() { TurnPage(Step::On); }
void ReaderView::CmdPreviousPage() { TurnPage(Step::Back); }
void ReaderView::CmdNextLine() { StepLine(Step::On); }
void ReaderView::CmdPreviousLine() { StepLine(Step::Back); }

void ReaderView::TurnPage(Step step) {
  // While autoscroll runs, the step is taken off its period, so the next-page key shortens the
  // period and the previous-page key lengthens it.
  if (autoscroll_) return SetAutoscrollPeriod(settings_.autoscrollPeriod - static_cast<int>(step));
  if (!BeginBookCommand()) return;
  if (Mode() != ViewMode::Normal)
    display_->selection.StepByPageKey(step);
  else
    display_->pager.TurnPage(step);
  Refresh();
}

void ReaderView::StepLine(Step step) {
  if (autoscroll_) return StopAutoscroll();
  if (!BeginBookCommand()) return;
  Selection& selection = display_->selection;
  // The page keys move the menu's cursor, which leaves the line keys to choose: on runs the row,
  // back closes the menu.
  if (Mode() == ViewMode::QuickMenu) return step == Step::On ? RunQuickMenuRow() : LeaveMode();
  // On a page with two links, the next-line key visits link 0 and link 1, and only the third press
  // scrolls a line.
  if (Mode() != ViewMode::Normal)
    selection.StepByLineKey(step);
  else if (!selection.MoveLinkCursor(step))
    display_->pager.ScrollLine(step);
  Refresh();
}

void ReaderView::ScrollLines(int lines) {
  if (!BeginBookCommand()) return;
  // Unlike StepLine, this ignores links and the mode, and shows all the lines with one Refresh.
  for (int left = std::abs(lines); left > 0; --left)
    display_->pager.ScrollLine(lines > 0 ? Step::On : Step::Back);
  Refresh();
}

// Jumps.

void ReaderView::GoToPosition(int position) {
  if (!BeginBookCommand()) return;
  // Pushed before the pager moves, while PageStart still gives the place being left.
  display_->history.Push(PageStart(), position);
  ShowWithEffect(display_->pager.StartForJump(position));
}

void ReaderView::JumpTo(std::optional<int> position) {
  if (position) GoToPosition(*position);
}

// The history's own steps come here directly instead of through GoToPosition, so that walking back
// and forward adds no entries to it. With nullopt the page stays.
void ReaderView::ShowWithEffect(std::optional<int> pageStart) {
  if (!pageStart) return;
  display_->pager.MoveTo(*pageStart);
  display_->RequestJumpEffect();
  Refresh();
}

void ReaderView::ShowMatch(int position) {
  if (!BeginBookCommand()) return;
  // PageEnd is already on the next page: if the page runs from 100 to 200, a hit at 199 is marked
  // here and one at 200 causes a jump, which starts a line higher to keep some text above the hit.
  if (position < PageStart() || position >= PageEnd())
    return GoToPosition(display_->pager.MakePaginator().ScrollLineUp({.start = position}));
  RequestRelayout();
  Refresh();
}

void ReaderView::FollowLink(int position) {
  if (!BeginBookCommand()) return;
  LeaveMode();
  const LinkTarget link = FollowLinkAt(*book_.parser, position);
  if (link.anchor != nullptr) return GoToPosition(link.anchor->position);
  if (link.kind == LinkTarget::Kind::File) onOpenBook(link.target, link.entry);
  if (link.kind == LinkTarget::Kind::ArchiveMember) onOpenBook(Text(book_.path), link.target);
  // The hook may have put another book in place, so isOpen is asked again, and the fragment is
  // looked up in the parser that is there now.
  if (link.fragment.empty() || !book_.isOpen) return;
  if (const Anchor* anchor = book_.parser->FindAnchor(link.fragment)) GoToPosition(anchor->position);
}

void ReaderView::CmdForward() {
  if (BeginBookCommand()) ShowWithEffect(display_->history.Forward());
}
void ReaderView::CmdBack() {
  if (BeginBookCommand()) ShowWithEffect(display_->history.Back());
}
void ReaderView::CmdGoToStart() { GoToPosition(0); }
void ReaderView::CmdGoToEnd() {
  if (BeginBookCommand()) GoToPosition(book_.parser->length - 1);
}
void ReaderView::CmdNextChapter() {
  if (BeginBookCommand()) JumpTo(NextChapter(*book_.parser, display_->pager.Shown()));
}
void ReaderView::CmdPreviousChapter() {
  if (BeginBookCommand()) JumpTo(PreviousChapter(*book_.parser, display_->pager.Shown()));
}
void ReaderView::CmdNextBookmark() {
  if (BeginBookCommand()) JumpTo(NextBookmark(*book_.parser, display_->pager));
}
void ReaderView::CmdPreviousBookmark() {
  if (BeginBookCommand()) JumpTo(PreviousBookmark(*book_.parser, display_->pager));
}
void ReaderView::CmdNextMarker() {
  if (BeginBookCommand()) JumpTo(book_.parser->marks.NextMarkStart(PageEnd() - 1));
}
void ReaderView::CmdPreviousMarker() {
  if (BeginBookCommand()) JumpTo(book_.parser->marks.PreviousMarkStart(PageStart()));
}

// The selection.

ViewMode ReaderView::Mode() const { return display_->selection.Mode(); }

PositionRange ReaderView::GetSelectionRange(bool inAnyMode) const {
  const Selection& selection = display_->selection;
  // In the normal mode, selected words count only with inAnyMode. The two results end differently:
  // words from 120 to 135 give 135, the last position selected, while a page from 100 to 200 gives
  // 200, which is no longer on it.
  if (selection.HasWords() && (inAnyMode || Mode() != ViewMode::Normal))
    return {selection.Start(), selection.End()};
  return {PageStart(), PageEnd()};
}

PositionRange ReaderView::GetMarkerRange() const {
  const PositionRange range = GetSelectionRange(true);
  // Adding 1 for words alone brings both to the same form: 135 becomes 136, a page's 200 stays.
  return {range.start, range.end + (display_->selection.HasWords() ? 1 : 0)};
}

void ReaderView::CopySelectedText(bool toClipboard, bool blankDelimited) {
  if (autoscroll_ || !book_.isOpen) return;
  const PositionRange range = GetSelectionRange(true);
  // Here the last position itself is wanted, so it is the page's end that is corrected, from 200
  // to 199.
  const int last = display_->selection.HasWords() ? range.end : range.end - 1;
  book_.selectedText = kNoSelectedText;
  SelectionText(*book_.parser, range.start, last, toClipboard,
                blankDelimited ? WordEnds::BlanksOnly : WordEnds::BlanksAndPunctuation);
  LeaveMode();
}

void ReaderView::CmdSelectText() {
  if (!BeginBookCommand()) return;
  if (Mode() == ViewMode::Selection) return LeaveMode();
  if (Mode() != ViewMode::QuickMenu) display_->selection.SelectWholePage();
  Refresh();
}

void ReaderView::CmdTranslate() {
  if (!BeginBookCommand()) return;
  if (Mode() == ViewMode::WordCursor) return LeaveMode();
  if (Mode() != ViewMode::Normal) return LookUpSelection();
  display_->selection.SelectFirstWord();
  Refresh();
}

void ReaderView::CmdSetMarker() {
  if (!BeginBookCommand()) return;
  const PositionRange range = GetMarkerRange();
  book_.parser->marks.AddMark(range.start, range.end, MarkKind::Marker);
  RequestRelayout();
  Refresh();
}

void ReaderView::CmdActionKey() {
  if (autoscroll_) return autoscroll_->TogglePause();
  const bool hasBook = BeginBookCommand();
  // The link cursor goes before the mode. Without a book this does not return early, so that the
  // key can still switch full screen.
  if (const auto link = display_->selection.LinkCursor(); link && hasBook) return FollowLink(*link);
  switch (Mode()) {
    case ViewMode::Normal:
      return SetFullScreen(!IsFullScreen());
    case ViewMode::Selection:
      return RunSelectionAction();
    case ViewMode::WordCursor:
      return LookUpSelection();
    case ViewMode::QuickMenu:
      return RunQuickMenuRow();
  }
}

bool ReaderView::CmdEscape() {
  // One layer is left at a time: autoscroll, then the mode, and only then the window.
  if (autoscroll_) {
    StopAutoscroll();
  } else if (Mode() != ViewMode::Normal) {
    LeaveMode();
  } else {
    window_.Minimise();
    return false;
  }
  return true;
}

void ReaderView::RunSelectionAction() {
  if (const auto command = CommandOf(settings_.selectionAction)) return onCommand(*command);
  if (settings_.selectionAction == SelectionAction::Copy) return CopySelectedText(true, true);
  display_->selection.OpenQuickMenu(kKeyboardMenuAnchor);
  Refresh();
}

void ReaderView::RunQuickMenuRow() {
  // The command runs before LeaveMode clears the words it may need.
  if (const auto command = display_->selection.Menu().Command()) onCommand(*command);
  LeaveMode();
}

void ReaderView::LookUpSelection() {
  // Must come first: it puts the text into Book::selectedText for the lookup, without the
  // clipboard and without punctuation at the ends.
  CopySelectedText(false, false);
  onLookUpWord();
}

void ReaderView::LeaveMode() {
  // The pen may still be down, and its further moves must not select again after the mode is left.
  pen_->IgnoreRestOfStroke();
  display_->selection.Leave();
  Refresh();
}

// The look. These change only the settings; the paint that follows notices.

void ReaderView::ChangeSettings(const std::function<void()>& change) {
  StopAutoscroll();
  change();
  Refresh();
}

void ReaderView::ChangeBookSettings(const std::function<void()>& change) {
  if (BeginBookCommand()) ChangeSettings(change);
}

void ReaderView::ToggleRotation(Rotation rotation) {
  ChangeSettings([&] { settings_.rotation = settings_.rotation == rotation ? Rotation::None : rotation; });
}

void ReaderView::StepProfile(Step step) {
  ChangeSettings([&] {
    if (book_.isOpen) book_.parser->ReleasePictureBitmaps();
    // At least 1, because the remainder below divides by it.
    const int count = std::clamp(settings_.profileCount, 1, kMaxProfiles);
    // Adding count keeps the sum from going negative: with 3 profiles, back from 0 is (0 - 1 + 3)
    // % 3 = 2.
    settings_.profileWord.Set(ProfileWord::currentProfile,
                              (settings_.ProfileNumber() + static_cast<int>(step) + count) % count);
  });
}

void ReaderView::CmdRotate() {
  ChangeSettings([&] { settings_.rotation = RotationAfter(settings_.rotation); });
}
void ReaderView::CmdToggleRotate90() { ToggleRotation(Rotation::By90); }
void ReaderView::CmdToggleRotate180() { ToggleRotation(Rotation::By180); }
void ReaderView::CmdToggleRotate270() { ToggleRotation(Rotation::By270); }
void ReaderView::CmdNextProfile() { StepProfile(Step::On); }
void ReaderView::CmdPreviousProfile() { StepProfile(Step::Back); }
void ReaderView::CmdToggleClockUnderText() {
  ChangeSettings([&] { settings_.Profile().flags.Toggle(ProfileFlags::clockUnderText); });
}
void ReaderView::CmdFontBigger() {
  ChangeBookSettings([&] { StepFontSizes(settings_, 1); });
}
void ReaderView::CmdFontSmaller() {
  ChangeBookSettings([&] { StepFontSizes(settings_, -1); });
}
void ReaderView::CmdLineSpacingUp() {
  ChangeBookSettings([&] { StepLineSpacing(settings_, 1); });
}
void ReaderView::CmdLineSpacingDown() {
  ChangeBookSettings([&] { StepLineSpacing(settings_, -1); });
}
void ReaderView::CmdToggleBold() {
  ChangeBookSettings([&] { ToggleInTextFonts(settings_, FontMetricsWord::bold); });
}
void ReaderView::CmdToggleItalic() {
  ChangeBookSettings([&] { ToggleInTextFonts(settings_, FontMetricsWord::italic); });
}
void ReaderView::CmdToggleSmoothing() {
  ChangeBookSettings([&] { settings_.Profile().flags.Toggle(ProfileFlags::clearType); });
}
void ReaderView::CmdToggleTwoColumns() {
  ChangeBookSettings([&] { settings_.Profile().flags.Toggle(ProfileFlags::twoColumns); });
}
void ReaderView::CmdToggleJustify() {
  // Kept beside the profiles, not in one, so StepProfile leaves this and hyphenation as they are.
  ChangeBookSettings([&] { settings_.displayFlags.Toggle(DisplayFlags::justify); });
}
void ReaderView::CmdToggleHyphenation() {
  ChangeBookSettings([&] { settings_.displayFlags.Toggle(DisplayFlags::hyphenation); });
}
void ReaderView::CmdToggleStatusLine() {
  ChangeBookSettings([&] { ToggleShown(settings_, settings_.statusLineShown); });
}
void ReaderView::CmdToggleProgressLine() {
  ChangeBookSettings([&] { ToggleShown(settings_, settings_.progressLineShown); });
}
void ReaderView::CmdToggleRunningHeader() {
  ChangeBookSettings([&] { ToggleShown(settings_, settings_.headerShown); });
}

}  // namespace folivo
