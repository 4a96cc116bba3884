/*
 * Decodes a Windows or OS/2 bitmap held in memory into an Image. The header is read first and
 * judged before any size derived from it is used; then the palette or the colour masks are read,
 * and the rows are converted pixel by pixel. All three steps share one ByteReader, whose state is
 * checked once, after the last read and before the image is allocated. The signature is not looked
 * at here.
 */
#include <array>
#include <cstdlib>

#include "base/byte_reader.h"
#include "sources/pictures/decode_picture.h"

namespace folivo {
namespace {

constexpr size_t kDataOffsetField = 10;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kOs2HeaderSize = 64;
constexpr int kMaxIndexedBits = 8;

enum class Compression : uint32_t { None = 0, BitFields = 3 };

struct BmpHeader {
  uint32_t dataOffset = 0;
  uint32_t size = 0;
  int64_t width = 0;
  int64_t height = 0;  // negative when the top row comes first
  int planes = 0;
  int bitCount = 0;
  Compression compression = Compression::None;
  uint32_t imageSize = 0;
  uint32_t colourCount = 0;

  // Bytes of a stored row, which is padded to a multiple of four: 3 pixels of 24 bits are 72 bits,
  // (72 + 31) / 32 = 3 words, so 12 bytes.
  [[nodiscard]] size_t Stride() const { return (width * bitCount + 31) / 32 * 4; }
  [[nodiscard]] size_t PixelBytes() const { return Stride() * std::abs(height); }
};

BmpHeader ReadHeader(ByteReader& reader) {
  BmpHeader header;
  // The header's own size follows this field directly, so the reads below run on without another
  // At.
  header.dataOffset = reader.At(kDataOffsetField).U32Le();
  header.size = reader.U32Le();
  const bool core = header.size == kCoreHeaderSize;
  // The core header has unsigned 16-bit sides, so its rows are always bottom up. The 64-bit fields
  // let abs take even the lowest 32-bit height.
  header.width = core ? reader.U16Le() : reader.I32Le();
  header.height = core ? reader.U16Le() : reader.I32Le();
  header.planes = reader.U16Le();
  header.bitCount = reader.U16Le();
  if (core) return header;

  // An unknown method is kept as its number here and refused by IsSupported.
  header.compression = Compression{reader.U32Le()};
  header.imageSize = reader.U32Le();
  header.colourCount = reader.Skip(2 * sizeof(uint32_t)).U32Le();  // after the two resolutions
  return header;
}

bool IsSupported(const BmpHeader& header) {
  constexpr std::array kBitCounts{1, 2, 4, 8, 16, 24, 32};
  if (!IsSanePictureSize(header.width, std::abs(header.height)) || header.dataOffset == 0) return false;
  if (std::ranges::find(kBitCounts, header.bitCount) == kBitCounts.end()) return false;

  const bool plain = header.compression == Compression::None;
  if (header.size == kCoreHeaderSize || header.size == kInfoHeaderSize || header.size == kOs2HeaderSize) {
    return plain || (header.compression == Compression::BitFields && header.bitCount > kMaxIndexedBits);
  }
  // A header of another length is taken only when its fields agree with each other: at 3 by 2
  // pixels of 24 bits, imageSize must be exactly 24.
  return header.size > kInfoHeaderSize && plain && header.imageSize == header.PixelBytes() &&
         header.planes == 1 && header.colourCount == 0;
}

// Turns the stored value of a pixel into its colour, by the palette or by three masks.
class PixelFormat {
 public:
  PixelFormat(const BmpHeader& header, ByteReader& reader) : bitCount_(header.bitCount) {
    reader.At(kFileHeaderSize + header.size);
    // An index beyond the colours that the file lists shows as black.
    palette_.fill(Image::Pixel(kBlack));
    if (bitCount_ <= kMaxIndexedBits) {
      // A count of 0 means every value the bits can hold, such as 16 for 4 bits. A larger count
      // than the palette has room for is cut to 256.
      const size_t count = header.colourCount == 0 ? 1U << bitCount_ : header.colourCount;
      for (uint32_t& colour : std::span(palette_).first(std::min(count, palette_.size()))) {
        const auto [blue, green, red] = reader.Record<std::array<uint8_t, 3>>();
        colour = Image::Pixel(red, green, blue);
        // Entries take three bytes after a core header and four after the others.
        if (header.size != kCoreHeaderSize) reader.Skip(1);
      }
    } else if (header.compression == Compression::BitFields) {
      masks_ = reader.Record<Masks>();
    } else if (bitCount_ == 16) {
      masks_ = {0x7C00, 0x03E0, 0x001F};
    }
  }

  [[nodiscard]] uint32_t PixelAt(ByteView row, size_t x) const {
    const size_t bit = x * bitCount_;
    if (bitCount_ <= kMaxIndexedBits)
      return palette_[row[bit / 8] >> (8 - bitCount_ - bit % 8) & ((1 << bitCount_) - 1)];
    uint32_t value = 0;
    for (int i = 0; i < bitCount_ / 8; ++i) value |= uint32_t{row[bit / 8 + i]} << (8 * i);
    return Image::Pixel(Channel(value, masks_[0]), Channel(value, masks_[1]), Channel(value, masks_[2]));
  }

 private:
  using Masks = std::array<uint32_t, 3>;

  // Scales the masked bits to 0..255 without shifting them down: 0x0200 under 0x03E0 gives 512 *
  // 255 / 992 = 131. The product needs 64 bits when the mask lies high.
  static uint8_t Channel(uint32_t value, uint32_t mask) {
    return mask == 0 ? 0 : static_cast<uint8_t>(uint64_t{value & mask} * UINT8_MAX / mask);
  }

  int bitCount_;
  std::array<uint32_t, 256> palette_{};
  Masks masks_{0xFF0000, 0x00FF00, 0x0000FF};
};

}  // namespace

std::optional<Image> DecodeBmp(ByteView bytes) {
  ByteReader reader(bytes);
  const BmpHeader header = ReadHeader(reader);
  if (!IsSupported(header)) return std::nullopt;
  const PixelFormat format(header, reader);
  const ByteView pixels = reader.At(header.dataOffset).Take(header.PixelBytes());
  if (!reader.Ok()) return std::nullopt;

  Image image({static_cast<int>(header.width), static_cast<int>(std::abs(header.height))});
  for (int y = 0; y < image.Height(); ++y) {
    // With a positive height the last stored row is the top one, so of 10 rows y = 0 reads row 9.
    const ByteView stored =
        pixels.subspan(header.Stride() * (header.height < 0 ? y : image.Height() - 1 - y));
    const auto row = image.Row(y);
    for (size_t x = 0; x < row.size(); ++x) row[x] = format.PixelAt(stored, x);
  }
  return image;
}

}  // namespace folivo
