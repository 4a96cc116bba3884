/*
 * Sizes, places and paints a one-column menu and maps its current row to a command. The
 * constructor fixes the row height and the area from the captions; after that only the cursor
 * changes, and both the command and the highlighted row are read from it.
 */
#include "view/indicators/quick_menu.h"

#include <algorithm>
#include <utility>

#include "resources/ui_text.h"

namespace folivo {
namespace {

struct QuickMenuItem {
  TextView caption;
  std::optional<MenuCommand> command;
};

constexpr QuickMenuItem kItems[] = {
    {UiText::Copy, MenuCommand::CopyBuffer},
    {UiText::Translate, MenuCommand::Translate},
    {UiText::Source, MenuCommand::ViewSource},
    {UiText::Bookmark, MenuCommand::AddBookmark},
    {UiText::GlobalBookmark, MenuCommand::AddGlobalBookmark},
    {UiText::Quote, MenuCommand::Quote},
    {UiText::Editing, MenuCommand::EditSource},
    {UiText::Marker, MenuCommand::Marker},
    {UiText::Cancel, std::nullopt},
};
constexpr int kRowCount = std::size(kItems);
constexpr int kBorder = 1;
constexpr int kCaptionInset = 2;

}  // namespace

QuickMenu::QuickMenu(Point anchor, const Font& font, const Rect& textArea) {
  const FontMetrics& metrics = font.Metrics();
  rowHeight_ = metrics.height + metrics.internalLeading + metrics.externalLeading + 2;
  // On a low page the rows close up, so that the last ones can still be reached.
  rowHeight_ = std::min(rowHeight_, std::max((textArea.bottom - 2 * kBorder) / kRowCount, metrics.height));

  int widest = 0;
  for (const QuickMenuItem& item : kItems) widest = std::max(widest, font.Width(item.caption));
  const Size size{widest + 2 * (kCaptionInset + kBorder), kRowCount * rowHeight_ + 2 * kBorder};
  // The far edges limit the corner first and zero comes last, so a menu larger than the text area
  // still shows its top left corner.
  area_ = Rect::At({std::max(std::min(anchor.x, textArea.right - size.width), 0),
                    std::max(std::min(anchor.y, textArea.bottom - size.height), 0)},
                   size);
}

std::optional<MenuCommand> QuickMenu::Command() const { return kItems[cursor_].command; }

// The remainder lies between -8 and 8 for nine rows, so adding the row count keeps the sum from
// going negative: one step up from row 0 gives (0 - 1 + 9) % 9 = 8.
void QuickMenu::MoveCursor(int rows) { cursor_ = (cursor_ + rows % kRowCount + kRowCount) % kRowCount; }

bool QuickMenu::PointAt(int y) {
  // A point above or below the menu counts as its first or last row.
  const int row = std::clamp((y - area_.top - kBorder) / rowHeight_, 0, kRowCount - 1);
  return std::exchange(cursor_, row) != row;
}

void QuickMenu::PaintQuickMenu(Canvas& canvas, const PageLook& look, const Font& font) const {
  const Colour ink = look[ColourRole::Text];
  const Colour paper = look[ColourRole::Background];
  // The ink shows through as the border and as the cursor's row, which the loop does not cover
  // with paper.
  canvas.Fill(area_, ink);
  for (int row = 0; row < kRowCount; ++row) {
    const Point corner{area_.left + kBorder, area_.top + kBorder + row * rowHeight_};
    if (row != cursor_) canvas.Fill(Rect::At(corner, {area_.Width() - 2 * kBorder, rowHeight_}), paper);
    font.Draw(canvas, {corner.x + kCaptionInset, corner.y + (rowHeight_ - font.Metrics().height) / 2},
              kItems[row].caption, row == cursor_ ? paper : ink);
  }
}

}  // namespace folivo
