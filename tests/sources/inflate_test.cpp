/*
 * Damaged deflate data goes through both inflaters and through zlib, and the results are compared.
 * SeekableInflater reads from a book file at chosen offsets, so it is also checked against itself
 * with other step sizes and backwards. RecordInflater fills a buffer of known size in one call,
 * and is checked for what it leaves behind the damage. The damage is either an invalid block after
 * a known amount of text or a single flipped bit.
 */
#include "sources/inflate.h"

#include <zlib.h>

#include <gmock/gmock.h>

#include "sources/containers/seekable_inflater.h"
#include "support/containers/packing.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

// The longest run that one deflate code can copy. It is the slack allowed in ExpectAsZlibGives,
// because the last code before the damage may be worth this many bytes.
constexpr size_t kLongestMatch = 258;

// What zlib gives of the data before it finds it damaged.
std::string ZlibBeforeDamage(ByteView packed, DeflateFraming framing, size_t room) {
  std::string inflated(room, '\0');
  z_stream stream{};
  // Negative window bits tell zlib to expect raw deflate data without a zlib header.
  inflateInit2(&stream, framing == DeflateFraming::Raw ? -MAX_WBITS : MAX_WBITS);
  stream.next_in = const_cast<uint8_t*>(packed.data());
  stream.avail_in = packed.size();
  stream.next_out = reinterpret_cast<uint8_t*>(inflated.data());
  stream.avail_out = room;
  // The return code is not looked at, since an error is expected here; what counts is the output
  // written before it, which is the room less what is still available.
  inflate(&stream, Z_SYNC_FLUSH);
  inflated.resize(room - stream.avail_out);
  inflateEnd(&stream);
  return inflated;
}

Bytes Flipped(Bytes bytes, size_t offset, int bit) {
  bytes[offset] ^= 1 << bit;
  return bytes;
}

struct DamagedData {
  std::string what;
  Bytes packed;
};

// Data that turns invalid at a block, and data in which a bit of the codes has flipped.
std::vector<DamagedData> DamagedCopies(std::string_view text) {
  const ByteView bytes = AsBytes(text);
  std::vector<DamagedData> copies;
  for (const size_t good : {1, 16'383, 61'473, 200'000, 1'000'000}) {
    copies.push_back({"invalid after " + std::to_string(good), DeflateDamagedAfter(bytes, good)});
  }
  const Bytes sound = Deflate(bytes, DeflateFraming::Raw);
  // The flips lie early, in the middle and near the end of the packed data; the last offset needs
  // more than 100 packed bytes, or the subtraction would wrap.
  for (const size_t offset : {sound.size() / 7, sound.size() / 3, sound.size() - 100}) {
    for (const int bit : {0, 3, 6}) {
      copies.push_back({"bit " + std::to_string(bit) + " of byte " + std::to_string(offset) + " flipped",
                        Flipped(sound, offset, bit)});
    }
  }
  return copies;
}

// Ours is what zlib gives, but for the codes in the last byte before the damage. Where zlib refuses
// a damaged code table, the library may read on.
void ExpectAsZlibGives(std::string_view ours, std::string_view zlibs, const std::string& what) {
  // The common length is at most zlib's, so the subtraction below cannot wrap. If zlib gives 1,258
  // bytes, 1,000 of ours pass and 999 fail; giving more than zlib is no failure.
  const size_t common = std::min(ours.size(), zlibs.size());
  EXPECT_TRUE(ours.substr(0, common) == zlibs.substr(0, common)) << what;
  EXPECT_LE(zlibs.size() - common, kLongestMatch) << what << ": " << ours.size() << " of " << zlibs.size();
}

TEST(Inflate, AReadGivesEveryByteBeforeTheDamageAndTheSameOnEveryRead) {
  const std::string text = SampleLines(1'500'000);
  TempFolder folder;
  FakeClock clock;
  for (const DamagedData& copy : DamagedCopies(text)) {
    BookFile book(clock);
    ASSERT_TRUE(book.OpenFile(folder.Write(u"data", copy.packed)));
    SeekableInflater inflater(book, 0, book.fileSize);
    const auto readAll = [&](int32_t step) {
      std::string read;
      // The piece is appended even when its result ends the loop, so the bytes that come just
      // before the damage are counted too.
      for (SeekableInflater::Result result = SeekableInflater::Result::Done;
           result == SeekableInflater::Result::Done;) {
        Bytes buffer(step);
        ByteSpan piece = buffer;
        result = inflater.Read(static_cast<SourceOffset>(read.size()), piece);
        EXPECT_NE(result, SeekableInflater::Result::ReadFailed) << copy.what;
        read += AsChars(piece);
      }
      return read;
    };
    const std::string first = readAll(16384);
    ExpectAsZlibGives(first, ZlibBeforeDamage(copy.packed, DeflateFraming::Raw, text.size()), copy.what);
    // The same inflater is used again with larger steps, so whatever it kept from the first pass
    // must not change the bytes.
    EXPECT_TRUE(readAll(100'000) == first) << copy.what;
    // From behind, a jump at a time.
    for (size_t at = first.size(); at > 0;) {
      // The last jump is shortened to end at 0: from 150,000 the starts are 80,000, 10,000 and 0.
      const size_t start = at - std::min<size_t>(at, 70'000);
      Bytes buffer(at - start);
      ByteSpan piece = buffer;
      ASSERT_EQ(inflater.Read(static_cast<SourceOffset>(start), piece), SeekableInflater::Result::Done);
      ASSERT_TRUE(AsChars(piece) == std::string_view(first).substr(start, at - start))
          << copy.what << " " << start;
      at = start;
    }
  }
}

TEST(Inflate, ARecordGivesWhatComesBeforeTheDamageAndZerosAfter) {
  const std::string text = SampleLines(8192);
  const Bytes sound = Deflate(AsBytes(text), DeflateFraming::Raw);
  RecordInflater inflater;
  for (size_t offset = 0; offset < sound.size(); offset += 7) {
    // As the offset grows by 7, the bit runs 0, 7, 6, 5 and so on, so all eight bit positions get
    // their turn.
    const Bytes packed = Flipped(sound, offset, static_cast<int>(offset % 8));
    const std::string what = "byte " + std::to_string(offset);
    // Filled with a value other than zero, so the zeros expected after the given bytes must have
    // been written by Inflate.
    Bytes record(text.size(), 0xAA);
    const size_t given = inflater.Inflate(packed, DeflateFraming::Raw, record);
    ExpectAsZlibGives(AsChars(record).substr(0, given),
                      ZlibBeforeDamage(packed, DeflateFraming::Raw, text.size()), what);
    EXPECT_EQ(AsChars(record).find_first_not_of('\0', given), std::string::npos) << what;
    // This buffer starts as zeros instead of 0xAA. An equal record shows that neither the old
    // contents nor the inflater's earlier use leaks into the result.
    Bytes again(text.size());
    EXPECT_EQ(inflater.Inflate(packed, DeflateFraming::Raw, again), given) << what;
    EXPECT_TRUE(again == record) << what;
  }
}

}  // namespace
}  // namespace folivo
