/*
 * Paints one title over a single column, or the author and title over the left column and the
 * chosen title over the right. Each text is shortened to its own span and has a rule of that same
 * width beneath it.
 */
#include "view/indicators/running_header.h"

#include "view/painting/labels.h"

namespace folivo {
namespace {

constexpr int kOuterInset = 2;
constexpr int kInnerInset = 4;

Text AuthorAndTitle(const BookTitles& titles) {
  constexpr size_t kMaxLength = 259;
  const Text author(titles.Choose(TitleKind::Author));
  const Text both = author + u" • " + Text(titles.title);
  // Both parts must be present, since the author's text may already be the file name standing in
  // for it. A joined text over the limit gives way to the author alone.
  return !titles.author.empty() && !titles.title.empty() && both.size() <= kMaxLength ? both : author;
}

}  // namespace

void PaintRunningHeader(Canvas& canvas, const PageLook& look, const Font& font, const BookTitles& titles) {
  const Rect& header = look.Geometry().header;
  if (header.IsEmpty()) return;

  const auto paint = [&](int left, int right, LabelPlace place, TextView text) {
    const Colour colour = look[ColourRole::RunningHeader];
    const int rule = header.top + font.Metrics().height + 2;
    DrawLabel(canvas, font, {left, header.top + 1, right, rule}, place, Shortened(font, text, right - left),
              colour);
    canvas.Fill({left, rule, right, rule + 1}, colour);
  };

  int left = header.left;
  if (look.Layout().TwoColumns()) {
    const int centre = (header.left + header.right) / 2;
    const int gap = MarginOf(look.Profile().margins, Margins::right, look.Layout().window.width);
    // The gap is kept on both sides of the centre.
    paint(header.left + kOuterInset, centre - gap - kInnerInset, LabelPlace::Left, AuthorAndTitle(titles));
    left = centre + gap;
  }
  paint(left + kInnerInset, header.right - kOuterInset, LabelPlace::Right,
        titles.Choose(look.Display().displayFlags.Get<TitleKind>(DisplayFlags::headerContent)));
}

}  // namespace folivo
