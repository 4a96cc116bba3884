/*
 * Applies pending codes to the scan state and gives the document character that each one yields, a
 * character with a word of style bits or a link or picture argument. PackStyleWord builds the word
 * of a style mark by laying the attributes that are on over the style of the paragraph. A mark
 * shows the state that earlier codes left, so codes must be applied in their order.
 */
#include "document/scan_state.h"

namespace folivo {
namespace {

// An emphasis that forces italic or bold replaces the paragraph's mode; one that inverts is noted beside it.
void AddEmphasisMode(StyleWord& word, EmphasisMode mode, const ScatteredBitField& modeField,
                     BitField inverted) {
  if (mode == EmphasisMode::Never || mode == EmphasisMode::Always) {
    word.Set(modeField, mode);
  } else {
    // The paragraph's own mode stays, and the flag says whether the emphasis turns it round.
    word.Set(inverted, mode == EmphasisMode::Inverted);
  }
}

void AddEmphasis(StyleWord& word, TextStyleWord emphasis) {
  AddEmphasisMode(word, emphasis.Get<EmphasisMode>(TextStyleWord::italicMode), StyleWord::italicMode,
                  StyleWord::italicInverted);
  AddEmphasisMode(word, emphasis.Get<EmphasisMode>(TextStyleWord::boldMode), StyleWord::boldMode,
                  StyleWord::boldInverted);
  // Zero means that the emphasis has no size or colour of its own, so the paragraph's stays.
  if (const int size = emphasis.Get(TextStyleWord::sizeStep)) word.Set(StyleWord::sizeStep, size);
  if (const int colour = emphasis.Get(TextStyleWord::colour)) word.Set(StyleWord::colour, colour);
}

}  // namespace

StyleWord ScanState::PackStyleWord(const DocumentStyles& documentStyles) const {
  const ParagraphStyleWord paragraph = ParagraphStyle(documentStyles);
  StyleWord word = StyleWord::LookOf(paragraph);
  // Monospace wins over the main font that base text would get.
  if (IsOn(AttributeBit::Monospace)) {
    word.Set(StyleWord::font, FontRole::Monospace);
  } else if (paragraph.Get(TextStyleWord::baseText)) {
    word.Set(StyleWord::font, FontRole::Main);
    word.Set(StyleWord::baseText, true);
  }

  const bool bold = IsOn(AttributeBit::Bold);
  const bool italic = IsOn(AttributeBit::Italic);
  if (bold || italic) {
    // Bold and italic together use a style of their own, not the two single ones in turn.
    AddEmphasis(word, documentStyles[!bold    ? TextElement::Italic
                                     : italic ? TextElement::BoldItalic
                                              : TextElement::Bold]);
  }

  word.Set(StyleWord::link, IsOn(AttributeBit::Link));
  // A link is underlined even where the text itself is not.
  word.Set(StyleWord::underline, IsOn(AttributeBit::Link) || IsOn(AttributeBit::Underline));
  word.Set(StyleWord::superscript, IsOn(AttributeBit::Superscript));
  // Both can be on at once, and then superscript wins.
  word.Set(StyleWord::subscript, IsOn(AttributeBit::Subscript) && !IsOn(AttributeBit::Superscript));
  word.Set(StyleWord::strike, IsOn(AttributeBit::Strike));
  return word;
}

DocumentChar ScanState::Apply(PendingCode code, const DocumentStyles& documentStyles) {
  const auto styleMark = [&] { return DocumentChar{kStyleMark, PackStyleWord(documentStyles).bits}; };
  switch (code.code) {
    case ControlCode::Character:
      return {static_cast<char16_t>(code.argument)};
    case ControlCode::ParagraphStart:
      return {kParagraphMark, ParagraphStyle(documentStyles).bits};
    case ControlCode::ExplicitParagraph:
      // The argument is the finished word, whereas ParagraphStart takes its word from the styles
      // in force.
      return {kParagraphMark, code.argument};
    case ControlCode::StyleRefresh:
      return styleMark();
    case ControlCode::ExplicitStyle:
      return {kStyleMark, code.argument};
    case ControlCode::LinkTarget:
      return {kLinkTargetChar, code.argument};
    case ControlCode::PictureName:
      return {kPictureNameChar, code.argument};
    case ControlCode::AttributeOn:
      // The attribute changes before the mark is packed, so that the mark shows the new look.
      attributes[code.argument].Enter();
      return styleMark();
    case ControlCode::AttributeOff:
      attributes[code.argument].Leave();
      return styleMark();
    case ControlCode::HiddenOn:
      hidden.Enter();
      break;
    case ControlCode::HiddenOff:
      hidden.Leave();
      break;
    case ControlCode::PushStyle:
      // A limit on the depth keeps endless nesting from growing the stack.
      if (styles.size() < kMaxNesting) styles.push_back({{code.argument}});
      break;
    case ControlCode::PopStyle:
      // A pop without a push is ignored.
      if (!styles.empty()) styles.pop_back();
      break;
  }
  // Codes that change nothing but the state yield an empty character.
  return {};
}

}  // namespace folivo
