#pragma once

#include "sources/decoders/word/file_information.h"
#include "sources/decoders/word/run_properties.h"

namespace folivo {

// Where the references to footnotes, endnotes and annotations stand, and where their texts begin.
class NoteTable {
 public:
  struct Note {
    CharPosition position;
    SpecialKind kind;
    int32_t number;  // from 1
  };

  NoteTable(const FileInformation& fib, const DocTables& tables);

  // The last one at or before the position, if any.
  [[nodiscard]] const Note* LookUpNote(CharPosition position) const;

 private:
  std::vector<Note> notes_;
};

}  // namespace folivo
