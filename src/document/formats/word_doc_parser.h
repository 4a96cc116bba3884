#pragma once

#include "document/book_parser.h"
#include "sources/decoders/word/word_doc_decoder.h"

namespace folivo {

[[nodiscard]] bool DetectWord(Book& book);

// Only for a book whose decoder is a WordDocDecoder, which tells it the formatting of each run.
class WordDocParser final : public BookParser {
 public:
  explicit WordDocParser(Book& book) : BookParser(book), document_(static_cast<WordDocDecoder&>(decoder)) {}

 private:
  struct State {
    DocRun run;
    bool paragraphEnded = true;
    int fieldDepth = 0;  // of the fields whose results are being shown
    int linkDepth = 0;   // of the one among them that is a link; 0 for none
  };

  void Begin(const ParseRequest& request) override;
  std::optional<char16_t> NextChar(char16_t c) override;
  std::optional<PlainCharPredicate> PlainChars() const override;

  [[nodiscard]] SourceOffset NextBookmarkOffset() const;
  void ResolveAnchors(SourceOffset offset);

  void EnterRun(SourceOffset offset, State& state);
  void BeginParagraph(RunProperties properties);
  void HandleControlChar(char16_t c, State& state);
  [[nodiscard]] std::optional<Text> ReadFieldCode();
  void BeginField(State& state);
  void EndField(State& state);
  void ShowPicture(const DocRun& run);

  WordDocDecoder& document_;
  std::span<const DocBookmark> bookmarksAhead_;  // of the pre-scan
};

}  // namespace folivo
