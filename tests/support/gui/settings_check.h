#pragma once

#include <functional>

#include "state/settings_record.h"
#include "support/gui/dialog_driver.h"
#include "ui/binding.h"

namespace folivo {

// Checks the dialog of a menu command against the settings, a control a line:
//
//   SettingsCheck check(app, MenuCommand::HeaderSettings);
//   SettingsRecord& s = check.expected;
//   check.Box(u"В окне", Bind(s.headerShown[0]));
//   check.Choice(u"В полном экране", u"Автор", Bind(s.displayFlags, DisplayFlags::headerContent), 1);
//
// Making it checks the layout, and that Ok with nothing touched changes nothing. Every case then checks
// that Cancel discards the edit, that Ok changes the named field and no other, and that the dialog shows
// the new value when it opens again. A case starts from the settings that the one before it left.
class SettingsCheck {
 public:
  SettingsCheck(TestApp& app, MenuCommand command);

  // Toggles the box, and back.
  void Box(const Named& box, const Binding& field);
  void Choice(const Named& choice, TextView item, const Binding& field, int value);
  void Slider(const Named& slider, int position, const Binding& field, int value);
  // Any other edit; `change` does to `expected` what Ok should do to the settings.
  void Edit(const DialogScript& edit, const std::function<void()>& change);

  SettingsRecord expected;

 private:
  void ExpectAfterOk(const DialogScript& edit, const char* when);

  TestApp& app_;
  MenuCommand command_;
};

}  // namespace folivo
