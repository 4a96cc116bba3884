/*
 * Builds two parallel lists from one constant table: the captions of the actions and their codes.
 * An item chosen in the names gives its action as the code at the same index, and ItemOf finds the
 * way back. The lists are made at the first call of ActionNames and shared by its later callers.
 */
#include "ui/dialogs/action_names.h"

#include <algorithm>

#include "base/format.h"

namespace folivo {
namespace {

using enum ActionCode;

struct ActionName {
  ActionCode action;
  TextView name;
};

// The order of the entries is the order of the items and need not follow the enumeration. Default
// stands first, so an action that is not in the table, for which ItemOf returns 0, shows as
// Default. The seven custom links share one caption pattern and get their numbers when the lists
// are made.
constexpr ActionName kActionNames[] = {
    {Default, UiText::Default},
    {NoAction, UiText::NoAction},
    {NextPage, UiText::NextPageOrFaster},
    {NextLine, UiText::NextLine},
    {PreviousPage, UiText::PreviousPageOrSlower},
    {PreviousLine, UiText::PreviousLine},
    {OpenFile, UiText::OpenFile},
    {Quit, UiText::QuitProgram},
    {Forward, UiText::Forward},
    {Back, UiText::Back},
    {Find, UiText::Find},
    {FindNext, UiText::FindNext},
    {OpenBookmarks, UiText::OpenBookmark},
    {AddBookmark, UiText::AddBookmark},
    {Quote, UiText::SaveQuote},
    {FullScreen, UiText::FullScreenOrPause},
    {Rotate, UiText::RotateScreen},
    {NextProfile, UiText::NextProfile},
    {PreviousProfile, UiText::PreviousProfile},
    {FileInfo, UiText::FileProperties},
    {FontLarger, UiText::IncreaseFontSize},
    {FontSmaller, UiText::DecreaseFontSize},
    {Bold, UiText::BoldFont},
    {Italic, UiText::Italic},
    {Smoothing, UiText::ToggleSmoothing},
    {Justify, UiText::JustifyText},
    {Hyphenation, UiText::Hyphenation},
    {LineSpacingUp, UiText::IncreaseLineSpacing},
    {LineSpacingDown, UiText::DecreaseLineSpacing},
    {StatusLine, UiText::ToggleStatusLine},
    {GoToPage, UiText::GoByPage},
    {GoToPercent, UiText::GoToPercent},
    {Contents, UiText::Contents},
    {Autoscroll, UiText::ToggleAutoscroll},
    {SelectText, UiText::SelectText},
    {Translate, UiText::Translate},
    {NextChapter, UiText::NextChapter},
    {PreviousChapter, UiText::PreviousChapter},
    {NextBookmark, UiText::NextBookmark},
    {PreviousBookmark, UiText::PreviousBookmark},
    {RecentFiles, UiText::RecentFiles},
    {EditText, UiText::EditText},
    {AddGlobalBookmark, UiText::AddGlobalBookmark},
    {OpenGlobalBookmarks, UiText::OpenGlobalBookmarks},
    {ClockUnderText, UiText::ClockUnderText},
    {Rotate90, UiText::Rotate90},
    {Rotate180, UiText::Rotate180},
    {Rotate270, UiText::Rotate270},
    {GoToBegin, UiText::FileBegin},
    {GoToEnd, UiText::FileEnd},
    {DeleteFile, UiText::DeleteFile},
    {CustomLink1, UiText::CustomLinkFormat},
    {CustomLink2, UiText::CustomLinkFormat},
    {CustomLink3, UiText::CustomLinkFormat},
    {CustomLink4, UiText::CustomLinkFormat},
    {CustomLink5, UiText::CustomLinkFormat},
    {CustomLink6, UiText::CustomLinkFormat},
    {CustomLink7, UiText::CustomLinkFormat},
    {NextFont, UiText::NextFont},
    {PreviousFont, UiText::PreviousFont},
    {QuickQuote, UiText::QuickQuote},
    {CopyToClipboard, UiText::CopyToClipboard},
    {SetMarker, UiText::SetMarker},
    {NextMarker, UiText::NextMarker},
    {PreviousMarker, UiText::PreviousMarker},
};
// Adding or removing an entry has to change this count too, or the build stops.
static_assert(std::size(kActionNames) == 65);

ActionChoice MakeActionNames() {
  ActionChoice choice;
  for (const auto& [action, name] : kActionNames) {
    // The custom links are numbered from 1.
    const int number = static_cast<int>(action) - static_cast<int>(DeleteFile);
    // The number is the distance from DeleteFile, so CustomLink1 gets 1 only while it directly
    // follows DeleteFile in the enumeration and the other links follow in order. It is computed
    // for all entries but used for the links alone.
    choice.names.push_back(name == UiText::CustomLinkFormat ? Format(name, number) : Text(name));
    choice.codes.push_back(action);
  }
  return choice;
}

}  // namespace

int ActionChoice::ItemOf(ActionCode action) const {
  // The first match counts, so a code entered twice would lead back to its earlier item.
  const auto found = std::ranges::find(codes, action);
  return found == codes.end() ? 0 : static_cast<int>(found - codes.begin());
}

const ActionChoice& ActionNames() {
  // A static local, so the captions are formatted once and the returned reference stays valid
  // after the call.
  static const ActionChoice names = MakeActionNames();
  return names;
}

}  // namespace folivo
