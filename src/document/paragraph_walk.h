#pragma once

#include "document/book_parser.h"

namespace folivo {

// Visits the visible text of each paragraph that has any, its words one space apart.
void ForEachParagraph(BookParser& parser, const std::function<void(TextView)>& visit);

}  // namespace folivo
