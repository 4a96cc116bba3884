/*
 * Opens Rocket files built in memory, first a sound one and then copies with a single 32-bit field
 * overwritten. A damaged table leaves a source that opens but is refused, whereas a file of the
 * wrong length is shown as plain data.
 */
#include <gmock/gmock.h>

#include "support/containers/rocket_builder.h"
#include "support/containers/test_source.h"
#include "support/printers.h"

namespace folivo {
namespace {

constexpr size_t kTable = 296;
// The count takes 4 bytes and an entry 44, so the data of a lone entry starts at 296 + 4 + 44 =
// 344. This holds only for an archive of one entry.
constexpr size_t kOnlyEntry = kTable + 4 + 44;

TEST(Rocket, OpensThePackedPageAndLoadsStoredPictures) {
  const std::string text = SampleLines(8192);
  const std::string picture = SampleLines(100);
  TestSource source;
  ASSERT_TRUE(source.Open(
      u"a.rb", BuildRocket({{"packed.png", picture}, {"Book.HTML", text}}, {{"Map.png", picture}})));
  EXPECT_THAT(source.EntryNames(), testing::ElementsAre(u"\\packed.png", u"\\book.html", u"\\map.png"));
  EXPECT_TRUE(source.Read() == text);
  EXPECT_EQ(source.stream->LoadPicture(u"MAP.png"), ToBytes(AsBytes(picture)));
  EXPECT_FALSE(source.stream->LoadPicture(u"packed.png"));
}

TEST(Rocket, RefusesDamagedTables) {
  const Bytes rocket = BuildRocket({{"book.html", SampleLines(10'000)}});
  // The large page count is picked to wrap: 0x40000001 lengths of 4 bytes come to just 4 in 32-bit
  // arithmetic.
  const struct {
    const char* fault;
    size_t offset;
    uint32_t value;
  } cases[] = {
      {"entry count", kTable, 0xFFFFFFFF},      {"entry offset", kTable + 4 + 36, 1'000'000},
      {"page count", kOnlyEntry, 0x40000001},   {"too few pages", kOnlyEntry, 2},
      {"text size", kOnlyEntry + 4, 1'000'000}, {"page length", kOnlyEntry + 16, 0xFFFFFFF0},
  };
  TestSource source;
  for (const auto& c : cases) {
    ASSERT_TRUE(source.Open(u"a.rb", Patched(rocket, c.offset, RecordBytes(c.value))));
    EXPECT_TRUE(source.IsRefused()) << c.fault;
  }
  ASSERT_TRUE(source.Open(u"a.rb", ByteView(rocket).first(rocket.size() - 1)));
  EXPECT_EQ(source.stream->size, std::ssize(rocket) - 1)
      << "a file of another size than it says is a plain one";
}

}  // namespace
}  // namespace folivo
