/*
 * Declares the FictionBook parser, which extends the shared markup parser with handlers for the
 * description and the bodies. The base drives it through the overrides: Begin prepares the
 * options, HandleTag and HandleText receive the markup, and Finish tidies the fields. What the
 * handlers must remember between tags is in Fb2State.
 */
#pragma once

#include "document/formats/fb2_fields.h"
#include "document/formats/markup/markup_parser.h"

namespace folivo {

[[nodiscard]] bool DetectFb2(Book& book);

// FictionBook 2. The description is hidden but for the title, the annotation and the series, and
// goes into the description fields.
class Fb2Parser final : public MarkupParser {
 public:
  static constexpr BitField kNotesAsIndexes = FormatCode::option1;
  static constexpr BitField kSectionsOnNewPage = FormatCode::option2;
  // Applies to the book title as well, which is handled as a subtitle.
  static constexpr BitField kSubtitlesInContents = FormatCode::option3;

  using MarkupParser::MarkupParser;

 private:
  struct Description {
    // Empty between sections, where no element counts as a field.
    std::optional<Fb2Section> section;
    bool collecting = false;  // the text is the value of a field
    // While true, a picture gives the cover its name instead of being shown.
    bool inCoverPage = false;
    bool customInfoSeen = false;
  };
  struct Fb2State {
    std::optional<Description> description;  // while inside it
    // Also the contents level of a title; reset by each body.
    Depth sections;
    Depth paragraphs;
    // Set by the first body and not cleared by later ones.
    bool inBody = false;
    // The current link has been raised as a note index, so its end must lower it again.
    bool inNoteReference = false;
  };

  [[nodiscard]] Fb2State& State() { return FormatState<Fb2State>(); }

  std::vector<PendingCode> coverPageCodes_;  // as the pre-scan queued them

  void Begin(const ParseRequest& request) override;
  void Finish() override;
  std::optional<PlainCharPredicate> PlainChars() const override;
  void HandleTag() override;
  // Receives ordinary text too; PlainChars withholds the fast path only while a value is
  // collected.
  void HandleText(char16_t c) override { AddDescriptionChar(c); }

  void BeginDescription();
  void EndDescription();
  void HandleDescriptionStartTag(Description& now);
  void HandleDescriptionEndTag(Description& now);
  void BeginValue(Description& now, TextView label, FieldKind kind);
  void EndValue(Description& now);

  void PushCoverPage();
  void DropCoverPageFromCheckpoints();
  void EndCoverPage();
  void BeginAnnotation();
  void EndAnnotation();
  void BeginBookTitle();
  void EndBookTitle();
  void PushSequence();
  void BeginBinary() { BeginPictureData(tag.FindTagAttribute(u"id")); }

  void BeginBody();
  void BeginSection();
  void EndSection();
  void BeginTitle();
  void BeginSubtitle();
  void BeginSubtitleBlock();
  void BeginCite();
  void BeginLine();
  void BeginParagraph();
  void EndParagraph();
  void BeginReference();
  void EndReference();
  // Looks ahead in the source, so it is meant for the moment just after the link's start tag.
  [[nodiscard]] bool NoteNumberFollows();
  void PushImage();
};

}  // namespace folivo
