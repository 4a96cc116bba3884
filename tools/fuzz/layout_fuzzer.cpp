// Page layout over a fuzzed book, in characters of a fixed width so that no font is needed. The first
// byte sets how pages are laid out; the rest is a book as the book target takes it.

#include "fuzzed_book.h"
#include "support/fixed_fonts.h"
#include "view/layout/paginator.h"

namespace folivo {
namespace {

// Each page back lays out the paragraph from its start, which under the sanitizers and the fuzzer's
// coverage takes some 100 times as long as it does in the program; so the walk back starts early.
constexpr int kPagesForward = 6, kPagesBack = 3, kBackFrom = 2;

void LayOut(uint8_t options, BookParser& parser, const SettingsRecord& book) {
  LayoutSettings settings;
  settings.CopyFrom(book);
  settings.profile.flags.Set(ProfileFlags::twoColumns, options & 1);
  settings.profile.flags.Set(ProfileFlags::highlightFirstLetter, (options >> 1) & 1);
  settings.display.displayFlags.Set(DisplayFlags::justify, (options >> 2) & 1);
  settings.display.displayFlags.Set(DisplayFlags::hyphenation, (options >> 3) & 1);
  // From the smallest screen to a wide window.
  settings.window = settings.textArea = {240 + (options >> 4) * 16, 320};
  // Without a dictionary only dashes and the like break a word.
  HyphenDictionary hyphenator;
  if ((options >> 3) & 1) hyphenator.Load(HyphenDictionary::kAnyCharFile);
  FixedFonts fonts;
  FontCache fontCache(fonts);
  fontCache.Configure(settings);
  Paginator pages(parser, settings, fontCache, hyphenator);

  LaidOutPage page = pages.LayoutPage(0);
  (void)pages.ScrollLineUp(pages.LayoutPage(pages.ScrollLineDown(page)));
  Position backFrom = 0;
  for (int i = 0; i < kPagesForward && pages.HasTextAfter(page); ++i) {
    const Position next = pages.NextPage(page);
    if (next <= page.start) FuzzFault("a page with text after it does not move on");
    page = pages.LayoutPage(next);
    if (i < kBackFrom) backFrom = page.start;
  }
  page = pages.LayoutPage(backFrom, PagingDirection::Backward);
  for (int i = 0; i < kPagesBack && page.start > 0; ++i) {
    page = pages.LayoutPage(pages.PreviousPage(page), PagingDirection::Backward);
  }
}

}  // namespace
}  // namespace folivo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  folivo::FuzzedBook fuzzed(folivo::ByteView(data + 1, size - 1));
  if (fuzzed.Open()) folivo::LayOut(data[0], *fuzzed.book.parser, fuzzed.settings);
  return 0;
}
