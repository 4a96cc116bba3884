#pragma once

#include "document/formats/markup/markup_parser.h"

namespace folivo {

[[nodiscard]] bool IsChmContentsFile(Book& book);

// The contents or the index of a CHM book: a paragraph for each entry, with a link to its page.
class ChmContentsParser final : public MarkupParser {
 public:
  using MarkupParser::MarkupParser;

 private:
  struct SitemapEntry {
    std::optional<Text> name;
    std::optional<Text> page;
  };
  struct SitemapState {
    Depth lists;
    std::optional<SitemapEntry> entry;  // the one being read
  };

  [[nodiscard]] SitemapState& State() { return FormatState<SitemapState>(); }

  void Begin(const ParseRequest& request) override { BeginMarkup(BookFormat::ChmContents, request); }
  void HandleTag() override;

  void BeginList() { State().lists.Enter(); }
  void EndList() { State().lists.Leave(); }
  void BeginObject();
  void ReadParameter();
  void EndObject();
};

}  // namespace folivo
