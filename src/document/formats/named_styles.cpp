/*
 * Turns alignments and heading levels into styles, and keeps named styles with what they inherit.
 * A parent already in the list is applied when a style is added; ResolveInheritance brings in
 * those that came later. The index holds positions in the entries, so these must keep their order.
 */
#include "document/formats/named_styles.h"

namespace folivo {
namespace {

// Both with a first-line indent and hyphenation.
constexpr TextStyleWord kLeftStyle{{0x1900000}};
constexpr TextStyleWord kRightStyle{{0x2900000}};

}  // namespace

std::optional<TextStyleWord> AlignedStyle(Alignment alignment, FormatCode format, TextStyleWord centred) {
  if (alignment == Alignment::Centred) return centred;
  if (alignment == Alignment::Right) return kRightStyle;
  if (alignment == Alignment::Left && format.Get(kUseLeftAlignment)) return kLeftStyle;
  // Justified text, and left-aligned text without the option, keeps the base style.
  return std::nullopt;
}

std::optional<TextElement> HeadingElement(int headingLevel, FormatCode format) {
  if (headingLevel == 0 || headingLevel > 3 || format.Get(kKeepHeadingStyle)) return std::nullopt;
  return headingLevel == 3 ? TextElement::Subtitle : TextElement::Title;
}

void Formatting::InheritFrom(const Formatting& parent) {
  // A value of false counts as said, so a style can switch off what its parent switches on.
  if (!italic) italic = parent.italic;
  if (!bold) bold = parent.bold;
  if (!underline) underline = parent.underline;
  if (!strike) strike = parent.strike;
  if (!alignment) alignment = parent.alignment;
  if (!headingLevel) headingLevel = parent.headingLevel;
}

void StyleList::AddStyleEntry(StyleEntry entry) {
  // With nameless styles kept out, an empty parent name finds nothing.
  if (entry.name.empty()) return;
  if (const auto parent = IndexOf(entry.parentName))
    entry.formatting.InheritFrom(entries_[*parent].formatting);
  if (indexes_.try_emplace(entry.name, entries_.size()).second) entries_.push_back(std::move(entry));
}

void StyleList::ResolveInheritance() {
  std::vector<bool> visited(entries_.size());
  std::vector<size_t> chain;
  for (size_t first = 0; first < entries_.size(); ++first) {
    std::optional<size_t> parent = first;
    // Climbs until there is no listed parent or it was visited before. With A based on B and B on
    // C, the chain is A, B, C.
    for (; parent && !visited[*parent]; parent = IndexOf(entries_[*parent].parentName)) {
      visited[*parent] = true;
      chain.push_back(*parent);
    }
    // Unwinds from the top: B takes from C, then A from B, so that A also gets what only C says.
    for (; !chain.empty(); chain.pop_back()) {
      if (parent) entries_[chain.back()].formatting.InheritFrom(entries_[*parent].formatting);
      parent = chain.back();
    }
  }
}

const StyleEntry* StyleList::FindStyleEntry(TextView name, int32_t offset) const {
  const auto index = IndexOf(name);
  return index && entries_[*index].definedAt <= offset ? &entries_[*index] : nullptr;
}

std::optional<size_t> StyleList::IndexOf(TextView name) const {
  const auto found = indexes_.find(Text(name));
  return found == indexes_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace folivo
