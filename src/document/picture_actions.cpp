/*
 * Finds, decodes and opens the pictures of a book. A picture is looked up by the name that stands
 * before its object: first in the parser's list, whose entries keep their bitmaps, then in the
 * stream, whose pictures share one slot that the next one overwrites. Failures are remembered in
 * the list. Opening works on the undecoded bytes, which are saved as a file unless the file
 * already holds them.
 */
#include "document/picture_actions.h"

#include "base/format.h"
#include "document/book.h"
#include "document/object_runs.h"
#include "document/picture_data.h"
#include "platform/path.h"
#include "resources/artwork.h"
#include "resources/document_texts.h"

namespace folivo {
namespace {

constexpr int kPlaceholderSize = 16;

Text PictureNameAt(BookParser& parser, Position position) {
  const Text name = RunBefore(parser, position, kPictureNameChar);
  // The placeholder name stands for the cover, once the book has named one.
  return name == kCoverPlaceholder && !parser.coverName.empty() ? parser.coverName : name;
}

PictureEntry* FindListed(BookParser& parser, TextView name) {
  const auto found = std::ranges::find(parser.pictures, name, &PictureEntry::name);
  return found == parser.pictures.end() ? nullptr : &*found;
}

bool DecodeInto(PictureEntry& picture, const std::optional<Bytes>& bytes, Colour background) {
  auto image = bytes ? DecodePicture(*bytes, background) : std::nullopt;
  // A failure leaves the entry untouched, so the shared slot keeps its former picture and name.
  if (!image) return false;
  picture.bitmap = std::move(*image);
  picture.kind = PictureKindOf(*bytes);
  return true;
}

PictureEntry* FindDecoded(BookParser& parser, const Text& name, Colour background) {
  if (PictureEntry* listed = FindListed(parser, name)) {
    if (listed->bitmap.IsEmpty() && !listed->failed) {
      // The outcome is kept, so a picture that cannot be decoded is not tried again at each
      // drawing.
      listed->failed = !DecodeInto(*listed, LoadPictureData(parser.decoder, *listed), background);
    }
    return listed->failed ? nullptr : listed;
  }

  PictureEntry& named = parser.namedPicture;
  if ((named.name == name && !named.bitmap.IsEmpty()) ||
      DecodeInto(named, parser.stream.LoadPicture(name), background)) {
    named.name = name;
    return &named;
  }
  // A failed entry under this name makes the next search end in the list, without loading again.
  parser.pictures.push_back({.name = name, .failed = true});
  return nullptr;
}

// The path beside the book that is free or holds this very picture already.
std::optional<Text> PathBesideBook(const Book& book, TextView name, PictureKind kind, const Bytes& bytes) {
  constexpr int kMaxCopies = 999;
  const Text fileName = ToLower(FileNameOf(name));
  // An extension that fits the data is kept as it is. A file a.gif with PNG data keeps its whole
  // name as the stem and gets the PNG extension after it.
  const TextView extension = HasExtensionOf(kind, fileName) ? ExtensionOf(fileName) : ExtensionOf(kind);
  TextView stem = fileName;
  if (HasExtensionOf(kind, fileName)) stem.remove_suffix(extension.size());

  const TextView folder = FolderOf(book.path);
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    const Text ending = (copy == 1 ? Text() : Format(u" (%d)", copy)).append(extension);
    // A path that is too long loses characters from the front of the stem, so the copy number and
    // the extension survive.
    while (!stem.empty() && folder.size() + stem.size() + ending.size() > kMaxPathLength)
      stem.remove_prefix(1);
    const Text path = Text(folder).append(stem).append(ending);
    // A file with the same bytes is taken as it is, so opening a picture twice makes no second
    // copy.
    if (IsNameFree(path) || ReadWholeFile(path, bytes.size()) == bytes) return path;
  }
  return std::nullopt;
}

std::optional<Text> PathToOpen(BookParser& parser, TextView name, bool inSource, const Bytes& bytes) {
  const PictureKind kind = PictureKindOf(bytes).value_or(PictureKind::Bmp);
  if (inSource) return PathBesideBook(parser.book, name, kind, bytes);
  // The picture is a file of its own already, and its path leads SavePictureAndOpen to find the
  // same bytes there and write nothing.
  if (parser.stream.kind == StreamKind::Plain && HasExtensionOf(kind, name))
    return parser.stream.ResolvePath(name);
  // The extension comes with its dot, which is cut off here.
  return parser.stream.TempFilePath(ExtensionOf(kind).substr(1));
}

void SavePictureAndOpen(BookParser& parser, TextView name) {
  const PictureEntry* listed = FindListed(parser, name);
  // An entry without a data kind has no bytes in the book's source, so its name is looked up in
  // the stream.
  const bool inSource = listed != nullptr && listed->dataKind != PictureData::None;
  const auto bytes = inSource ? LoadPictureData(parser.decoder, *listed) : parser.stream.LoadPicture(name);
  // Decoded merely as a test: bytes that are no picture are neither saved nor opened.
  if (!bytes || !DecodePicture(*bytes)) return;

  Book& book = parser.book;
  const auto path = PathToOpen(parser, name, inSource, *bytes);
  if (!path ||
      !book.onAsk(Format(u"%s (\"%s\")?", DocumentTexts::saveImageAndOpen, *path), MessageKind::Question))
    return;
  if (ReadWholeFile(*path, bytes->size()) == bytes || WriteWholeFile(*path, *bytes))
    book.desktop.OpenFile(*path);
}

}  // namespace

PictureEntry& FindPictureAt(BookParser& parser, Position position, Colour background) {
  if (PictureEntry* picture = FindDecoded(parser, PictureNameAt(parser, position), background)) {
    picture->lastDrawn = parser.book.clock.Now();
    return *picture;
  }
  Image& placeholder = parser.missingPicture.bitmap;
  // Loaded at the first need and then kept for later misses.
  if (placeholder.IsEmpty()) placeholder = LoadArtwork(Artwork::PicturePlaceholder, kPlaceholderSize);
  return parser.missingPicture;
}

void OpenPictureAt(BookParser& parser, Position position) {
  if (parser.CharAt(position) != kPictureObject) return;
  if (const Text name = PictureNameAt(parser, position); !name.empty()) SavePictureAndOpen(parser, name);
}

}  // namespace folivo
