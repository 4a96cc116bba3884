/*
 * Holds the wording of the document layer as compile-time UTF-16 constants, with no dependence on
 * UiText even where both say the same. Some of it can stand as the text of a book:
 * unsupportedFormat begins with U+FEFF and U+00A0, and a comparison or search has to count these
 * two characters.
 */
#pragma once

#include "base/text.h"

namespace folivo {

// The texts of the document layer.
struct DocumentTexts {
  static constexpr TextView readError = u"Error Read File!";
  static constexpr TextView converted = u"File converted!";
  static constexpr TextView convertError = u"Converted Error!";
  static constexpr TextView openExternalLink = u"Open external link";
  static constexpr TextView saveImageAndOpen = u"Save image to file and open";

  // The whole text of a book that is recognised but cannot be read.
  static constexpr TextView unsupportedFormat =
      u"\uFEFF\u00A0Данный формат файла (или метод упаковки) - не поддерживается!";
  // The line after it for a document that a password protects.
  static constexpr TextView passwordProtected = u"Документ защищён паролем.";

  static constexpr TextView plainText = u"Текст";
  static constexpr TextView word = u"MS Word";
  static constexpr TextView tcr = u"TCR";
  static constexpr TextView html = u"HTML";
  static constexpr TextView rtf = u"RTF";
  static constexpr TextView fb2 = u"FB2";
  // Begins with the whole of the text of word, so a test by prefix cannot tell the two apart.
  static constexpr TextView docx = u"MS Word DOCX";
  static constexpr TextView openOffice = u"Open/Star Office";
  static constexpr TextView chmContents = u"Содержание CHM";
  static constexpr TextView picture = u"Изображение";
  static constexpr TextView abiWord = u"AbiWord";

  static constexpr TextView detectParagraphs = u"Детектирование абзацев";
  // Worded as a negation, "without hyphenation", the opposite of UiText::AllowHyphenation. A flag
  // cannot pass from one caption to the other without being inverted.
  static constexpr TextView noHyphenation = u"Без переносов";
  static constexpr TextView makeContents = u"Формировать содержание";
  static constexpr TextView notesAsIndexes = u"Сноски как индексы";
  static constexpr TextView sectionsOnNewPage = u"Секции с новой страницы";
  static constexpr TextView subtitlesInContents = u"Subtitle в содержание";
  // Says "do not replace the heading style", so a flag under this caption is true when the style
  // stays as it is.
  static constexpr TextView keepHeadingStyle = u"Не заменять стиль заголовков";
  static constexpr TextView useLeftAlignment = u"Использовать выравнивание влево";

  static constexpr TextView body = u"body";
  static constexpr TextView notes = u"Примечания";

  // Labels of the description fields that several formats have.
  static constexpr TextView authorLabel = u"Автор";
  // Like the labels around it, it has no colon, while the labels in UiText have one. A separator
  // has to come from the code that joins label and value.
  static constexpr TextView titleLabel = u"Название произведения";
  static constexpr TextView programUsedLabel = u"Использование";
  static constexpr TextView sourceUrlLabel = u"Исходный текст доступен на";
};

}  // namespace folivo
