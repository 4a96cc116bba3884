/*
 * Describes the two soft key menus as fixed trees of entries and turns them into platform menus on
 * request. Each entry carries a rule for when it is enabled, and Build checks that rule against
 * the state of the moment: whether a book is open, which commands are offered and which are
 * ticked. The Enable, Disable and Check methods change that state and touch no menu, so a menu
 * built earlier does not follow them and has to be asked for again.
 */
#include "ui/main_menu.h"

#include "document/writing/source_edit.h"
#include "resources/ui_text.h"

namespace folivo {
namespace {

using Command = MenuCommand;

// When an item is enabled. One that is for the Pocket PC is not there at all on a Smartphone.
enum class When { Always, BookOpen, Offered, PocketPc };

// Links what the view reports to the command it enables. The commands here are marked Offered in
// the trees; ViewSource and EditSource are Offered too, but EnableDocumentCommands decides about
// them.
constexpr std::pair<BookFeature, Command> kFeatureCommands[] = {
    {BookFeature::Bookmarks, Command::OpenBookmarks},
    {BookFeature::Contents, Command::Contents},
    {BookFeature::NextTitle, Command::NextChapter},
    {BookFeature::PreviousTitle, Command::PreviousChapter},
    {BookFeature::GlobalBookmarks, Command::OpenGlobalBookmarks},
    {BookFeature::NextBookmark, Command::NextBookmark},
    {BookFeature::PreviousBookmark, Command::PreviousBookmark},
};

// Ticks belong to commands, not captions. The status line's switch in the right menu is ticked
// through StatusLine, while the settings item with a similar caption in the left menu has
// StatusLineSettings and stays without a tick.
constexpr std::pair<ViewToggle, Command> kToggleCommands[] = {
    {ViewToggle::FullScreen, Command::FullScreen},
    {ViewToggle::Bold, Command::Bold},
    {ViewToggle::Italic, Command::Italic},
    {ViewToggle::ClearType, Command::Smoothing},
    {ViewToggle::Hyphenation, Command::Hyphenation},
    {ViewToggle::Justify, Command::Justify},
    {ViewToggle::StatusLine, Command::StatusLine},
    {ViewToggle::ProgressLine, Command::ProgressLine},
    {ViewToggle::RunningHeader, Command::RunningHeader},
    {ViewToggle::TwoColumns, Command::TwoColumns},
};

// Adding a command twice or removing an absent one changes nothing, so the same state may be
// reported repeatedly.
void Include(std::set<Command>& commands, Command command, bool included) {
  if (included) {
    commands.insert(command);
  } else {
    commands.erase(command);
  }
}

}  // namespace

// An empty one is a separator.
struct MainMenu::Entry {
  // Makes the bare {} in the trees a separator: no caption, no children, and a rule of Always.
  Entry() = default;
  Entry(TextView caption, Command command, When when) : caption(caption), command(command), when(when) {}
  // A parent of a submenu has no command of its own, so the value-initialized one stays. The order
  // of the arguments tells this constructor from the one for a plain item.
  Entry(TextView caption, When when, std::vector<Entry> children)
      : caption(caption), when(when), children(std::move(children)) {}

  // A view, so the text behind it must live until Build has copied it.
  TextView caption;
  Command command{};
  When when = When::Always;
  std::vector<Entry> children;
};

// The tree is the same at each call and holds no state. An item marked Offered stays disabled
// until its command is put into offered_, so a new one also needs a row in kFeatureCommands or a
// line in EnableDocumentCommands.
std::vector<MainMenu::Entry> MainMenu::LeftEntries() {
  using enum When;
  // A rule applies to its own row, since Build does not pass it down to the children. Saving and
  // loading a profile are marked Always, for instance, but the Profile row above them needs an
  // open book.
  return {
      {UiText::OpenFile, Command::Open, Always},
      {},
      {UiText::File,
       Always,
       {
           {UiText::RecentFiles, Command::RecentFiles, Always},
           {},
           {UiText::SaveAsTxt, Command::SaveTxt, BookOpen},
           {UiText::SaveAsPdb, Command::SavePdb, BookOpen},
           {UiText::SaveAsHtml, Command::SaveHtml, BookOpen},
           {},
           {UiText::DeleteFile, Command::DeleteBook, BookOpen},
           {},
           {UiText::FileFormat, Command::FileFormat, BookOpen},
       }},
      {UiText::Text,
       BookOpen,
       {
           {UiText::SelectText, Command::SelectText, BookOpen},
           {UiText::Translate, Command::Translate, BookOpen},
           {UiText::CopyToClipboard, Command::CopyBuffer, BookOpen},
           {UiText::Source, Command::ViewSource, Offered},
           {UiText::Editing, Command::EditSource, Offered},
           {UiText::Quote, Command::Quote, BookOpen},
           {UiText::Marker, Command::Marker, BookOpen},
       }},
      {UiText::Bookmarks,
       Always,
       {
           {UiText::AddBookmark, Command::AddBookmark, BookOpen},
           {UiText::OpenBookmarks, Command::OpenBookmarks, Offered},
           {},
           {UiText::AddGlobalBookmark, Command::AddGlobalBookmark, BookOpen},
           {UiText::ViewGlobalBookmarks, Command::OpenGlobalBookmarks, Offered},
       }},
      {UiText::GoTo,
       BookOpen,
       {
           {UiText::GoToPercent, Command::GoToPercent, BookOpen},
           {UiText::GoToPage, Command::GoToPage, BookOpen},
           {UiText::Contents, Command::Contents, Offered},
           {},
           {UiText::Find, Command::Find, BookOpen},
           {UiText::FindFollowing, Command::FindNext, BookOpen},
           {},
           {UiText::FileBegin, Command::GoToBegin, BookOpen},
           {UiText::FileEnd, Command::GoToEnd, BookOpen},
       }},
      {},
      {UiText::Settings,
       Always,
       {
           {UiText::Main, Command::MainSettings, Always},
           {UiText::Screen, Command::ScreenSettings, BookOpen},
           {UiText::Buttons, Command::ButtonSettings, Always},
           {UiText::Taps, Command::TapSettings, PocketPc},
           {UiText::StatusLine, Command::StatusLineSettings, BookOpen},
           {UiText::ProgressLine, Command::ProgressLineSettings, BookOpen},
           {UiText::RunningHeader, Command::HeaderSettings, BookOpen},
           {UiText::TextStyles, Command::TextStyles, Always},
           {UiText::Autoscroll, Command::AutoscrollSettings, Always},
           {UiText::Dictionaries, Command::DictionarySettings, Always},
           {UiText::GraphicMenu, Command::MenuBarSettings, PocketPc},
       }},
      {UiText::Profile,
       BookOpen,
       {
           {UiText::Colours, Command::ProfileColours, BookOpen},
           {UiText::Font, Command::ProfileFont, BookOpen},
           {UiText::MarginsAndBackground, Command::ProfileMargins, BookOpen},
           {UiText::Extras, Command::ProfileExtras, BookOpen},
           {},
           {UiText::SaveAs, Command::SaveProfile, Always},
           {UiText::Load, Command::LoadProfile, Always},
       }},
      {},
      {UiText::Information,
       Always,
       {
           {UiText::AboutProgram, Command::About, Always},
           {UiText::AboutFile, Command::FileProperties, BookOpen},
       }},
      {UiText::Quit, Command::Quit, Always},
  };
}

// Serves both as the right key's menu and as the first submenu of the context menu. The commands
// of kToggleCommands are found in this tree, so ticks show up here.
std::vector<MainMenu::Entry> MainMenu::RightEntries() {
  using enum When;
  return {
      {UiText::FullScreen, Command::FullScreen, Always},
      {UiText::NextProfile, Command::NextProfile, BookOpen},
      {UiText::RotateScreen, Command::Rotate, Always},
      {UiText::Autoscroll, Command::Autoscroll, BookOpen},
      {},
      {UiText::Font,
       BookOpen,
       {
           {UiText::IncreaseSize, Command::FontBigger, BookOpen},
           {UiText::DecreaseSize, Command::FontSmaller, BookOpen},
           {},
           {UiText::IncreaseSpacing, Command::LineSpacingUp, BookOpen},
           {UiText::DecreaseSpacing, Command::LineSpacingDown, BookOpen},
           {},
           {UiText::Bold, Command::Bold, BookOpen},
           {UiText::Italic, Command::Italic, BookOpen},
           {UiText::Smoothing, Command::Smoothing, BookOpen},
       }},
      {UiText::Screen,
       BookOpen,
       {
           {UiText::Hyphenation, Command::Hyphenation, Always},
           {UiText::Alignment, Command::Justify, Always},
           {UiText::Status, Command::StatusLine, Always},
           {UiText::ProgressLine, Command::ProgressLine, Always},
           {UiText::RunningHeader, Command::RunningHeader, Always},
           {UiText::TwoColumns, Command::TwoColumns, Always},
       }},
      {UiText::Control,
       BookOpen,
       {
           {UiText::NextLine, Command::NextLine, Always},
           {UiText::PreviousLine, Command::PreviousLine, Always},
           {},
           {UiText::NextTitle, Command::NextChapter, Offered},
           {UiText::PreviousTitle, Command::PreviousChapter, Offered},
           {},
           {UiText::NextBookmark, Command::NextBookmark, Offered},
           {UiText::PreviousBookmark, Command::PreviousBookmark, Offered},
           {},
           {UiText::NextPage, Command::NextPage, Always},
           {UiText::PreviousPage, Command::PreviousPage, Always},
       }},
      {},
      {UiText::Forward, Command::Forward, BookOpen},
      {UiText::Back, Command::Back, BookOpen},
  };
}

// Calls itself for the children. An item without children gets an empty submenu, which ends the
// recursion.
Menu MainMenu::Build(const std::vector<Entry>& entries) const {
  Menu menu;
  for (const Entry& entry : entries) {
    // Skips the row together with its children. On a Smartphone the settings for taps and for the
    // graphic menu are missing, not greyed.
    if (entry.when == When::PocketPc && kind_ != PlatformKind::PocketPc) continue;
    // Always and PocketPc come out enabled, BookOpen follows bookOpen_, and Offered looks at the
    // set alone. With no book open, Quit is enabled, Find is not, and the global bookmarks depend
    // on what was last reported.
    const bool enabled = entry.when == When::Offered ? offered_.contains(entry.command)
                                                     : entry.when != When::BookOpen || bookOpen_;
    menu.push_back({Text(entry.caption), static_cast<int>(entry.command), enabled,
                    checked_.contains(entry.command), Build(entry.children)});
  }
  return menu;
}

Menu MainMenu::SoftKeyMenu(SoftKey key) const {
  return Build(key == SoftKey::Left ? LeftEntries() : RightEntries());
}

Menu MainMenu::ContextMenu() const {
  Menu menu = SoftKeyMenu(SoftKey::Left);
  // Both halves come from SoftKeyMenu, so they carry the same enabled and ticked states as the
  // keys' own menus.
  menu.insert(menu.begin(), {.caption = Text(UiText::Actions), .children = SoftKeyMenu(SoftKey::Right)});
  return menu;
}

// Call it with a loaded book, as the parser, decoder and stream are dereferenced without a test.
// The features in kFeatureCommands are not set here; they arrive through EnableMenuCommand.
void MainMenu::EnableDocumentCommands(const Book& book) {
  bookOpen_ = true;
  // All three stages must agree before the source can be shown. Include also removes the command,
  // so a permission from the book before does not linger.
  Include(offered_, Command::ViewSource,
          book.parser->sourceViewable && book.decoder->canShowSource && book.stream->canShowSource);
  Include(offered_, Command::EditSource, CanEditSource(book));
}

void MainMenu::DisableDocumentCommands() {
  bookOpen_ = false;
  // The list of global bookmarks does not hang on the open book, so its state is kept. The other
  // offers have to be reported anew for the next book. Ticks are left alone, because they describe
  // the view.
  std::erase_if(offered_, [](Command command) { return command != Command::OpenGlobalBookmarks; });
}

// A feature that has no row in the table is ignored.
void MainMenu::EnableMenuCommand(BookFeature feature, bool on) {
  for (const auto& [reported, command] : kFeatureCommands) {
    if (reported == feature && on) offered_.insert(command);
    if (reported == feature && !on) offered_.erase(command);
  }
}

// Records the tick and nothing more; the view's own setting is not changed from here.
void MainMenu::CheckMenuCommand(ViewToggle toggle, bool on) {
  for (const auto& [reported, command] : kToggleCommands) {
    if (reported == toggle) Include(checked_, command, on);
  }
}

// ToolbarMenuBar starts from this too and adds pictures and buttons, so the captions of the keys
// are the same with and without a toolbar.
MenuBarContent PlainMenuBar() { return {.left = {Text(UiText::Menu)}, .right = {Text(UiText::Actions)}}; }

}  // namespace folivo
