/*
 * Shows a CHM contents or index file as a list of links. All text of the file is hidden;
 * BeginObject opens an entry, ReadParameter fills it from the param tags, and EndObject writes it
 * out as a paragraph.
 */
#include "document/formats/chm_contents_parser.h"

#include "document/book.h"

namespace folivo {
namespace {

// The page that "other.chm::/text/a.htm" or "/text/a.htm" names.
TextView LinkTargetOf(TextView page) {
  constexpr TextView kArchiveEnd = u"::";
  if (const size_t end = page.find(kArchiveEnd); end != TextView::npos)
    page.remove_prefix(end + kArchiveEnd.size());
  // A page made only of slashes gives npos, which the minimum turns into an empty result.
  return page.substr(std::min(page.find_first_not_of(u"\\/"), page.size()));
}

}  // namespace

bool IsChmContentsFile(Book& book) {
  return book.stream->kind == StreamKind::Chm &&
         (EndsWithNoCase(u".hhc", book.entryName) || EndsWithNoCase(u".hhk", book.entryName));
}

void ChmContentsParser::HandleTag() {
  using P = ChmContentsParser;
  constexpr auto kAnywhere = TagScope::Anywhere;
  static constexpr auto kRules = MakeNameTable<TagRule<P>>({
      {u"ul", {&P::BeginList, &P::EndList, kAnywhere}},
      {u"object", {&P::BeginObject, &P::EndObject, kAnywhere}},
      {u"param", {&P::ReadParameter, nullptr, kAnywhere}},
  });
  Hide();  // nothing but the entries is shown
  tag.LowerCaseName();
  ApplyTagRule(kRules);
}

void ChmContentsParser::BeginObject() {
  State().entry.reset();
  // Objects of other types leave no entry, so their parameters are ignored.
  if (tag.Keyword(u"type") == u"text/sitemap") State().entry = SitemapEntry();
}

void ChmContentsParser::ReadParameter() {
  auto& entry = State().entry;
  if (!entry) return;
  const Text parameter = tag.Keyword(u"name");
  const TextView value = WithoutHash(tag.FindTagAttribute(u"value"));
  // Only the first name and the first page count; later ones do not replace them.
  if (parameter.starts_with(u"name") && !entry->name) entry->name = value;
  if (parameter.starts_with(u"local") && !entry->page) entry->page = value;
}

void ChmContentsParser::EndObject() {
  // Taking the entry out also ends it, so parameters after the object have no effect.
  const auto entry = std::exchange(State().entry, std::nullopt);
  if (!entry) return;
  PushParagraph();
  // One bullet for each list that is open: an entry in the second level gets two.
  PushText(Text(State().lists.Value(), kBullet));
  PushChar(kNoBreakSpace);

  const Text page = entry->page.value_or(u"");
  BeginLink(LinkTargetOf(page));
  // An entry without a name shows its page instead.
  PushText(entry->name.value_or(page));
  if (entry->page) PushLinkEnd();
}

}  // namespace folivo
