/*
 * Paints a picture behind the page, either repeated as tiles or cut into a grid of cells whose
 * corners keep their size while the parts between them stretch. The kind is settled once, from the
 * file name and the picture's proportions, and PaintBackground chooses the method by it. A picture
 * that cannot be loaded becomes an empty one, which paints nothing.
 */
#include "view/look/background_picture.h"

#include <vector>

#include "platform/file.h"
#include "platform/path.h"
#include "sources/pictures/decode_picture.h"

namespace folivo {
namespace {

constexpr size_t kMaxFileSize = 100 << 20;
constexpr int kCellRows = 3;

// The bottom rows of a frame's picture belong to the status line; its middle cells are that much
// shorter.
constexpr int kStatusStripHeight = 16;

// A row or column of cells: where it lies on the page and in the picture.
struct Band {
  int from, to;
  int sourceFrom, sourceTo;
};

// A frame needs both the name and the exact shape: at 150 high a cell is 50, so ".m2.bmp" must be
// 250 wide and ".m1.bmp" 150. Anything else is tiled.
FrameKind KindOf(TextView name, Size size) {
  const int cell = size.height / kCellRows;
  if (cell <= kStatusStripHeight || size.height != cell * kCellRows) return FrameKind::Tiled;
  const Text lowerName = ToLower(name);
  if (Contains(lowerName, u".m2.bmp") && size.width == 5 * cell) return FrameKind::TwoPages;
  if (Contains(lowerName, u".m1.bmp") && size.width == 3 * cell) return FrameKind::Stretchable;
  return FrameKind::Tiled;
}

// With cells of 50 on a page 600 wide, two pages have edges at 0, 50, 275, 325, 550 and 600: the
// spine keeps its width and the bands beside it stretch.
std::vector<Band> Columns(FrameKind kind, int cell, int width) {
  const int spine = width / 2 - cell / 2;
  const std::vector<int> edges = kind == FrameKind::TwoPages
                                     ? std::vector{0, cell, spine, spine + cell, width - cell, width}
                                     : std::vector{0, cell, width - cell, width};
  std::vector<Band> columns;
  for (int i = 0; i + 1 < std::ssize(edges); ++i)
    columns.push_back({edges[i], edges[i + 1], i * cell, (i + 1) * cell});
  return columns;
}

std::vector<Band> Rows(int cell, int height) {
  // For cells of 50 this is 84: the middle row comes from 50 to 84, the bottom one from 84 to 134,
  // and the last 16 rows are left for the status line.
  const int bottomCells = 2 * cell - kStatusStripHeight;
  return {{0, cell, 0, cell},
          {cell, height - cell, cell, bottomCells},
          {height - cell, height, bottomCells, bottomCells + cell}};
}

}  // namespace

// The kind is read from image_, as the parameter has been moved from by then; image_ must
// therefore be declared before kind_.
BackgroundPicture::BackgroundPicture(TextView name, Image image)
    : image_(std::move(image)), kind_(KindOf(name, image_.GetSize())) {}

void BackgroundPicture::PaintBackground(Canvas& canvas, const PageGeometry& geometry, ImageMode mode) const {
  // A tile without width or height would keep the loops in PaintTiles from advancing.
  if (IsEmpty()) return;
  if (kind_ == FrameKind::Tiled)
    PaintTiles(canvas, geometry.page, mode);
  else
    PaintFrame(canvas, geometry, mode);
}

void BackgroundPicture::PaintTiles(Canvas& canvas, const Rect& page, ImageMode mode) const {
  const Rect tile = Rect::At({}, image_.GetSize()).Intersected(page);
  canvas.DrawImage(tile, image_, tile, mode);
  // The mode is applied once, to the first tile; the rest are copies of what is already on the
  // canvas. The top row has to be complete before it is copied downwards.
  for (int x = tile.right; x < page.right; x += tile.right) canvas.Copy({x, 0}, canvas.Target(), tile);
  const Rect row{0, 0, page.right, tile.bottom};
  for (int y = tile.bottom; y < page.bottom; y += tile.bottom) canvas.Copy({0, y}, canvas.Target(), row);
}

void BackgroundPicture::PaintFrame(Canvas& canvas, const PageGeometry& geometry, ImageMode mode) const {
  const auto draw = [&](const Rect& area, const Rect& part) {
    if (!area.IsEmpty()) canvas.DrawImage(area, image_, part, mode);
  };
  const int cell = image_.Height() / kCellRows;
  for (const Band& row : Rows(cell, geometry.status.top)) {
    for (const Band& column : Columns(kind_, cell, geometry.page.Width())) {
      draw({column.from, row.from, column.to, row.to},
           {column.sourceFrom, row.sourceFrom, column.sourceTo, row.sourceTo});
    }
  }
  draw(geometry.status, {0, image_.Height() - kStatusStripHeight, image_.Width(), image_.Height()});
}

BackgroundPicture LoadBackgroundPicture(TextView folder, TextView name) {
  // The name may come from somebody else's profile file, so it cannot leave the folder.
  const TextView fileName = FileNameOf(name);
  if (fileName.empty()) return {};
  const auto file = ReadWholeFile(AsFolder(folder) + Text(fileName), kMaxFileSize);
  auto image = file ? DecodePicture(*file) : std::nullopt;
  return image ? BackgroundPicture(fileName, std::move(*image)) : BackgroundPicture();
}

}  // namespace folivo
