#include "app/application.h"

#include "app/screen_class.h"
#include "platform/path.h"
#include "platform/power_status.h"
#include "platform/window.h"
#include "resources/artwork.h"
#include "resources/ui_text.h"
#include "state/recent_list.h"
#include "ui/toolbar.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr int kIconSize = 64;

}  // namespace

Application::Application(const Device& device)
    : menu(device.kind),
      backlight(device.registry, device.desktop),
      shell(device),
      lookUp_(shell, device.programMenuFolders),
      mainWindow_(shell, menu) {
  WireMenu();
  WireServices();
  shell.currentBook.InitGlobalBookmarks();
  shell.window.SetTitle(kProgramName);
  shell.window.SetIcon(LoadArtwork(Artwork::ProgramIcon, kIconSize));
  ShowMenuBar(shell);
  shell.readerView.SetupScreen(ScreenClassOf(shell.window.ScreenSize()));
}

void Application::WireMenu() {
  Book& book = shell.currentBook;
  book.onOpened = [this] { menu.EnableDocumentCommands(shell.currentBook); };
  book.onNotify = [this](BookFeature feature) { menu.EnableMenuCommand(feature, true); };
  book.onWithdraw = [this](BookFeature feature) { menu.EnableMenuCommand(feature, false); };
  book.onClosing = [this, &window = shell.window] {
    menu.DisableDocumentCommands();
    window.SetTitle(kProgramName);
  };
  shell.readerView.onMenuCheck = [this](ViewToggle toggle, bool on) { menu.CheckMenuCommand(toggle, on); };
}

void Application::WireServices() {
  ReaderView& view = shell.readerView;
  view.onLookUpWord = [this] { lookUp_.LookUpWord(); };
  view.onKeepBacklight = [this](bool force) { backlight.KeepOn(force); };
  view.onRestoreBacklight = [this](bool force) { backlight.Restore(force); };
  view.onKeepAlive = [&desktop = shell.desktop] { desktop.ResetIdleTimer(); };
  view.getPowerStatus = [] { return ReadPowerStatus(); };
}

namespace {

// The last book is not tried again when it is the named book that has just failed: the same file, and
// no other member of it than the one that the open chose, if it got so far.
bool IsTheBookThatFailed(const RecentEntry& last, TextView path, const Book& failed) {
  const TextView member = last.innerName.View();
  return last.path.View() == path &&
         (member.empty() || failed.entryName.empty() || member == failed.entryName);
}

}  // namespace

// The first page is ready before the window shows, which therefore paints only once.
bool Application::Start(const std::optional<Text>& book) {
  shell.readerView.SetFullScreen(shell.settings.startFullScreen != 0);
  const bool opened = book && book->size() <= kMaxPathLength && shell.OpenBookFile(*book);
  if (book && !opened) shell.ShowMessage(UiText::OpenError);
  if (!opened && !(book && IsTheBookThatFailed(shell.recentList.entries.front(), *book, shell.currentBook)))
    shell.ReopenCurrentBook();
  shell.readerView.Update();
  shell.window.Show();
  return !book || opened;
}

}  // namespace folivo
