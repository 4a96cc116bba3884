/*
 * Draws the lines of a laid-out page onto a canvas in two passes, first the bars behind marked
 * cells, then the text and pictures. Each line is walked from left to right with a pen that moves
 * on by the advance of the cells. Characters without an advance join the run of the cell before
 * them, and the first cell of a run settles its font, shadow and colour. Pictures are stamped with
 * the time as they are drawn, and the parser is told to expire picture bitmaps only after the last
 * line.
 */
#include "view/painting/line_painter.h"

#include <span>

#include "view/layout/shown_picture.h"

namespace folivo {
namespace {

constexpr int kPictureBarOverhang = 2;

bool IsLink(const CharCell& cell) { return cell.style.Get<bool>(StyleWord::link); }
bool IsDrawnAsText(const CharCell& cell) {
  return cell.character < kFirstObjectChar && cell.character != kByteOrderMark && cell.character != u' ';
}

// Selection outranks a link, and a link outranks the cell's own colour. Choices from 2 up count on
// from User1, so choice 4 gives the role two places after User1; the user roles must therefore
// stay in sequence.
ColourRole RoleOf(const CharCell& cell) {
  if (cell.selected) return ColourRole::Selection;
  if (IsLink(cell)) return ColourRole::Links;
  const int choice = cell.style.Get(StyleWord::colour);
  if (choice < 2) return choice == 0 ? ColourRole::Text : ColourRole::Titles;
  return static_cast<ColourRole>(static_cast<int>(ColourRole::User1) + choice - 2);
}

// A third of the way from the background to the text.
Colour ShadowColour(Colour text, Colour background) {
  // The division drops the fraction: from 255 to 0 gives 255 - 85 = 170, and from 0 to 255 gives
  // 85.
  const auto mix = [](int from, int to) { return static_cast<uint8_t>(from + (to - from) / 3); };
  return Colour::FromRgb(mix(background.Red(), text.Red()), mix(background.Green(), text.Green()),
                         mix(background.Blue(), text.Blue()));
}

class LinePainter {
 public:
  LinePainter(Canvas& canvas, PageLook& look, Book& book)
      : canvas_(canvas), look_(look), book_(book), bodyDescent_(look.TextFonts().BodyFont().descent) {}

  void PaintMarkers(const LaidOutLine& line) {
    Point corner = CornerOf(line);
    for (const CharCell& cell : line.cells) {
      // A marked picture gets no bar, but its advance still moves the corner, which keeps later
      // bars under their own cells.
      if (cell.marked && cell.character != kPictureObject)
        canvas_.Fill(Rect::At(corner, {cell.advance, line.height}), look_[ColourRole::Marker]);
      corner.x += cell.advance;
    }
  }

  void PaintLine(const LaidOutLine& line) {
    Point pen = CornerOf(line);  // on the baseline, which all fonts of the line share
    pen.y += line.height - look_.Layout().LineSpacing() - bodyDescent_;
    for (std::span<const CharCell> rest = line.cells; !rest.empty();) {
      const CharCell& first = rest.front();
      size_t count = 1;
      if (first.character == kPictureObject)
        PaintPicture(first, pen, line.widthAvailable);
      else if (IsDrawnAsText(first))
        count = PaintRun(rest, pen);
      // The first advance is enough for a whole run, since PaintRun takes in only further cells
      // whose advance is 0.
      pen.x += first.advance;
      rest = rest.subspan(count);
    }
  }

 private:
  [[nodiscard]] Point CornerOf(const LaidOutLine& line) const {
    const Rect& text = look_.Geometry().text;
    return {text.left + line.leftIndent, text.top + line.top};
  }

  // Paints the run that the cells begin with and returns its length.
  size_t PaintRun(std::span<const CharCell> cells, Point pen) {
    const CharCell& first = cells.front();
    runText_ = first.character;
    size_t count = 1;
    for (; count < cells.size() && cells[count].advance == 0 && IsDrawnAsText(cells[count]); ++count)
      runText_ += cells[count].character;
    // The space is drawn only when a link cell follows it, so no underline hangs over the end of a
    // link or a line. It is not counted in the length returned, so PaintLine still steps over it
    // by its own advance.
    const bool linkGoesOn = IsLink(first) && count + 1 < cells.size() && cells[count].character == u' ' &&
                            IsLink(cells[count + 1]);
    if (linkGoesOn) runText_ += u' ';

    const StyleFont& font = look_.TextFonts().SelectStyleFont(first.style);
    // Drawing starts from the top left corner, so the baseline is turned into a top edge: baseline
    // 100, descent 5 and height 20 give 85. A superscript then starts at 75 and a subscript at 90.
    Point corner{pen.x, pen.y + font.descent - font.height};
    if (first.style.Get<bool>(StyleWord::superscript))
      corner.y -= font.height / 2;
    else if (first.style.Get<bool>(StyleWord::subscript))
      corner.y += font.height / 4;

    // The style's value is the offset itself, to the right and down alike. The shadow is drawn
    // first so that the letters lie over it.
    if (const int shadow = first.style.Get(StyleWord::shadow); shadow > 0) {
      font.font->Draw(canvas_, {corner.x + shadow, corner.y + shadow}, runText_,
                      ShadowColour(look_[ColourRole::Text], look_[ColourRole::Background]));
    }
    font.font->Draw(canvas_, corner, runText_, look_[RoleOf(first)]);
    // The underline runs on under the space, which an italic run leaves further off than its letters end.
    if (linkGoesOn)
      font.font->Draw(canvas_, {corner.x + first.advance, corner.y}, u" ", look_[RoleOf(first)]);
    return count;
  }

  void PaintPicture(const CharCell& cell, Point pen, int maxWidth) {
    const auto [entry, size] =
        FindShownPicture(*book_.parser, cell.position, look_.Layout(), bodyDescent_, maxWidth);
    // Stamped before the test for an empty bitmap, so an entry with nothing to draw counts as
    // drawn too.
    entry.lastDrawn = book_.clock.Now();
    if (entry.bitmap.IsEmpty()) return;
    const Rect area = Rect::At({pen.x, pen.y - size.height}, size);
    canvas_.DrawImage(area, entry.bitmap);
    if (!cell.selected && !IsLink(cell)) return;

    const int left = area.left - kPictureBarOverhang;
    const int right = area.right + kPictureBarOverhang;
    // With the picture's bottom at 100, row 98 is cleared to the background and the bar fills rows
    // 99 and 100, which sets it off from the image above.
    canvas_.Fill({left, area.bottom - 2, right, area.bottom - 1}, look_[ColourRole::Background]);
    canvas_.Fill({left, area.bottom - 1, right, area.bottom + 1}, look_[RoleOf(cell)]);
  }

  Canvas& canvas_;
  PageLook& look_;
  Book& book_;
  int bodyDescent_;
  Text runText_;
};

}  // namespace

void PaintPageLines(Canvas& canvas, PageLook& look, Book& book, const LaidOutPage& page) {
  LinePainter painter(canvas, look, book);
  // Markers go first, since letters may reach beyond their own boxes.
  for (const LaidOutLine& line : page.lines) painter.PaintMarkers(line);
  for (const LaidOutLine& line : page.lines) painter.PaintLine(line);
  book.parser->ExpirePictureBitmaps();
}

}  // namespace folivo
