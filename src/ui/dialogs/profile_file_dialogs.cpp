#include "ui/dialogs/profile_file_dialogs.h"

#include <algorithm>

#include "base/format.h"
#include "document/book.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "sources/pictures/decode_picture.h"
#include "state/profile_file.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// The owner's name as the device's control panel keeps it.
constexpr TextView kOwnerKey = u"ControlPanel\\Owner";
constexpr TextView kDefaultOwner = u"Author";
constexpr size_t kOwnerInName = 8;
constexpr int kNameField = 32;
constexpr size_t kLongestName = 31;

ProfileFolders FoldersOf(const Shell& shell) {
  return {.data = shell.folders.dataFolder, .program = shell.folders.programFolder};
}

// The owner, the screen as the page is turned, the profile's number and the time.
Text DefaultProfileName(Shell& shell) {
  Text owner = shell.registry.ReadText(kOwnerKey, shell.IsPocketPc() ? u"Owner" : u"Name")
                   .value_or(Text(kDefaultOwner));
  owner.resize(std::min(owner.size(), kOwnerInName));
  Size screen = shell.window.ScreenSize();
  const Rotation rotation = shell.readerView.DisplayCopy().rotation;
  if (rotation == Rotation::By90 || rotation == Rotation::By270) std::swap(screen.width, screen.height);
  const DateTime now = shell.clock.LocalTime();
  return Format(u"%s_%dx%d_%d_%04d%02d%02d_%02d%02d", owner, screen.width, screen.height,
                shell.settings.ProfileNumber() + 1, now.year, now.month, now.day, now.hour, now.minute);
}

class SaveProfileDialog final : public Dialog {
 public:
  explicit SaveProfileDialog(Shell& shell) : Dialog(shell, UiText::SaveProfile, {.okText = UiText::Save}) {}

  Text name;
  bool withBackground = false;

 private:
  void Layout() override {
    Row(Label(UiText::FileNameLabel));
    Row(name_);
    Gap();
    Row(CheckBox(UiText::SaveBackground, Bind(withBackground)));
    name_.SetText(DefaultProfileName(shell));
  }

  // The name becomes a file of the data folder, and of no other.
  void OnOk() override {
    name = name_.GetText().substr(0, kLongestName);
    if (!IsPlainFileName(name)) return Refuse(name_);
    Accept();
  }

  EditControl& name_ = LineEdit({.maxLength = kNameField});
};

// In the data folder, by name.
std::vector<Text> ListProfileFiles(const Shell& shell) {
  std::vector<Text> names;
  for (const FolderEntry& entry : ListFolder(shell.folders.dataFolder).value_or(std::vector<FolderEntry>())) {
    if (!entry.info.isFolder && EndsWithNoCase(kProfileExtension, entry.name)) names.push_back(entry.name);
  }
  std::ranges::sort(names, [](const Text& a, const Text& b) { return CompareNoCase(a, b) < 0; });
  return names;
}

class LoadProfileDialog final : public Dialog {
 public:
  explicit LoadProfileDialog(Shell& shell)
      : Dialog(shell, UiText::LoadProfile, {.okText = UiText::Load, .cancelText = UiText::Close}) {}

  // Once the dialog is accepted: the file, unless there was none.
  std::optional<Text> file;
  ProfileParts parts{.profile = true, .colours = true, .picture = true, .textStyles = false};

 private:
  void Layout() override {
    Row(Label(UiText::FileNameLabel));
    Row(files_);
    Gap();
    Row(CheckBox(UiText::LoadFonts, Bind(parts.profile)));
    Row(CheckBox(UiText::LoadColours, Bind(parts.colours)));
    Row(CheckBox(UiText::LoadBackground, Bind(parts.picture)));
    Row(CheckBox(UiText::LoadTextStyles, Bind(parts.textStyles)));
  }

  void OnOk() override {
    if (const int chosen = files_.Value(); chosen >= 0 && chosen < std::ssize(names_)) file = names_[chosen];
    Accept();
  }

  const std::vector<Text> names_ = ListProfileFiles(shell);
  ChoiceControl& files_ = Choice(names_);
};

}  // namespace

void CmdSaveProfile(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  SaveProfileDialog dialog(shell);
  if (!dialog.Run()) return;
  // Only a picture that the page shows is worth carrying along.
  const bool withPicture = dialog.withBackground && shell.readerView.HasBackgroundPicture();
  if (!WriteProfileFile(shell.settings, FoldersOf(shell), dialog.name, withPicture))
    shell.ShowMessage(UiText::SaveError);
}

void CmdLoadProfile(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  LoadProfileDialog dialog(shell);
  if (!dialog.Run()) return;
  if (dialog.file) {
    const auto isBitmap = [](ByteView bytes) { return DecodeBmp(bytes).has_value(); };
    if (!LoadProfileFile(shell.settings, FoldersOf(shell), *dialog.file, dialog.parts, isBitmap)) {
      shell.ShowMessage(UiText::OpenError);
    } else if (dialog.parts.textStyles) {
      // The styles are applied as a book is read, so it is read again from where it is.
      const Book& book = shell.currentBook;
      shell.OpenBookFile(book.path, book.entryName);
    }
  }
  // Transparent pictures are decoded again, against the new background and colours.
  if (shell.IsBookOpen()) shell.currentBook.parser->ReleasePictureBitmaps();
  shell.readerView.Refresh();
}

}  // namespace folivo
