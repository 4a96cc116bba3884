#pragma once

#include "document/document_lists.h"

// The elements of a FictionBook description that the book's properties show.
namespace folivo {

enum class Fb2Section { TitleInfo, SourceTitleInfo, DocumentInfo, PublishInfo };

struct Fb2SectionRow {
  Fb2Section section;
  TextView label;
};

struct Fb2Field {
  TextView label;
  FieldKind kind = FieldKind::Value;
  bool onlyWithoutAttributes = false;
};

// Both are null for any other element.
[[nodiscard]] const Fb2SectionRow* FindFb2Section(TextView element);
[[nodiscard]] const Fb2Field* FindFb2Field(Fb2Section section, TextView element);

}  // namespace folivo
