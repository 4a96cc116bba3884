#pragma once

#include "document/book_parser.h"
#include "document/formats/markup/charset_names.h"
#include "document/formats/markup/name_table.h"
#include "document/formats/markup/sniffer.h"
#include "document/formats/markup/tag_buffer.h"

namespace folivo {

// Whether a tag counts while text is hidden.
enum class TagScope { Shown, Anywhere };

// What the two tags of an element do. A tag that closes itself does both.
template <typename Parser>
struct TagRule {
  void (Parser::*start)() = nullptr;
  void (Parser::*end)() = nullptr;
  TagScope scope = TagScope::Shown;
};

// The base of the formats that are made of tags and entities. Text passes through unless it is
// hidden; a format says what its tags do.
class MarkupParser : public BookParser {
 public:
  using BookParser::BookParser;

 protected:
  static constexpr char16_t kBullet = 0x2022;
  static constexpr size_t kMinReferenceLength = 2;  // a shorter one is a placeholder such as "#"
  static constexpr PlainCharPredicate kPlainMarkupChars{{'<', '&'}};

  // Acts on `tag`, which has just been read.
  virtual void HandleTag() = 0;
  // Sees the text, hidden or not, that does not go round NextChar.
  virtual void HandleText(char16_t /*c*/) {}
  // What a character of the source stands for; a filler drops it.
  [[nodiscard]] virtual char16_t MapChar(char16_t c) const;

  std::optional<char16_t> NextChar(char16_t c) override;
  [[nodiscard]] std::optional<PlainCharPredicate> PlainChars() const override { return kPlainMarkupChars; }

  // The code page is the one requested, else the one that the source shows, else the default one.
  void BeginMarkup(BookFormat kind, const ParseRequest& request,
                   DeclarationFinder findDeclaration = DetectXmlEncoding);

  // Reads on to the next tag, passing over text and comments; false at the end of the source.
  [[nodiscard]] bool ReadNextTag();
  // Reads the tag whose "<" has just been read; false for a comment.
  [[nodiscard]] bool ReadTag();
  // Reads the next tag inside the element of this name; false once that has ended.
  [[nodiscard]] bool ReadTagInside(TextView element);
  // Calls `handle` with each start tag of an auxiliary XML part in `tag`.
  void ReadXmlPart(TextView partName, const std::function<void()>& handle);

  // Carries out the rule that the table has for the tag, and tells whether it has one.
  template <typename Parser, size_t kRowCount>
  bool ApplyTagRule(const NameTable<TagRule<Parser>, kRowCount>& rules) {
    const TagRule<Parser>* rule = rules.Find(tag.Name());
    if (rule == nullptr) return false;
    if (scanState.hidden && rule->scope == TagScope::Shown) return true;
    auto& parser = static_cast<Parser&>(*this);
    const bool ends = tag.IsEnd() || tag.ClosesItself();
    if (!tag.IsEnd() && rule->start != nullptr) (parser.*rule->start)();
    if (ends && rule->end != nullptr) (parser.*rule->end)();
    return true;
  }

  // What the rules of several formats do.

  template <AttributeBit kAttribute>
  void On() {
    PushAttribute(kAttribute, true);
  }
  template <AttributeBit kAttribute>
  void Off() {
    PushAttribute(kAttribute, false);
  }
  template <TextElement kElement>
  void BeginBlock() {
    BeginStyledBlock(kElement);
  }
  template <TextElement kElement>
  void EndBlock() {
    EndStyledBlock(kElement);
  }
  void Hide() { scanState.hidden.Enter(); }
  void Unhide() { scanState.hidden.Leave(); }
  void ShowAll() { scanState.hidden = 0; }
  void PushBlank() { PushChar(u' '); }
  void PushParagraphStart() { PushCode(ControlCode::ParagraphStart); }
  void PushEmptyLine();
  // A styled block with an empty line before it.
  void BeginSpacedBlock(TextElement element);

  void AddAnchorFrom(TextView attribute);
  void EndOpenLink();
  // Does nothing when the reference names no target.
  void BeginLink(TextView reference);

  // A picture in the line, or in a paragraph of its own.
  void PushInlinePicture(TextView reference);
  void PushBlockPicture(TextView reference);
  // The content of the element is hidden: it is the base64 data of the picture with this name.
  void BeginPictureData(TextView name);
  void EndPictureData();

  [[nodiscard]] static TextView WithoutHash(TextView reference) {
    return reference.substr(reference.starts_with(u'#') ? 1 : 0);
  }

  TagBuffer tag;
  SourceOffset tagStart = 0;  // of its "<"

 private:
  [[nodiscard]] char32_t DecodeEntity();
  std::optional<char16_t> TakeText(char16_t c);
  void SkipComment();
};

}  // namespace folivo
