#include "platform/qt/dialog/row_panel.h"

#include <algorithm>
#include <numeric>

#include <QScrollBar>
#include <QWheelEvent>

namespace folivo {
namespace {

using Place = RowPanel::Place;

// In line heights. In a wider window the rows stand in the middle.
constexpr int kWidestRow = 40;

// Shares the width out. A cell whose share is less than its minimum gets that, at the others' cost.
std::vector<int> ShareWidth(std::span<const Place> places, const std::vector<int>& minimums, int width) {
  std::vector<int> shares;
  for (const Place& place : places) shares.push_back(place.share);
  std::vector<int> widths = minimums;
  for (bool settled = false; !settled;) {
    int room = width;
    for (size_t i = 0; i < shares.size(); ++i) room -= shares[i] == 0 ? minimums[i] : 0;
    int sharesLeft = std::accumulate(shares.begin(), shares.end(), 0);
    settled = true;
    for (size_t i = 0; i < shares.size() && settled; ++i) {
      if (shares[i] == 0) continue;
      const int part = room * shares[i] / sharesLeft;
      room -= part;
      sharesLeft -= shares[i];
      widths[i] = std::max(part, minimums[i]);
      if (part < minimums[i]) {
        shares[i] = 0;
        settled = false;
      }
    }
  }
  return widths;
}

bool HaveSameShares(const std::vector<Place>& a, const std::vector<Place>& b) {
  return std::ranges::equal(a, b, {}, &Place::share, &Place::share);
}

}  // namespace

RowPanel::RowPanel(const Theme& theme, QWidget* parent)
    : QWidget(parent), theme_(theme), sheet_(new QWidget(this)), scrollBar_(new QScrollBar(this)) {
  setStyleSheet(theme.StyleSheet());
  scrollBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int top) { sheet_->move(0, -top); });
}

void RowPanel::AddRow(std::vector<Place> places) {
  for (const Place& place : places) {
    if (!place.widget) continue;
    place.widget->onResized = [this] {
      if (isVisible()) Arrange();
    };
    place.widget->Widget().show();
  }
  rows_.push_back({std::move(places)});
}

void RowPanel::AddGap(GapSize size) {
  if (!rows_.empty()) rows_.back().gapAfter += theme_.lineHeight / (size == GapSize::Small ? 4 : 2);
}

std::vector<CellWidget*> RowPanel::Cells() const {
  std::vector<CellWidget*> cells;
  for (const Row& row : rows_) {
    for (const Place& place : row.places) {
      if (place.widget) cells.push_back(place.widget);
    }
  }
  return cells;
}

int RowPanel::SideMargin(int width) const {
  return std::max(std::clamp(width / 36, 4, 16), (width - kWidestRow * theme_.lineHeight) / 2);
}

int RowPanel::EndMargin() const { return std::clamp(height() / 44, 4, 14); }

std::vector<int> RowPanel::Minimums(std::span<const Place> places) const {
  std::vector<int> minimums;
  for (const Place& place : places) {
    const int own = place.widget ? place.widget->MinimumWidth() : 0;
    minimums.push_back(place.share == Cell::kSquare ? std::max(own, theme_.fieldHeight) : own);
  }
  return minimums;
}

// Neighbouring rows that are split alike keep their cells in columns.
std::vector<int> RowPanel::ColumnMinimums(const Row& row) const {
  std::vector<int> minimums = Minimums(row.places);
  if (row.places.size() == 1) return minimums;
  const Row* first = &row;
  while (first != rows_.data() && HaveSameShares(first[-1].places, row.places)) --first;
  for (const Row& other : std::span(first, rows_.data() + rows_.size())) {
    if (!HaveSameShares(other.places, row.places)) break;
    std::ranges::transform(minimums, Minimums(other.places), minimums.begin(), std::ranges::max);
  }
  return minimums;
}

// The widest cells give up width first, as far as their text can be condensed, and only when the whole
// row then fits.
void RowPanel::Condense(std::span<const Place> places, std::vector<int>& minimums, int width) const {
  std::vector<int> condensed = minimums;
  std::vector<size_t> widestFirst(places.size());
  std::iota(widestFirst.begin(), widestFirst.end(), size_t{0});
  std::ranges::stable_sort(widestFirst, std::ranges::greater(), [&](size_t i) { return minimums[i]; });
  int excess =
      std::accumulate(minimums.begin(), minimums.end(), CellSpacing() * (std::ssize(minimums) - 1)) - width;
  for (const size_t i : widestFirst) {
    if (excess <= 0 || !places[i].widget) continue;
    const int given = std::clamp(minimums[i] - places[i].widget->CondensedWidth(), 0, excess);
    condensed[i] -= given;
    excess -= given;
  }
  if (excess <= 0) minimums = std::move(condensed);
}

bool RowPanel::Fits(const std::vector<int>& widths, int width) const {
  return std::accumulate(widths.begin(), widths.end(), CellSpacing() * (std::ssize(widths) - 1)) <= width;
}

void RowPanel::AddLines(std::span<const Place> places, std::vector<int> minimums, int width,
                        std::vector<Line>& lines) const {
  if (!Fits(minimums, width)) minimums = Minimums(places);
  if (!Fits(minimums, width)) Condense(places, minimums, width);
  if (!Fits(minimums, width)) {
    const auto isShared = [](const Place& place) { return place.share != Cell::kSquare; };
    if (std::ranges::count_if(places, isShared) > 1) {
      // A square stays with the cell after it.
      const size_t half = std::max<size_t>(places.size() / 2, isShared(places.front()) ? 1 : 2);
      for (const auto part : {places.first(half), places.subspan(half)})
        AddLines(part, Minimums(part), width, lines);
      return;
    }
    if (!places.front().widget && places.size() > 1)
      return AddLines(places.subspan(1), Minimums(places.subspan(1)), width, lines);
    for (size_t i = 0; i < places.size(); ++i) minimums[i] = isShared(places[i]) ? 0 : minimums[i];
  }

  Line line{places,
            ShareWidth(places, minimums, width - CellSpacing() * static_cast<int>(places.size() - 1))};
  for (size_t i = 0; i < places.size(); ++i) {
    if (!places[i].widget) continue;
    line.height = std::max(line.height, places[i].widget->HeightFor(line.widths[i]));
    line.fills |= places[i].widget->Fills();
  }
  line.gapAfter = theme_.padding * 2 / 3;
  lines.push_back(std::move(line));
}

std::vector<RowPanel::Line> RowPanel::BreakIntoLines(int width) const {
  std::vector<Line> lines;
  for (const Row& row : rows_) {
    AddLines(row.places, ColumnMinimums(row), width, lines);
    lines.back().gapAfter += row.gapAfter;
  }
  if (!lines.empty()) lines.back().gapAfter = 0;
  return lines;
}

int RowPanel::TotalHeight(const std::vector<Line>& lines) const {
  int total = 2 * EndMargin();
  for (const Line& line : lines) total += line.height + line.gapAfter;
  return total;
}

void RowPanel::MoveControls(const std::vector<Line>& lines, int left, int spareHeight) const {
  const auto filling = static_cast<int>(std::ranges::count(lines, true, &Line::fills));
  int top = EndMargin();
  for (const Line& line : lines) {
    const int lineHeight = line.height + (line.fills ? spareHeight / filling : 0);
    int x = left;
    for (size_t i = 0; i < line.places.size(); x += line.widths[i++] + CellSpacing()) {
      CellWidget* cell = line.places[i].widget;
      if (!cell) continue;
      const int height = cell->Fills() ? lineHeight : cell->HeightFor(line.widths[i]);
      cell->Widget().setGeometry(x, top + (lineHeight - height) / 2, line.widths[i], height);
    }
    top += lineHeight + line.gapAfter;
  }
}

void RowPanel::Arrange() {
  const int margin = SideMargin(width());
  std::vector<Line> lines = BreakIntoLines(width() - 2 * margin);
  const bool scrolls = TotalHeight(lines) > height();
  const int barWidth = scrolls ? scrollBar_->sizeHint().width() : 0;
  if (barWidth > margin) lines = BreakIntoLines(width() - margin - barWidth);

  const int total = TotalHeight(lines);
  sheet_->resize(width() - barWidth, std::max(total, height()));
  MoveControls(lines, margin, std::max(0, height() - total));
  scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
  scrollBar_->setRange(0, sheet_->height() - height());
  scrollBar_->setPageStep(height());
  scrollBar_->setSingleStep(height());  // the arrows of the bar move a whole page too
  scrollBar_->setVisible(scrolls);
}

// With room above it for its caption, and all the way when it is the first or the last control: a
// preview or a note below the last one is shown with it.
void RowPanel::Reveal(const QWidget& control) {
  const int context = std::clamp((height() - control.height()) / 2, 0, 2 * theme_.fieldHeight);
  const int highest =
      IsLastToFocus(control) ? scrollBar_->maximum() : control.geometry().bottom() + context - height();
  scrollBar_->setValue(std::min(std::max(scrollBar_->value(), highest), control.y() - context));
}

bool RowPanel::IsLastToFocus(const QWidget& control) const {
  const std::vector<CellWidget*> cells = Cells();
  const auto after = std::ranges::find(cells, &control, [](CellWidget* cell) { return &cell->Widget(); });
  return after != cells.end() && std::none_of(after + 1, cells.end(), [](CellWidget* cell) {
           return cell->Widget().focusPolicy() != Qt::NoFocus && cell->Widget().isEnabled();
         });
}

void RowPanel::ScrollPages(int pages) { scrollBar_->setValue(scrollBar_->value() + pages * height()); }

void RowPanel::resizeEvent(QResizeEvent* /*event*/) {
  Arrange();
  scrollBar_->setValue(0);
}

void RowPanel::wheelEvent(QWheelEvent* event) {
  constexpr int kNotch = 120, kLinesPerNotch = 3;
  scrollBar_->setValue(scrollBar_->value() -
                       event->angleDelta().y() * kLinesPerNotch * theme_.lineHeight / kNotch);
}

}  // namespace folivo
