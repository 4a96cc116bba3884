/*
 * Runs what the reader can do, found by menu command or by action code, through one constant
 * table. RunMenuCommand and RunAction both end in Run, which searches the column it is given and
 * calls the row's function with the shell. A row that has both codes therefore does the same thing
 * from the menu as from a key or a tap. Small adapters turn view methods, exporters and shortcut
 * numbers into the one function type that the table holds. The table keeps no state; whatever an
 * operation changes is reached through the Shell.
 */
#include "app/command_table.h"

#include <algorithm>
#include <optional>

#include "app/small_commands.h"
#include "document/book.h"
#include "document/writing/exports.h"
#include "shell/platform_services.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/autoscroll_dialog.h"
#include "ui/dialogs/bookmark_text_dialog.h"
#include "ui/dialogs/bookmarks_dialog.h"
#include "ui/dialogs/buttons_dialog.h"
#include "ui/dialogs/colours_dialog.h"
#include "ui/dialogs/contents_dialog.h"
#include "ui/dialogs/dictionary_dialog.h"
#include "ui/dialogs/file_format_dialog.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "ui/dialogs/go_to_dialog.h"
#include "ui/dialogs/header_dialog.h"
#include "ui/dialogs/main_settings_dialog.h"
#include "ui/dialogs/margins_dialog.h"
#include "ui/dialogs/menu_bar_dialog.h"
#include "ui/dialogs/open_file_dialog.h"
#include "ui/dialogs/profile_extras_dialog.h"
#include "ui/dialogs/profile_file_dialogs.h"
#include "ui/dialogs/progress_line_dialog.h"
#include "ui/dialogs/quote_file_dialog.h"
#include "ui/dialogs/recent_files_dialog.h"
#include "ui/dialogs/save_txt_dialog.h"
#include "ui/dialogs/screen_dialog.h"
#include "ui/dialogs/source_view_dialog.h"
#include "ui/dialogs/status_line_dialog.h"
#include "ui/dialogs/tap_zones_dialog.h"
#include "ui/dialogs/text_edit_dialog.h"
#include "ui/dialogs/text_styles_dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

using Command = MenuCommand;
using Action = ActionCode;

// Something that the reader does, under the menu command and the action that ask for it.
struct Operation {
  // Empty when no menu command asks for the operation, as for QuickQuote and NextMarker.
  std::optional<Command> command;
  // Empty when no action code stands for the operation, as for About and SaveHtml.
  std::optional<Action> action;
  // A plain function pointer, so a row takes a function, a template instance or a lambda without
  // captures. Run calls it without a null test, so no row may leave it out.
  void (*run)(Shell&);
};

// Makes a plain function of a ReaderView method that takes and returns nothing. The method is a
// template argument, so each one gets its own instance of the type that Operation::run needs:
// OnView<&ReaderView::CmdNextPage> calls CmdNextPage on the shell's view.
template <void (ReaderView::*Method)()>
void OnView(Shell& shell) {
  (shell.readerView.*Method)();
}

// Link counts from 0 while the actions count from 1: CustomLink1 runs shortcut FirstCustomLink + 0
// and CustomLink7 runs FirstCustomLink + 6. The seven shortcut numbers must therefore follow one
// another without a gap.
template <int Link>
void OnCustomLink(Shell& shell) {
  RunEventShortcut(shell, static_cast<int>(EventShortcut::FirstCustomLink) + Link);
}

// Adapts an exporter, which takes a parser and is handed nothing of the shell.
template <void (*Function)(BookParser&)>
void OnDocument(Shell& shell) {
  // Comes before the test, so the command ends autoscroll with or without an open book.
  shell.readerView.StopAutoscroll();
  // The parser is used only while a book is open; without one the command does nothing more.
  if (shell.IsBookOpen()) Function(*shell.currentBook.parser);
}

// Ties each function to the codes that ask for it. Run takes the first row that matches, so a code
// entered again further down would never reach its second row. Apart from that the order has no
// meaning, and the groups are there for reading. To add an operation, add a row and put {} in the
// column that has no code for it.
constexpr Operation kOperations[] = {
    // Books and files.
    {Command::Open, Action::OpenFile, CmdOpenFile},
    {Command::RecentFiles, Action::RecentFiles, CmdRecentFiles},
    {Command::DeleteBook, Action::DeleteFile, CmdDeleteBook},
    {Command::FileFormat, {}, CmdFileFormat},
    {Command::FileProperties, Action::FileInfo, CmdFileProperties},
    {Command::About, {}, CmdAbout},
    {Command::SaveTxt, {}, CmdSaveTxt},
    {Command::SavePdb, {}, OnDocument<ExportPalmDoc>},
    {Command::SaveHtml, {}, OnDocument<ExportHtml>},
    {Command::Quit, Action::Quit, Quit},

    // Moving through the book.
    {Command::NextPage, Action::NextPage, OnView<&ReaderView::CmdNextPage>},
    {Command::PreviousPage, Action::PreviousPage, OnView<&ReaderView::CmdPreviousPage>},
    {Command::NextLine, Action::NextLine, OnView<&ReaderView::CmdNextLine>},
    {Command::PreviousLine, Action::PreviousLine, OnView<&ReaderView::CmdPreviousLine>},
    {Command::NextChapter, Action::NextChapter, OnView<&ReaderView::CmdNextChapter>},
    {Command::PreviousChapter, Action::PreviousChapter, OnView<&ReaderView::CmdPreviousChapter>},
    {Command::Forward, Action::Forward, OnView<&ReaderView::CmdForward>},
    {Command::Back, Action::Back, OnView<&ReaderView::CmdBack>},
    {Command::GoToBegin, Action::GoToBegin, OnView<&ReaderView::CmdGoToStart>},
    {Command::GoToEnd, Action::GoToEnd, [](Shell& shell) { shell.GoToEnd(); }},
    {Command::GoToPage, Action::GoToPage, CmdGoToPage},
    {Command::GoToPercent, Action::GoToPercent, CmdGoToPercent},
    {Command::Contents, Action::Contents, CmdContents},
    {Command::Find, Action::Find, CmdFind},
    {Command::FindNext, Action::FindNext, CmdFindNext},
    {Command::Autoscroll, Action::Autoscroll, ToggleAutoscroll},

    // Bookmarks and markers.
    {Command::AddBookmark, Action::AddBookmark, CmdAddBookmark},
    {Command::OpenBookmarks, Action::OpenBookmarks, CmdBookmarks},
    {Command::AddGlobalBookmark, Action::AddGlobalBookmark, CmdAddGlobalBookmark},
    {Command::OpenGlobalBookmarks, Action::OpenGlobalBookmarks, CmdGlobalBookmarks},
    {Command::NextBookmark, Action::NextBookmark, OnView<&ReaderView::CmdNextBookmark>},
    {Command::PreviousBookmark, Action::PreviousBookmark, OnView<&ReaderView::CmdPreviousBookmark>},
    {Command::Marker, Action::SetMarker, OnView<&ReaderView::CmdSetMarker>},
    {{}, Action::NextMarker, OnView<&ReaderView::CmdNextMarker>},
    {{}, Action::PreviousMarker, OnView<&ReaderView::CmdPreviousMarker>},

    // The text.
    {Command::SelectText, Action::SelectText, OnView<&ReaderView::CmdSelectText>},
    {Command::Translate, Action::Translate, OnView<&ReaderView::CmdTranslate>},
    {Command::Quote, Action::Quote, [](Shell& shell) { SaveQuote(shell, true); }},
    {{}, Action::QuickQuote, [](Shell& shell) { SaveQuote(shell, false); }},
    {Command::ViewSource, {}, CmdSourceView},
    {Command::EditSource, Action::EditText, CmdEditSource},
    {Command::CopyBuffer, {}, [](Shell& shell) { CopySelection(shell, false); }},
    {{}, Action::CopyToClipboard, [](Shell& shell) { CopySelection(shell, true); }},

    // The font.
    {Command::FontBigger, Action::FontLarger, OnView<&ReaderView::CmdFontBigger>},
    {Command::FontSmaller, Action::FontSmaller, OnView<&ReaderView::CmdFontSmaller>},
    {Command::LineSpacingUp, Action::LineSpacingUp, OnView<&ReaderView::CmdLineSpacingUp>},
    {Command::LineSpacingDown, Action::LineSpacingDown, OnView<&ReaderView::CmdLineSpacingDown>},
    {Command::Bold, Action::Bold, OnView<&ReaderView::CmdToggleBold>},
    {Command::Italic, Action::Italic, OnView<&ReaderView::CmdToggleItalic>},
    {Command::Smoothing, Action::Smoothing, OnView<&ReaderView::CmdToggleSmoothing>},
    {{}, Action::NextFont, [](Shell& shell) { CycleFontFace(shell, true); }},
    {{}, Action::PreviousFont, [](Shell& shell) { CycleFontFace(shell, false); }},

    // The screen.
    {Command::FullScreen, Action::FullScreen, OnView<&ReaderView::CmdActionKey>},
    {Command::Rotate, Action::Rotate, OnView<&ReaderView::CmdRotate>},
    {{}, Action::Rotate90, OnView<&ReaderView::CmdToggleRotate90>},
    {{}, Action::Rotate180, OnView<&ReaderView::CmdToggleRotate180>},
    {{}, Action::Rotate270, OnView<&ReaderView::CmdToggleRotate270>},
    {Command::Hyphenation, Action::Hyphenation, OnView<&ReaderView::CmdToggleHyphenation>},
    {Command::Justify, Action::Justify, OnView<&ReaderView::CmdToggleJustify>},
    {Command::StatusLine, Action::StatusLine, OnView<&ReaderView::CmdToggleStatusLine>},
    {Command::ProgressLine, {}, OnView<&ReaderView::CmdToggleProgressLine>},
    {Command::RunningHeader, {}, OnView<&ReaderView::CmdToggleRunningHeader>},
    {Command::TwoColumns, {}, OnView<&ReaderView::CmdToggleTwoColumns>},
    {{}, Action::ClockUnderText, OnView<&ReaderView::CmdToggleClockUnderText>},

    // Profiles.
    {Command::NextProfile, Action::NextProfile, NextProfile},
    {{}, Action::PreviousProfile, PreviousProfile},

    // The user's own shortcuts.
    {{}, Action::CustomLink1, OnCustomLink<0>},
    {{}, Action::CustomLink2, OnCustomLink<1>},
    {{}, Action::CustomLink3, OnCustomLink<2>},
    {{}, Action::CustomLink4, OnCustomLink<3>},
    {{}, Action::CustomLink5, OnCustomLink<4>},
    {{}, Action::CustomLink6, OnCustomLink<5>},
    {{}, Action::CustomLink7, OnCustomLink<6>},

    // Settings.
    {Command::MainSettings, {}, CmdMainSettings},
    {Command::ProfileColours, {}, CmdColours},
    {Command::ProfileFont, {}, CmdFont},
    {Command::ProfileExtras, {}, CmdProfileExtras},
    {Command::SaveProfile, {}, CmdSaveProfile},
    {Command::LoadProfile, {}, CmdLoadProfile},
    {Command::ScreenSettings, {}, CmdScreen},
    {Command::ButtonSettings, {}, CmdButtons},
    {Command::TapSettings, {}, CmdTapZones},
    {Command::StatusLineSettings, {}, CmdStatusLine},
    {Command::ProgressLineSettings, {}, CmdProgressLine},
    {Command::HeaderSettings, {}, CmdHeader},
    {Command::TextStyles, {}, CmdTextStyles},
    {Command::ProfileMargins, {}, CmdMargins},
    {Command::AutoscrollSettings, {}, CmdAutoscroll},
    {Command::DictionarySettings, {}, CmdDictionary},
    {Command::MenuBarSettings, {}, CmdMenuBar},
};

// The column chooses what is compared: &Operation::command for the menu, &Operation::action for
// keys and taps. Code is deduced from the column and from the code, and both must agree, so a menu
// command cannot be looked up among the actions.
template <typename Code>
void Run(Shell& shell, std::optional<Code> Operation::*column, Code code) {
  // The code is wrapped in an optional because the column holds optionals. A filled one never
  // equals an empty one, so a search for ActionCode::NextMarker passes over the rows whose action
  // is {} and stops at its own.
  const auto* operation = std::ranges::find(kOperations, std::optional(code), column);
  // A code that no row holds ends here in silence; ActionCode::Default, for one, runs nothing.
  if (operation != std::end(kOperations)) operation->run(shell);
}

}  // namespace

void RunMenuCommand(Shell& shell, MenuCommand command) {
  // A menu command counts as input. The tick is set before the operation runs, so the operation
  // already finds the new value.
  shell.lastInputTick = shell.clock.Now();
  Run(shell, &Operation::command, command);
}

// Unlike RunMenuCommand it leaves lastInputTick alone; Keyboard::Deliver sets that before it
// dispatches a key. Nothing is returned, so a caller cannot tell whether the action had a row.
void RunAction(Shell& shell, ActionCode action) { Run(shell, &Operation::action, action); }

}  // namespace folivo
