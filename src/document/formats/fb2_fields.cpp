/*
 * Maps the element names of a FictionBook description to the labels that the book's properties
 * show. FindFb2Section recognises the four sections and gives each its heading; FindFb2Field then
 * looks an element up in the table of the section that the caller is in, since the same name can
 * be a field in one section and nothing in another. The tables are constant, so the returned
 * pointers stay valid, and a name that is in no table gives null.
 */
#include "document/formats/fb2_fields.h"

#include "document/formats/markup/name_table.h"
#include "resources/document_texts.h"

namespace folivo {
namespace {

constexpr auto kSections = MakeNameTable<Fb2SectionRow>({
    {u"title-info", {Fb2Section::TitleInfo, u"Информация о книге"}},
    {u"src-title-info", {Fb2Section::SourceTitleInfo, u"scr-title-info"}},
    {u"document-info", {Fb2Section::DocumentInfo, u"Информация о файле"}},
    {u"publish-info", {Fb2Section::PublishInfo, u"Информация об издании"}},
});

// Only genre has a kind of its own, which marks the values that are turned from codes into names
// once parsing is done.
constexpr auto kTitleFields = MakeNameTable<Fb2Field>({
    {u"genre", {u"Жанр", FieldKind::Genre}},
    {u"author", {DocumentTexts::authorLabel}},
    {u"book-title", {DocumentTexts::titleLabel}},
    {u"date", {.label = u"Дата", .onlyWithoutAttributes = true}},
    {u"lang", {.label = u"Язык документа", .onlyWithoutAttributes = true}},
    {u"src-lang", {u"Язык оригинала"}},
    {u"translator", {u"Перевод"}},
    {u"keywords", {u"Ключевые слова"}},
});

// Here a date counts with or without attributes, whereas the date of title-info counts only
// without them.
constexpr auto kDocumentFields = MakeNameTable<Fb2Field>({
    {u"author", {DocumentTexts::authorLabel}},
    {u"program-used", {DocumentTexts::programUsedLabel}},
    {u"date", {u"Дата"}},
    {u"id", {.label = u"ID", .onlyWithoutAttributes = true}},
    {u"src-url", {DocumentTexts::sourceUrlLabel}},
    {u"src-ocr", {u"Сканирование и вычитка"}},
    {u"version", {u"Номер версии файла"}},
    {u"history", {u"История изменений файла"}},
});

constexpr auto kPublishFields = MakeNameTable<Fb2Field>({
    {u"book-name", {u"Наименование книги"}},
    {u"publisher", {u"Издатель"}},
    {u"city", {u"Город"}},
    {u"year", {u"Год издания"}},
    {u"isbn", {u"ISBN"}},
});

}  // namespace

const Fb2SectionRow* FindFb2Section(TextView element) { return kSections.Find(element); }

const Fb2Field* FindFb2Field(Fb2Section section, TextView element) {
  switch (section) {
    case Fb2Section::DocumentInfo:
      return kDocumentFields.Find(element);
    case Fb2Section::PublishInfo:
      return kPublishFields.Find(element);
    // TitleInfo and SourceTitleInfo share one table, as both describe a book with the same
    // elements.
    default:
      return kTitleFields.Find(element);
  }
}

}  // namespace folivo
