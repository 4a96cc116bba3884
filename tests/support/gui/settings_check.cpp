/*
 * Drives a settings dialog through cancelled and accepted edits and compares the whole settings
 * record after each. Box, Choice and Slider turn a control into an edit script plus a change to
 * expected, and Edit runs both. The record and expected must agree word for word, so a stray write
 * to another field shows up too.
 */
#include "support/gui/settings_check.h"

#include <bit>
#include <sstream>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

// The words that differ, by their offsets in the record.
std::string Differences(const SettingsRecord& actual, const SettingsRecord& expected) {
  using Words = std::array<uint32_t, sizeof(SettingsRecord) / sizeof(uint32_t)>;
  const auto is = std::bit_cast<Words>(actual), shouldBe = std::bit_cast<Words>(expected);
  std::ostringstream text;
  for (size_t i = 0; i < is.size(); ++i) {
    if (is[i] == shouldBe[i]) continue;
    // std::hex stays in force on the stream, so each offset needs std::dec again. A third word
    // holding 1 where 0 was expected gives "at 8: 0x1 for 0x0; ".
    text << std::dec << "at " << i * sizeof(uint32_t) << std::hex << ": 0x" << is[i] << " for 0x"
         << shouldBe[i] << "; ";
  }
  return text.str();
}

std::string Describe(const Named& control) {
  return ToUtf8(control.caption) + " #" + std::to_string(control.index);
}

}  // namespace

SettingsCheck::SettingsCheck(TestApp& app, MenuCommand command)
    : expected(app.Settings()), app_(app), command_(command) {
  ExpectAfterOk([](DialogDriver& dialog) { dialog.ExpectSoundLayout(); }, "after Ok with nothing touched");
}

void SettingsCheck::Box(const Named& box, const Binding& field) {
  SCOPED_TRACE(Describe(box));
  for (int times = 0; times < 2; ++times) {
    Edit([&](DialogDriver& dialog) { dialog.Toggle(box); }, [&] { field.set(field.get() == 0); });
  }
}

void SettingsCheck::Choice(const Named& choice, TextView item, const Binding& field, int value) {
  SCOPED_TRACE(Describe(choice));
  Edit([&](DialogDriver& dialog) { dialog.Choose(choice, item); }, [&] { field.set(value); });
}

void SettingsCheck::Slider(const Named& slider, int position, const Binding& field, int value) {
  SCOPED_TRACE(Describe(slider));
  Edit([&](DialogDriver& dialog) { dialog.Slide(slider, position); }, [&] { field.set(value); });
}

void SettingsCheck::Edit(const DialogScript& edit, const std::function<void()>& change) {
  // Starting from the actual settings keeps a failure in one case from spreading to the next.
  const SettingsRecord before = expected = app_.Settings();
  Drive(app_, command_, [&](DialogDriver& dialog) {
    edit(dialog);
    dialog.Cancel();
  });
  EXPECT_EQ(Differences(app_.Settings(), expected), "") << "after Cancel";

  change();
  EXPECT_FALSE(expected == before) << "the case changes nothing, so it shows nothing";
  ExpectAfterOk(edit, "after Ok");
  // Nothing is touched here, so Ok writes back what the dialog loaded; a control that loaded a
  // wrong value shows as a difference.
  ExpectAfterOk([](DialogDriver&) {}, "after opening again");
}

void SettingsCheck::ExpectAfterOk(const DialogScript& edit, const char* when) {
  Drive(app_, command_, [&](DialogDriver& dialog) {
    edit(dialog);
    dialog.Ok();
    EXPECT_FALSE(dialog.IsOpen()) << when;
  });
  EXPECT_EQ(Differences(app_.Settings(), expected), "") << when;
}

}  // namespace folivo
