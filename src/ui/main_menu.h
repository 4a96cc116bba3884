#pragma once

#include <set>

#include "document/book.h"
#include "platform/device.h"
#include "platform/menu.h"
#include "resources/menu_command.h"
#include "view/view_host.h"

namespace folivo {

// Which commands of the main menus are enabled and ticked. The menus themselves are built from this
// when they are asked for, so the soft keys' and the context menu cannot differ.
class MainMenu {
 public:
  explicit MainMenu(PlatformKind kind) : kind_(kind) {}

  [[nodiscard]] Menu SoftKeyMenu(SoftKey key) const;
  // The left key's menu, with the right key's as its first item.
  [[nodiscard]] Menu ContextMenu() const;

  void EnableDocumentCommands(const Book& book);
  void DisableDocumentCommands();
  void EnableMenuCommand(BookFeature feature, bool on);
  void CheckMenuCommand(ViewToggle toggle, bool on);

 private:
  struct Entry;

  [[nodiscard]] static std::vector<Entry> LeftEntries();
  [[nodiscard]] static std::vector<Entry> RightEntries();
  [[nodiscard]] Menu Build(const std::vector<Entry>& entries) const;

  PlatformKind kind_;
  bool bookOpen_ = false;
  std::set<MenuCommand> offered_;  // of the commands that not every book has a use for
  std::set<MenuCommand> checked_;
};

// The two soft keys with their captions, and no toolbar.
[[nodiscard]] MenuBarContent PlainMenuBar();

}  // namespace folivo
