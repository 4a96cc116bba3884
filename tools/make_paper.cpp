// Draws the paper background: a warm, faintly mottled tile whose edges meet without a seam.
// usage: make_paper OUTPUT.bmp

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

#include "base/byte_writer.h"
#include "platform/file.h"
#include "platform/path.h"

namespace folivo {
namespace {

// Sums brightness offsets in one square array of doubles, then adds them to a fixed paper colour
// and writes a 24-bit bitmap. Five layers of noise go in first, then 500 fibres, and rounding to
// bytes comes last. All of them draw from one random engine in turn, so adding or dropping a layer
// changes whatever is drawn after it.
constexpr int kSide = 384;

// How much lighter or darker than the plain paper each pixel is.
class Tile {
 public:
  [[nodiscard]] double& At(int x, int y) { return shades_[Wrap(y) * kSide + Wrap(x)]; }

  // Smooth noise whose blots are about a cell wide.
  void Mottle(int cell, double strength) {
    // The cell must divide kSide: 32 gives 12 cells a side, but 5 would give 76, and x = 383 would
    // then read corner 76, past the end of its row.
    const int cells = kSide / cell;
    std::vector<double> corners(cells * cells);
    for (double& corner : corners) corner = Between(-strength, strength);
    // Blends the two corners around x on one row of corners. Row and column both wrap, so the last
    // cell blends back into corner 0.
    const auto along = [&](int row, int x) {
      const double* line = &corners[row % cells * cells];
      return std::lerp(line[x / cell], line[(x / cell + 1) % cells], Ease(x, cell));
    };
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        At(x, y) += std::lerp(along(y / cell, x), along(y / cell + 1, x), Ease(y, cell));
      }
    }
  }

  // A short, slightly bent thread.
  void AddFibre() {
    double x = Between(0, kSide), y = Between(0, kSide), angle = Between(0, 2 * std::numbers::pi);
    const double bend = Between(-0.12, 0.12), shade = Between(-4, 3);
    for (int left = static_cast<int>(Between(5, 18)); left > 0; --left, angle += bend) {
      At(static_cast<int>(x += std::cos(angle)), static_cast<int>(y += std::sin(angle))) += shade;
    }
  }

 private:
  // Adding kSide once is enough, as a fibre strays at most 18 pixels outside: -5 becomes 379 and
  // 390 becomes 6.
  static int Wrap(int coordinate) { return (coordinate + kSide) % kSide; }
  static double Ease(int coordinate, int cell) {
    // Rises from 0 with a level slope at both ends of a cell, so neighbours join without a crease:
    // in a cell of 32, 8 gives about 0.15 and 16 gives 0.5. For a cell of 1 it stays 0, leaving
    // each pixel its own corner.
    return (1 - std::cos(std::numbers::pi * (coordinate % cell) / cell)) / 2;
  }
  // The standard's distributions differ between libraries; the engine does not.
  double Between(double low, double high) { return std::lerp(low, high, 1.0 * random_() / random_.max()); }

  // Keeps its default seed, so each run draws the same numbers.
  std::mt19937 random_;
  std::vector<double> shades_ = std::vector<double>(kSide * kSide);
};

Bytes AsBitmapFile(Tile& tile) {
  constexpr uint32_t kInfoSize = 40, kHeadersSize = 14 + kInfoSize, kPixelsSize = kSide * kSide * 3;
  constexpr double kPaperBlueGreenRed[] = {224, 238, 245};
  static_assert(kSide * 3 % 4 == 0, "rows need no padding");

  ByteWriter file;
  file.Chars("BM").U32Le(kHeadersSize + kPixelsSize).Zeros(4).U32Le(kHeadersSize);
  file.U32Le(kInfoSize).U32Le(kSide).U32Le(kSide).U16Le(1).U16Le(24).U32Le(0).U32Le(kPixelsSize);
  // The fields above end at byte 38; the pixels must start at byte 54, as the header says.
  file.PadTo(kHeadersSize);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      for (const double plain : kPaperBlueGreenRed) {
        file.U8(std::clamp(std::lround(plain + tile.At(x, y)), 0L, 255L));
      }
    }
  }
  return file.Release();
}

Bytes DrawPaper() {
  Tile tile;
  tile.Mottle(32, 0.7);
  tile.Mottle(12, 0.9);
  tile.Mottle(4, 1.2);
  tile.Mottle(2, 1.5);
  tile.Mottle(1, 1.5);
  for (int fibres = 500; fibres > 0; --fibres) tile.AddFibre();
  return AsBitmapFile(tile);
}

}  // namespace
}  // namespace folivo

int main(int argc, char** argv) {
  if (argc == 2 && folivo::WriteWholeFile(folivo::PathFromHost(argv[1]), folivo::DrawPaper())) return 0;
  std::fputs("usage: make_paper OUTPUT.bmp (in a folder that can be written)\n", stderr);
  return 1;
}
