/*
 * Edits where the status line is shown and what it carries. The items that differ only in name and
 * fields come from a table, and Layout makes a row for each entry; the title has a row of its own.
 * The controls are bound directly to the settings, and the command needs an open book.
 */
#include "ui/dialogs/status_line_dialog.h"

#include "ui/dialog.h"
#include "ui/dialogs/setting_items.h"

namespace folivo {
namespace {

// One row: the item's name, the field that shows it and the field that puts it at the left. The
// two fields are independent, so the side is kept while the item is hidden.
struct StatusItemRow {
  TextView text;
  BitField shown, atLeft;
};

// The order here is the order of the rows. A further item needs both of its fields in StatusItems.
constexpr StatusItemRow kItems[] = {
    {UiText::Time, StatusItems::time, StatusItems::timeAtLeft},
    {UiText::BatteryIndicator, StatusItems::battery, StatusItems::batteryAtLeft},
    {UiText::Autoscroll, StatusItems::autoscrollPeriod, StatusItems::autoscrollPeriodAtLeft},
    {UiText::Percent, StatusItems::percent, StatusItems::percentAtLeft},
    {UiText::Pages, StatusItems::pages, StatusItems::pagesAtLeft},
    {UiText::ProfileNumber, StatusItems::profileNumber, StatusItems::profileNumberAtLeft},
};

class StatusLineDialog : public Dialog {
 public:
  explicit StatusLineDialog(Shell& shell) : Dialog(shell, UiText::StatusLineCaption) {}

 private:
  void Layout() override {
    StatusItems& items = settings.statusItems;
    Row(CheckBox(UiText::InWindow, Bind(settings.statusLineShown[0])));
    Row(CheckBox(UiText::InFullScreen, Bind(settings.statusLineShown[1])));
    Gap();
    for (const StatusItemRow& item : kItems) {
      Row(Share(3, CheckBox(item.text, Bind(items, item.shown))),
          CheckBox(UiText::Left, Bind(items, item.atLeft)));
    }
    // The title has a choice of kind in place of a "Left" box, so it does not fit the table. The
    // box has a blank text because the choice beside it names the item.
    Row(Square(CheckBox(u" ", Bind(items, StatusItems::title))),
        Choice(kTitleKinds, Bind(items, StatusItems::titleKind), {.dropDownRows = 5}));
  }
};

}  // namespace

void CmdStatusLine(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  StatusLineDialog(shell).Run();
}

}  // namespace folivo
