/*
 * Gathers the positions of note references and note texts from six tables into one list sorted by
 * position, which LookUpNote then searches by halves.
 */
#include "sources/decoders/word/notes.h"

namespace folivo {
namespace {

struct NoteSource {
  DocTable table;
  // Needed to work out the table's count, though the entries are not read; 0 when the table holds
  // positions alone.
  size_t entrySize;
  Subdocument countedFrom;
  SpecialKind kind;
};

constexpr NoteSource kNoteSources[] = {
    {DocTable::FootnoteReferences, 2, Subdocument::Main, SpecialKind::FootnoteReference},
    {DocTable::FootnoteTexts, 0, Subdocument::Footnotes, SpecialKind::FootnoteText},
    {DocTable::EndnoteReferences, 2, Subdocument::Main, SpecialKind::EndnoteReference},
    {DocTable::EndnoteTexts, 0, Subdocument::Endnotes, SpecialKind::EndnoteText},
    {DocTable::AnnotationReferences, 30, Subdocument::Main, SpecialKind::AnnotationReference},
    {DocTable::AnnotationTexts, 0, Subdocument::Annotations, SpecialKind::AnnotationText},
};

}  // namespace

NoteTable::NoteTable(const FileInformation& fib, const DocTables& tables) {
  for (const NoteSource& source : kNoteSources) {
    const PositionTable table(tables.Of(source.table), source.entrySize);
    for (size_t i = 0; i < table.Count(); ++i) {
      // Numbers restart with each table, so a reference and its text match by number.
      notes_.push_back(
          {fib.StartOf(source.countedFrom) + table.Position(i), source.kind, static_cast<int32_t>(i + 1)});
    }
  }
  // The search relies on this order.
  std::ranges::stable_sort(notes_, {}, &Note::position);
}

const NoteTable::Note* NoteTable::LookUpNote(CharPosition position) const {
  // The first note beyond the position; the one before it is the answer.
  const auto after = std::ranges::upper_bound(notes_, position, {}, &Note::position);
  return after == notes_.begin() ? nullptr : &after[-1];
}

}  // namespace folivo
