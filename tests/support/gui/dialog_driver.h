#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/text.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "resources/menu_command.h"

class QWidget;

namespace folivo {

class QtDialogPane;
class TestApp;
class Window;

// Names a control. A check box goes by its own caption and any other control by the nearest caption
// before it, which is empty at the top of the dialog; `index` tells apart those that share one.
struct Named {
  Named() = default;
  Named(TextView caption, int index = 0) : caption(caption), index(index) {}
  Named(const char16_t* caption, int index = 0) : caption(caption), index(index) {}

  Text caption;
  int index = 0;
};

// Works the real controls of an open dialog with mouse and key events. Asking for a control that is
// not there, or changing a disabled one, fails the test.
class DialogDriver {
 public:
  explicit DialogDriver(QtDialogPane& pane) : pane_(pane) {}

  [[nodiscard]] bool IsOpen() const;
  [[nodiscard]] Text Title() const;
  [[nodiscard]] Text SoftKeyCaption(SoftKey key) const;
  // Of every label, info line and path line, from the top.
  [[nodiscard]] std::vector<Text> Labels() const;
  // These two look among the controls of every kind that take the focus.
  [[nodiscard]] bool Has(const Named& control) const;
  [[nodiscard]] bool IsEnabled(const Named& control) const;

  void Press(SoftKey key);
  void Ok() { Press(SoftKey::Left); }
  // By the right soft key, or by the last item of its popup.
  void Cancel();
  // To the control that has the focus.
  void Press(Key key);
  [[nodiscard]] Menu Actions();
  // From the popup of the right soft key or one of its submenus.
  void ChooseAction(TextView caption);

  [[nodiscard]] bool IsChecked(const Named& box) const;
  void Toggle(const Named& box);

  [[nodiscard]] std::vector<Text> ItemsOf(const Named& choice) const;
  [[nodiscard]] Text Chosen(const Named& choice) const;
  void Choose(const Named& choice, TextView item);

  [[nodiscard]] int SliderValue(const Named& slider) const;
  void Slide(const Named& slider, int value);

  // These work on the dialog's first field or text area. Type replaces all of its text.
  [[nodiscard]] Text FieldText() const;
  [[nodiscard]] Text SelectedText() const;
  void Type(TextView text);

  [[nodiscard]] std::vector<Text> Rows() const;
  [[nodiscard]] int IconOfRow(int row) const;
  [[nodiscard]] int SelectedRow() const;
  void SelectRow(int row);
  void ActivateRow(int row);

  [[nodiscard]] Image PreviewImage() const;

  // The window's size, in logical pixels.
  void Resize(int width, int height);
  // Whether the two controls stand side by side, the first at the left, on one line.
  [[nodiscard]] bool SideBySide(const Named& left, const Named& right) const;

  // Fails the test when a control is clipped, overlaps another or cannot be reached by the keyboard, at
  // 240 x 320 or at 480 x 640. With FOLIVO2_SHOTS set to a folder, saves a screenshot of each there.
  void ExpectSoundLayout();
  void SaveScreenshot(const std::string& path) const;

 private:
  QtDialogPane& pane_;
};

using DialogScript = std::function<void(DialogDriver&)>;

// Calls `open`, and runs the script on the dialog that this opens; a dialog that the script leaves open
// is cancelled. Fails the test when none opens. Calls nest:
//
//   Drive(window, [&] { CmdButtons(shell); }, [&](DialogDriver& buttons) {
//     Drive(window, [&] { buttons.ChooseAction(u"Сканировать"); }, [](DialogDriver& scan) { ... });
//     buttons.Ok();
//   });
void Drive(Window& window, const std::function<void()>& open, const DialogScript& script);
// For dialogs that follow one another.
void DriveInTurn(Window& window, const std::function<void()>& open, const std::vector<DialogScript>& scripts);
// Calls `open`, runs `first` on the first dialog that this opens and cancels every other one, so that
// nothing is left waiting. Returns the titles of all of them, in the order they opened.
std::vector<Text> DriveEvery(Window& window, const std::function<void()>& open, const DialogScript& first);
// Chooses an item of a popup menu, given how many enabled items it has and its submenus together;
// nothing closes it.
using MenuChoice = std::function<std::optional<int>(int count)>;
// Runs the script on every dialog that opens while `run` runs, nested ones too, and takes from every
// popup menu what `choose` says. Nothing need open.
void DriveEach(Window& window, const std::function<void()>& run, const DialogScript& script,
               const MenuChoice& choose = {});
// The dialog of a menu command.
void Drive(TestApp& app, MenuCommand command, const std::function<void(DialogDriver&)>& script);

}  // namespace folivo
