/*
 * Finds out where the link at a position leads. The target is tried as an anchor of the book, then
 * as an outside address, then as a member to extract, and last as a path in the book's container.
 * The desktop is given something only after a question is answered with yes; a file or archive
 * member is merely described in the result.
 */
#include "document/link_actions.h"

#include "base/format.h"
#include "document/book.h"
#include "document/object_runs.h"
#include "resources/document_texts.h"

namespace folivo {
namespace {

constexpr TextView kOutsideSchemes[] = {u"http://", u"https://", u"file://", u"mailto:"};
constexpr TextView kMemberScheme = u"file:";

bool IsOutsideAddress(TextView target) {
  return std::ranges::any_of(kOutsideSchemes,
                             [&](TextView scheme) { return StartsWithNoCase(scheme, target); });
}

bool AskToOpen(const Book& book, TextView target) {
  return book.onAsk(Format(u"%s (\"%s\")?", DocumentTexts::openExternalLink, target), MessageKind::Question);
}

// Removes what follows the first separator, and the separator, and returns the former.
Text CutAt(Text& text, char16_t separator) {
  const size_t found = text.find(separator);
  if (found == Text::npos) return {};
  Text rest = text.substr(found + 1);
  text.resize(found);
  return rest;
}

LinkTarget ResolveInContainer(BookStream& stream, TextView reference) {
  LinkTarget link{LinkTarget::Kind::Settled};
  link.target = stream.ResolvePath(reference);
  // The entry may stand on either side of the fragment: "a.zip|b.htm#s2" and "a.zip#s2|b.htm" both
  // give target a.zip, entry b.htm and fragment s2.
  link.fragment = CutAt(link.target, u'#');
  link.entry = CutAt(link.target, u'|');
  if (link.entry.empty()) link.entry = CutAt(link.fragment, u'|');

  const EntryKind found = stream.FindEntry(link.target);
  if (found == EntryKind::File) link.kind = LinkTarget::Kind::File;
  if (found == EntryKind::ArchiveMember) link.kind = LinkTarget::Kind::ArchiveMember;
  return link;
}

}  // namespace

LinkTarget FollowLinkAt(BookParser& parser, Position position) {
  const Text target = RunBefore(parser, position, kLinkTargetChar);
  if (target.empty()) return {};
  if (const Anchor* anchor = parser.FindAnchor(target)) return {LinkTarget::Kind::Settled, anchor};

  Book& book = parser.book;
  if (IsOutsideAddress(target)) {
    if (AskToOpen(book, target)) book.desktop.OpenAddress(target);
  } else if (StartsWithNoCase(kMemberScheme, target)) {
    const auto path = parser.stream.ExtractToTemp(AsciiToLower(target.substr(kMemberScheme.size())));
    // The question names the extracted file, so extraction comes first.
    if (path && AskToOpen(book, *path)) book.desktop.OpenFile(*path);
  } else {
    return ResolveInContainer(parser.stream, AsciiToLower(target));
  }
  return {LinkTarget::Kind::Settled};
}

}  // namespace folivo
