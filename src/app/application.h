#pragma once

#include <optional>

#include "app/dictionary_lookup.h"
#include "app/main_window.h"
#include "shell/platform_services.h"
#include "shell/shell.h"
#include "ui/main_menu.h"

namespace folivo {

// The whole reader on a device. Destroying it is the shut-down.
class Application {
 public:
  explicit Application(const Device& device);

  // Opens the named book, or else the one read last, and shows the window. False when a named book
  // does not open; the reader then says so and goes on with the one read last, unless that is the
  // named book itself, which is not tried again.
  [[nodiscard]] bool Start(const std::optional<Text>& book);

  MainMenu menu;        // outlives the shell, whose book reports its closing here
  Backlight backlight;  // outlives the shell too, which gives it back as it ends
  Shell shell;

 private:
  void WireMenu();
  void WireServices();

  DictionaryLookUp lookUp_;
  MainWindow mainWindow_;
};

}  // namespace folivo
