#include <csetjmp>
#include <cstdio>

#include "sources/pictures/decode_picture.h"

// libjpeg's header needs <cstdio> before it.
#include <jpeglib.h>

namespace folivo {
namespace {

constexpr unsigned kMaxShownSide = 1280;
constexpr unsigned kMaxScaleDown = 8;
constexpr long kMaxWorkingMemory = 128 << 20;
constexpr int kMaxScans = 100;  // each scan of a progressive picture costs a pass over all of it

class JpegReader {
 public:
  JpegReader() {
    info_.err = jpeg_std_error(&errors_);
    info_.client_data = this;
    errors_.error_exit = GiveUp;
    errors_.emit_message = OnWarning;
    progress_.progress_monitor = OnProgress;
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&info_); }

  // libjpeg reports errors by a jump, so nothing here may need destroying.
  bool Read(ByteView bytes, Image& image) {
    if (setjmp(failure_) != 0) return false;
    jpeg_create_decompress(&info_);
    info_.mem->max_memory_to_use = kMaxWorkingMemory;
    info_.progress = &progress_;
    jpeg_mem_src(&info_, bytes.data(), bytes.size());
    jpeg_read_header(&info_, TRUE);
    // A picture cut short shows the part that arrived, and the library fills the rest; one that
    // ends before its first pixels has nothing to show.
    if (info_.src->bytes_in_buffer == 0) return false;

    info_.out_color_space = JCS_EXT_BGRA;
    const unsigned side = std::max(info_.image_width, info_.image_height);
    while (side / info_.scale_denom > kMaxShownSide && info_.scale_denom < kMaxScaleDown)
      info_.scale_denom *= 2;
    jpeg_calc_output_dimensions(&info_);
    if (!IsSanePictureSize(info_.output_width, info_.output_height)) return false;

    jpeg_start_decompress(&info_);
    image = Image({static_cast<int>(info_.output_width), static_cast<int>(info_.output_height)});
    for (int y = 0; y < image.Height(); ++y) {
      auto* row = reinterpret_cast<JSAMPROW>(image.Row(y).data());
      jpeg_read_scanlines(&info_, &row, 1);
    }
    return true;
  }

 private:
  static JpegReader& Of(j_common_ptr common) { return *static_cast<JpegReader*>(common->client_data); }

  static void GiveUp(j_common_ptr common) { std::longjmp(Of(common).failure_, 1); }

  // Damaged or missing data is no reason to stop: the library puts something in its place.
  static void OnWarning(j_common_ptr /*common*/, int /*level*/) {}

  static void OnProgress(j_common_ptr common) {
    if (Of(common).info_.input_scan_number > kMaxScans) GiveUp(common);
  }

  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf failure_{};
};

}  // namespace

std::optional<Image> DecodeJpeg(ByteView bytes) {
  Image image;
  if (!JpegReader().Read(bytes, image)) return std::nullopt;
  return image;
}

}  // namespace folivo
