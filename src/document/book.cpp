#include "document/book.h"

#include "base/format.h"
#include "document/formats/parser_table.h"
#include "sources/containers/container_table.h"
#include "sources/decoders/decoder_table.h"

namespace folivo {
namespace {

int64_t Percent(int64_t part, int64_t whole) { return whole > 0 ? part * 100 / whole : 0; }

}  // namespace

Book::~Book() {
  onClosing = nullptr;  // whoever listened may be gone
  Close();
  globalBookmarks.Save();
}

bool Book::Open(TextView newPath, TextView newEntryName, int codePage, FormatCode format) {
  const Tick start = clock.Now();
  const BusyScope busy(*this);
  Close();
  if (OpenFile(newPath, newEntryName) && OpenSource()) {
    ParserChoice choice = ChooseParser(*this, format);
    parser = std::move(choice.parser);
    parser->Parse({codePage == kAutoCodePage ? std::nullopt : std::optional(codePage),
                   settings.defaultCodePage, choice.options});
    isOpen = !readError;
  }
  if (!isOpen) {
    Close();
    return false;
  }
  openMillis = clock.Now() - start;
  onOpened();
  return true;
}

bool Book::OpenSource() {
  stream = ProbeContainer(*this);
  if (!stream->Open(Text(entryName)) || readError) return false;
  decoder = ProbeDecoder(*stream);
  return decoder->Open() && !readError;
}

void Book::Close() {
  onClosing();
  if (isOpen) parser->SaveMarks();
  isOpen = false;
  parser.reset();
  decoder.reset();
  stream.reset();
  CloseFile();
  for (Text* text : {&author, &title, &displayName}) text->clear();
}

void Book::InitGlobalBookmarks() {
  globalBookmarks.Load(dataFolder);
  if (!globalBookmarks.All().empty()) onNotify(BookFeature::GlobalBookmarks);
}

void Book::AddGlobalBookmark(TextView text, Position position) {
  if (!isOpen) return;
  globalBookmarks.Add({Text(text), position, StoredTime::Of(clock.LocalTime()), parser->codePage,
                       parser->format, path, entryName});
  onNotify(BookFeature::GlobalBookmarks);
}

void Book::RemoveGlobalBookmark(size_t index) {
  globalBookmarks.Remove(index);
  if (globalBookmarks.All().empty()) onWithdraw(BookFeature::GlobalBookmarks);
}

Text Book::BuildInfoText() const {
  return Format(
      u"%s%s : %d msec\r\n>%s\r\n>%s\r\n>%s\r\n%d%%/%d%%/%d%%\r\n\r\ncalc %d ms/bitblt %d ms\r\nimage native",
      path, entryName, openMillis, stream->Describe(), decoder->Describe(), parser->Describe(),
      Percent(stream->packedSize, stream->size), Percent(stream->packedSize, parser->length),
      Percent(stream->size, parser->length), layoutMillis, blitMillis);
}

}  // namespace folivo
