/*
 * Edits the remaining display options of the current profile, which are all bound to its one flags
 * word. After OK the decoded pictures of an open book are released and the view is refreshed; a
 * cancel skips both.
 */
#include "ui/dialogs/profile_extras_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// The place of an entry in this list is the value kept in the profile, so the order must not
// change.
constexpr TextView kFirstLetterModes[] = {
    UiText::FirstCharacterIfLetter,
    UiText::AnyFirstCharacter,
    UiText::AllUpToFirstLetter,
    UiText::TheFirstLetter,
};

// Row 0 is the default, and rows 1 to 3 are 130, 160 and 200 per cent. The profile keeps the row
// number, not the percentage.
Items FirstLineHeights() {
  Items heights{UiText::Default};
  for (const int percent : {130, 160, 200}) heights.push_back(Format(UiText::PercentFormat, percent));
  return heights;
}

class ProfileExtrasDialog final : public Dialog {
 public:
  explicit ProfileExtrasDialog(Shell& shell) : Dialog(shell, UiText::ProfileExtras) {}

 private:
  void Layout() override {
    ProfileFlags& flags = settings.Profile().flags;
    Row(CheckBox(UiText::ClearType, Bind(flags, ProfileFlags::clearType)));
    Row(Indent(), CheckBox(UiText::SmoothingCorrection, Bind(flags, ProfileFlags::smoothingCorrection)));
    Row(CheckBox(UiText::PngTransparency, Bind(flags, ProfileFlags::pngTransparency)));
    Row(CheckBox(UiText::HighlightLabel, Bind(flags, ProfileFlags::highlightFirstLetter)));
    Row(Indent(), Choice(kFirstLetterModes, Bind(flags, ProfileFlags::firstLetterMode), {.dropDownRows = 5}));
    Gap();
    Row(CheckBox(UiText::TwoColumns, Bind(flags, ProfileFlags::twoColumns)));
    Gap();
    Row(Label(UiText::MinFirstLineHeight));
    Row(Indent(),
        Choice(FirstLineHeights(), Bind(flags, ProfileFlags::firstLineHeight), {.dropDownRows = 5}));
  }
};

}  // namespace

void CmdProfileExtras(Shell& shell) {
  if (!ProfileExtrasDialog(shell).Run()) return;
  // Transparent pictures are decoded again, with or without their transparency.
  if (shell.IsBookOpen()) shell.currentBook.parser->ReleasePictureBitmaps();
  // Comes after the release, so that the page is not drawn with pictures decoded under the old
  // flags.
  shell.readerView.Refresh();
}

}  // namespace folivo
