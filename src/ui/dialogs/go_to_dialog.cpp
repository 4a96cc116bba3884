/*
 * Lets the user jump in the open book to a typed page or percentage. Both commands stop
 * autoscroll, leave if no book is open, and run the same dialog with the present value and an
 * upper limit. The accepted number then becomes a position for the reader view, except at the two
 * ends of the book, which have calls of their own.
 */
#include "ui/dialogs/go_to_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr int kWholeBook = 100;  // per cent

// Asks for a number from 0 to `last`.
class GoToDialog : public Dialog {
 public:
  GoToDialog(Shell& shell, TextView caption, int first, int last)
      : Dialog(shell, UiText::GoTo, {.cancelText = UiText::Close}),
        number(first),
        caption_(caption),
        last_(last) {}

  int number;

 private:
  static constexpr int kUsualDigits = 5;

  void Layout() override {
    const ReaderView& view = shell.readerView;
    Row(InfoLine(
        Format(UiText::CurrentPositionFormat, view.PageNumber(), view.PageCount(), view.PercentRead()),
        TextAlignment::Left));
    Gap();
    Row(Share(2, Label(caption_)), field_);
    field_.SetText(Format(u"%d", number));
  }

  void OnOk() override {
    // Text without a leading number counts as 0, which both commands take as the start of the
    // book, so only the upper limit is checked.
    number = LeadingNumber(field_.GetText()).value_or(0);
    if (number > last_) return Refuse(field_);
    Accept();
  }

  const TextView caption_;
  const int last_;
  // `last_` must stay declared above this member, since members are initialised in that order and
  // the width is counted from it. A limit of 100 still gives five digits, 1234567 gives seven.
  EditControl& field_ =
      LineEdit({.maxLength = std::max(kUsualDigits, static_cast<int>(Format(u"%d", last_).size())),
                .digitsOnly = true,
                .countsUpTo = last_,
                .countWraps = shell.IsPocketPc(),
                .countsSideways = !shell.IsPocketPc()});
};

// A jump goes back to the start of a word, which from a page's first position leads into the page before.
std::optional<Position> FirstBreakOfPage(BookParser& parser, int page, int pageShift) {
  // With a shift of 10, page 3 runs from 2048 up to, but not including, 3072. The end is computed
  // in 64 bits and cut to the book's length.
  const Position end = static_cast<Position>(std::min<int64_t>(int64_t{page} << pageShift, parser.length));
  for (Position position = (page - 1) << pageShift; position < end; ++position) {
    if (parser.CharAt(position) == u' ' || parser.CharAt(position) == kParagraphMark) return position;
  }
  return std::nullopt;
}

void GoToPage(Shell& shell, int page) {
  ReaderView& view = shell.readerView;
  if (page <= 1) return view.CmdGoToStart();
  const bool isLast = page == view.PageCount();
  // The end is kept if the view then reports the last page. Otherwise the first break of that page
  // is used, and without one the view stays at the end.
  if (isLast) shell.GoToEnd();
  if (isLast && view.PageNumber() == page) return;

  const int pageShift = shell.settings.pageShift;
  if (const auto start = FirstBreakOfPage(*shell.currentBook.parser, page, pageShift)) {
    view.GoToPosition(*start);
  } else if (!isLast) {
    view.GoToPosition((page - 1) << pageShift);
  }
}

void GoToPercent(Shell& shell, int percent) {
  if (percent == 0) return shell.readerView.CmdGoToStart();
  if (percent == kWholeBook) return shell.GoToEnd();
  // In 64 bits, for 75 per cent of 30,000,000 passes through 2,250,000,000, too much for a 32-bit
  // int.
  const int64_t length = shell.currentBook.parser->length;
  shell.readerView.GoToPosition(static_cast<Position>(length * percent / kWholeBook));
}

}  // namespace

void CmdGoToPage(Shell& shell) {
  shell.readerView.StopAutoscroll();
  if (!shell.IsBookOpen()) return;
  GoToDialog dialog(shell, UiText::Page, shell.readerView.PageNumber(), shell.readerView.PageCount());
  if (dialog.Run()) GoToPage(shell, dialog.number);
}

void CmdGoToPercent(Shell& shell) {
  shell.readerView.StopAutoscroll();
  if (!shell.IsBookOpen()) return;
  GoToDialog dialog(shell, UiText::Position, static_cast<int>(shell.readerView.PercentRead()), kWholeBook);
  if (dialog.Run()) GoToPercent(shell, dialog.number);
}

}  // namespace folivo
