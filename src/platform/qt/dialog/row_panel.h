#pragma once

#include <span>
#include <vector>

#include <QWidget>

#include "platform/qt/dialog/cell_widget.h"

class QScrollBar;

namespace folivo {

// Places a dialog's rows one under another, and scrolls them when they do not fit.
class RowPanel final : public QWidget {
 public:
  struct Place {
    CellWidget* widget = nullptr;
    int share = 1;  // as Cell::share
  };

  RowPanel(const Theme& theme, QWidget* parent);

  // The parent of the controls.
  [[nodiscard]] QWidget* Sheet() const { return sheet_; }
  void AddRow(std::vector<Place> places);
  void AddGap(GapSize size);
  // Row by row.
  [[nodiscard]] std::vector<CellWidget*> Cells() const;

  // The space at either side of the rows of a panel so wide.
  [[nodiscard]] int SideMargin(int width) const;
  void Arrange();
  void Reveal(const QWidget& control);
  void ScrollPages(int pages);

 private:
  struct Row {
    std::vector<Place> places;
    int gapAfter = 0;
  };
  // Cells that stand side by side: a row, or a part of one that had to be broken.
  struct Line {
    std::span<const Place> places;
    std::vector<int> widths;
    int height = 0;
    int gapAfter = 0;
    bool fills = false;
  };

  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  [[nodiscard]] std::vector<Line> BreakIntoLines(int width) const;
  void AddLines(std::span<const Place> places, std::vector<int> minimums, int width,
                std::vector<Line>& lines) const;
  [[nodiscard]] std::vector<int> Minimums(std::span<const Place> places) const;
  [[nodiscard]] std::vector<int> ColumnMinimums(const Row& row) const;
  void Condense(std::span<const Place> places, std::vector<int>& minimums, int width) const;
  [[nodiscard]] bool Fits(const std::vector<int>& widths, int width) const;
  [[nodiscard]] int TotalHeight(const std::vector<Line>& lines) const;
  void MoveControls(const std::vector<Line>& lines, int left, int spareHeight) const;

  [[nodiscard]] bool IsLastToFocus(const QWidget& control) const;
  [[nodiscard]] int CellSpacing() const { return theme_.padding + 1; }
  [[nodiscard]] int EndMargin() const;

  const Theme& theme_;
  QWidget* sheet_;
  QScrollBar* scrollBar_;
  std::vector<Row> rows_;
};

}  // namespace folivo
