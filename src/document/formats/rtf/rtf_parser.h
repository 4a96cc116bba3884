#pragma once

#include <bitset>

#include "document/book_parser.h"
#include "document/formats/named_styles.h"
#include "document/formats/rtf/rtf_tokens.h"

namespace folivo {

[[nodiscard]] bool DetectRtf(Book& book);
// Whether the source opens with an RTF group, after a byte-order mark and white space.
[[nodiscard]] bool BeginsAsRtf(Book& book);

// The words that format a paragraph come after the break before it, so a paragraph is begun, and
// attributes take effect, only when text follows.
class RtfParser final : public BookParser {
 public:
  using BookParser::BookParser;

 private:
  // A new group starts as a copy of the one around it.
  struct Group {
    std::bitset<kAttributeCount> attributes;
    Alignment alignment = Alignment::Justified;
    int substituteCount = 1;
  };

  struct State {
    Group group;
    std::vector<Group> outerGroups;
    int groupsTooDeep = 0;  // beyond the stack's limit they are only counted
    int headingLevel = 0;
    bool attributesChanged = false;
    bool breakPending = false;
    bool emptyParagraphPending = false;

    void OpenGroup();
    void CloseGroup();
    void SetAttribute(AttributeBit attribute, bool on);
    void ClearAttributes();
    void EndParagraph();
    void Align(Alignment alignment);
  };

  void Begin(const ParseRequest& request) override;
  std::optional<char16_t> NextChar(char16_t c) override;
  std::optional<PlainCharPredicate> PlainChars() const override;

  void HandleControlWord(const RtfToken& token, State& state);
  void HandleDestination(RtfCode code, State& state);
  void PrepareForText(State& state);
  void BeginParagraph(State& state);

  [[nodiscard]] int HeadingLevelOfStyle(int number) const;
  void ReadStyleSheet(RtfGroupReader group);
  void ReadInfo(RtfGroupReader group);
  void ReadPicture(State& state);

  StyleList headingStyles_;  // by their numbers
};

}  // namespace folivo
