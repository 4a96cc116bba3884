#include "sources/containers/seekable_inflater.h"

#include <algorithm>
#include <array>

namespace folivo {
namespace {

// Each point holds a whole inflater of about 87 KB. Inflation is quick enough that a jump may start
// half a megabyte before where it lands.
constexpr size_t kMaxRestartPoints = 20;
constexpr int64_t kFirstSpacing = 64 * 1024;
constexpr int64_t kInputSize = 32 * 1024;
constexpr int64_t kSkipStep = 32 * 1024;

}  // namespace

SeekableInflater::SeekableInflater(BookFile& book, SourceOffset dataOffset, int32_t packedSize)
    : book_(book),
      dataEnd_(std::min<int64_t>(int64_t{dataOffset} + packedSize, book.fileSize)),
      cursor_{Inflater(DeflateFraming::Raw), dataOffset, 0},
      restartPoints_{cursor_},
      spacing_(kFirstSpacing) {}

SeekableInflater::Result SeekableInflater::Read(SourceOffset position, ByteSpan& buffer) {
  ByteSpan room = buffer;
  Result result = Fill(position, room);
  // The call that met damage gave nothing, also of the bytes before the damage.
  if (result == Result::Damaged && LocateDamage()) {
    room = buffer;
    result = Fill(position, room);
  }
  if (result == Result::Ended || result == Result::Damaged) {
    buffer = buffer.first(std::max<int64_t>(cursor_.position - position, 0));
  }
  if (result == Result::Damaged || result == Result::ReadFailed) {
    // A second try should read the file anew.
    RestartFrom(restartPoints_.front());
  }
  return result;
}

SeekableInflater::Result SeekableInflater::Fill(int64_t position, ByteSpan& room) {
  const Result result = SeekTo(position);
  return result == Result::Done ? Advance(room) : result;
}

std::optional<int32_t> SeekableInflater::MeasureSize(int32_t maxSize) {
  if (SeekTo(int64_t{maxSize} + 1) != Result::Ended) return std::nullopt;
  return length_;
}

SeekableInflater::Result SeekableInflater::SeekTo(int64_t position) {
  const Cursor& nearest = restartPoints_[LastPointAtOrBefore(position)];
  if (cursor_.position > position || cursor_.position < nearest.position) RestartFrom(nearest);

  std::array<uint8_t, kSkipStep> skipped;
  Result result = Result::Done;
  while (result == Result::Done && cursor_.position < position) {
    ByteSpan room = ByteSpan(skipped).first(std::min(kSkipStep, position - cursor_.position));
    result = Advance(room);
  }
  return result;
}

// The output is left as the part of it that was not filled.
SeekableInflater::Result SeekableInflater::Advance(ByteSpan& output) {
  KeepRestartPoint();
  while (true) {
    const size_t inputBefore = input_.size();
    const size_t outputBefore = output.size();
    const Inflater::Status status = cursor_.inflater.Inflate(input_, output);
    cursor_.fileOffset += static_cast<int64_t>(inputBefore - input_.size());
    cursor_.position += static_cast<int64_t>(outputBefore - output.size());
    inflatedBytes_ += static_cast<int64_t>(outputBefore - output.size());

    if (status == Inflater::Status::Damaged) return Result::Damaged;
    if (output.empty()) return Result::Done;
    if (status == Inflater::Status::End) {
      length_ = static_cast<int32_t>(cursor_.position);
      return Result::Ended;
    }
    if (cursor_.fileOffset >= dataEnd_) return Result::Damaged;
    if (!RefillInput()) return Result::ReadFailed;
  }
}

bool SeekableInflater::RefillInput() {
  input_ = {};
  inputBuffer_.resize(std::min(kInputSize, dataEnd_ - cursor_.fileOffset));
  if (!book_.ReadAt(cursor_.fileOffset, inputBuffer_)) return false;
  input_ = inputBuffer_;
  return true;
}

// The damage lies in the input of the call that met it, or just before. Where it begins is found
// from the last restart point before it whose own state holds none of it, and the data is taken to
// end there: from any point, reading then gives every byte before the damage, and the same bytes.
bool SeekableInflater::LocateDamage() {
  if (damageLocated_) return false;
  const int64_t end = std::min(cursor_.fileOffset + static_cast<int64_t>(input_.size()), dataEnd_);
  for (size_t index = LastPointAtOrBefore(cursor_.position);; --index) {
    const Cursor& point = restartPoints_[index];
    Bytes packed(static_cast<size_t>(std::max<int64_t>(end - point.fileOffset, 0)));
    const auto count = book_.ReadAt(point.fileOffset, packed);
    if (!count) return false;
    packed.resize(*count);
    // The first point has taken nothing, and so holds no damage.
    if (const auto length = UndamagedInputLength(point.inflater, packed); length || index == 0) {
      dataEnd_ = point.fileOffset + static_cast<int64_t>(length.value_or(0));
      break;
    }
  }
  damageLocated_ = true;
  // A point that has taken input beyond might inflate a code more, or meet the damage itself.
  std::erase_if(restartPoints_, [&](const Cursor& point) { return point.fileOffset > dataEnd_; });
  RestartFrom(restartPoints_.front());
  return true;
}

size_t SeekableInflater::LastPointAtOrBefore(int64_t position) const {
  const auto after = std::ranges::upper_bound(restartPoints_, position, {}, &Cursor::position);
  return static_cast<size_t>(std::prev(after) - restartPoints_.begin());
}

void SeekableInflater::RestartFrom(const Cursor& point) {
  cursor_ = point;
  input_ = {};
}

void SeekableInflater::KeepRestartPoint() {
  if (cursor_.position < restartPoints_.back().position + spacing_) return;
  if (restartPoints_.size() == kMaxRestartPoints) {
    std::vector<Cursor> thinned;
    for (size_t i = 0; i < restartPoints_.size(); i += 2) thinned.push_back(std::move(restartPoints_[i]));
    restartPoints_ = std::move(thinned);
    spacing_ *= 2;
  }
  restartPoints_.push_back(cursor_);
}

}  // namespace folivo
