#pragma once

#include "document/book_parser.h"

namespace folivo {

// Where a link leads.
struct LinkTarget {
  enum class Kind {
    None,     // there is no link
    Settled,  // an anchor of this book, something that the desktop was given, or nothing known
    File,
    ArchiveMember,
  };

  Kind kind = Kind::None;
  const Anchor* anchor = nullptr;
  Text target;    // the path of the file, or the name of the member
  Text fragment;  // the anchor to look for there
  Text entry;     // the member to open when the file is an archive
};

// Resolves the link whose text holds the position. An outside address is opened here, after a question.
[[nodiscard]] LinkTarget FollowLinkAt(BookParser& parser, Position position);

}  // namespace folivo
