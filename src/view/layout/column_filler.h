#pragma once

#include "view/layout/laid_out_page.h"
#include "view/layout/layout_settings.h"

namespace folivo {

// Stacks lines in one column of a page, aligned and in their places.
class ColumnFiller {
 public:
  ColumnFiller(const LayoutSettings& settings, Column column, std::vector<LaidOutLine>& pageLines)
      : settings_(settings), column_(column), lines_(pageLines), firstLine_(pageLines.size()) {}

  // The first line that shows something always has room, however tall it is.
  [[nodiscard]] bool HasRoomFor(const LaidOutLine& line) const;
  // Drops what comes before that line.
  void Add(LaidOutLine line);

  [[nodiscard]] int HeightLeft() const { return std::max(settings_.textArea.height - usedHeight_, 0); }

 private:
  [[nodiscard]] bool IsEmpty() const { return lines_.size() == firstLine_; }
  void Align(LaidOutLine& line) const;
  void CentreLonePicture();

  const LayoutSettings& settings_;
  Column column_;
  std::vector<LaidOutLine>& lines_;
  size_t firstLine_;
  int usedHeight_ = 0;
};

}  // namespace folivo
