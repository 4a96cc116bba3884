// Writes the first corpus of each fuzz target, made by the fixture builders of the tests and by the
// writers of the stored files; with --books, only the books, as the files that a reader opens, for
// checks that run the real program on them. usage: make_seeds [--books] FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "base/byte_writer.h"
#include "fuzzed_book.h"
#include "pattern_compiler.h"
#include "state/global_bookmarks.h"
#include "state/marks.h"
#include "state/profile_file.h"
#include "state/recent_list.h"
#include "state/settings_store.h"
#include "support/containers/chm_builder.h"
#include "support/containers/palm_builder.h"
#include "support/containers/rar_builder.h"
#include "support/containers/rocket_builder.h"
#include "support/containers/tcr_builder.h"
#include "support/containers/zip_builder.h"
#include "support/picture_builder.h"
#include "support/word/word_builder.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;

// The name is only a view, so it must point at text that outlives the seed, as the literals in
// BookSeeds do. The bytes are owned.
struct Seed {
  TextView fileName;
  Bytes bytes;
};

// Copies the bytes, so a seed may be made from a temporary string.
Bytes Of(std::string_view text) {
  const ByteView bytes = AsBytes(text);
  return {bytes.begin(), bytes.end()};
}

// Enough of the piece for a few blocks of text, so that rebuilds begin at many places; the fuzzer
// is slowed by anything longer.
std::string Repeated(std::string_view piece, int times = 200) {
  // The padding of 0 to 6 letters shifts each copy against the last, so that block borders cut the
  // piece at different places. Three copies of "ab" give "ab", "abx" and "abxx".
  std::string source;
  for (int i = 0; i < times; ++i) source.append(piece).append(i % 7, 'x');
  return source;
}

// AsChars only views the built picture, which is gone after this statement; the string keeps a
// copy for the seeds below.
const std::string kPng = std::string(AsChars(BuildPng()));
const std::string kParagraphs =
    "<p>Первая строка, и в ней <emphasis>слова</emphasis>.</p><p>A second <strong>one</strong>.</p>";

// The body goes inside the section, so it must be markup that may stand there. The image after it
// points at #p, which is the id of the binary at the end.
std::string Fb2(const std::string& body) {
  return "<?xml version='1.0' encoding='utf-8'?><FictionBook "
         "xmlns='http://www.gribuser.ru/xml/fictionbook/2.0' xmlns:l='http://www.w3.org/1999/xlink'>"
         "<description><title-info><author><first-name>Анна</first-name></author><book-title>Книга"
         "</book-title></title-info></description><body><title><p>Глава</p></title><section>" +
         body + "<image l:href='#p'/></section></body><binary id='p' content-type='image/png'>" +
         Base64(AsBytes(kPng)) + "</binary></FictionBook>";
}

// The picture is named a.png, so an archive seed must hold an entry of that name for it to be
// found. The plain book.html seed has none.
const std::string kHtml =
    "<html><head><meta charset='windows-1251'><title>T</title></head><body><h1>Глава</h1><p>Текст "
    "<b>жирный</b> <a href='#x'>ссылка</a><img src='a.png'></p><ul><li>one</li></ul><table><tr><td>a"
    "</td></tr></table></body></html>";

std::vector<Seed> BookSeeds() {
  const std::string xml = "<?xml version='1.0' encoding='utf-8'?>";
  // The style H1 and the relation rId1 are only names here. The entries word/styles.xml and
  // word/_rels/document.xml.rels in the archive below explain them, so a change to either name has
  // to be made in both places.
  const std::string docx = xml +
                           "<w:document><w:body><w:p><w:pPr><w:pStyle w:val='H1'/></w:pPr><w:r><w:t>"
                           "Глава</w:t></w:r></w:p><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>text</w:t>"
                           "</w:r><w:r><w:drawing><a:blip r:embed='rId1'/></w:drawing></w:r></w:p>"
                           "</w:body></w:document>";
  // T1 and Pictures/A.png are likewise resolved by other entries of the archive, styles.xml and
  // the picture itself.
  const std::string odt = xml +
                          "<office:document-content><office:body><text:h>Глава</text:h><text:p>a"
                          "<text:span text:style-name='T1'>b</text:span><draw:image "
                          "xlink:href='Pictures/A.png'/></text:p></office:body></office:document-content>";
  // Here the picture travels in the document: the image's dataid has to equal the name of the d
  // element that holds the Base64 data.
  const std::string abiword =
      xml +
      "<!DOCTYPE abiword><abiword><p props='text-align:center'><c props='font-weight:bold'>Один"
      "</c></p><p>Two<image dataid='Pic'/></p><d name='Pic'>" +
      Base64(AsBytes(kPng)) + "</d></abiword>";
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1 heading 1;}}\\pard\\s1 "
      "\\'c3\\'eb\\'e0\\'e2\\'e0\\par\\pard\\b bold\\b0 {\\i it}\\u1044?\\tab x{\\pict\\pngblip " +
      HexDigits(AsBytes(kPng)) + "}\\par}";
  const std::string text = "Первая строка.\r\n\r\n  Вторая, с отступом.\r\nГЛАВА 2\r\n" + SampleLines(9000);
  const WordDocument word{.runs = {{u"Глава\r", {}, 1}, {u"Текст "}, {u"second\r"}}};
  // Two pictures in the data stream, a PNG and at 512 a metafile, which is stored deflated; a run of
  // \1 points at each.
  ByteWriter wordPictures;
  // The padding fixes where the second picture starts, and the runs below repeat that place in
  // their last four bytes, lowest first: 0, 2, 0, 0 is 2 x 256 = 512. The first picture must end
  // before 512, and moving the second means changing its run.
  wordPictures.Put(BuildWordPicture(AsBytes(kPng)))
      .PadTo(512)
      .Put(BuildWordPicture(AsBytes(Repeated("metafile ", 30)), WordPictureKind::Metafile));
  const WordDocument wordWithPictures{
      .runs = {{u"Рисунки: "}, {u"\1", {3, 0x6A, 0, 0, 0, 0}}, {u"\1", {3, 0x6A, 0, 2, 0, 0}}, {u"\r"}},
      .data = wordPictures.Release()};
  // The place in this list becomes the number in a seed's file name, so a seed added in the middle
  // renames those after it. Each name must be one of kFuzzedFileNames.
  return {
      {u"book.txt", Of(text)},
      {u"book.txt", Of(Repeated("<p>a</p> \t-\r\n", 1000))},
      {u"book.fb2", Of(Fb2(kParagraphs + "<poem><stanza><v>стих</v></stanza></poem><table><tr><td>a</td>"
                                         "</tr></table><p><a l:href='#n1' type='note'>1</a></p>"))},
      {u"book.fb2", Of(Fb2(Repeated(kParagraphs)))},
      {u"book.html", Of(kHtml)},
      {u"book.rtf", Of(rtf)},
      {u"book.doc", BuildWordFile(word)},
      {u"book.doc", BuildWordFile({.version = DecoderType::Word6, .runs = word.runs})},
      {u"book.doc", BuildWordFile(wordWithPictures)},
      {u"book.docx",
       BuildZip({{"word/document.xml", docx},
                 {"word/styles.xml",
                  "<w:styles><w:style w:styleId='H1'><w:outlineLvl "
                  "w:val='0'/></w:style></w:styles>"},
                 {"word/_rels/document.xml.rels",
                  "<Relationships><Relationship Id='rId1' Target='media/A.png'/></Relationships>"},
                 {"word/media/A.png", kPng}})},
      {u"book.odt", BuildZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                              {"content.xml", odt},
                              {"styles.xml",
                               "<office:styles><style:style style:name='T1'><style:text-"
                               "properties fo:font-weight='bold'/></style:style></office:styles>"},
                              {"Pictures/A.png", kPng}})},
      {u"book.abw", Of(abiword)},
      {u"book.chm", BuildChm({{"toc.hhc",
                               "<ul><li><object type='text/sitemap'><param name='Name' value='One'>"
                               "<param name='Local' value='one.htm'></object></ul>"},
                              {"one.htm", kHtml},
                              {"a.png", kPng}})},
      {u"book.chm", BuildChm({{"a.htm", kHtml}, {"b.htm", "text"}}, {.compressed = true, .pageSize = 200})},
      {u"book.zip", BuildZip({{"a.fb2", Fb2(kParagraphs)}, {"b.txt", "text"}})},
      {u"book.zip", BuildZip({{"a.html", kHtml}, {"a.png", kPng}}, {.method = 0})},
      {u"book.rar", BuildRar({{"a.txt", text}, {"dir/", ""}})},
      {u"book.rar", BuildRar({{"a.html", kHtml}}, {.version = 4})},
      {u"book.gz", BuildGzip(Fb2(kParagraphs), {.name = "a.fb2"})},
      {u"book.pdb", BuildPalmDoc(text)},
      {u"book.pdb", BuildPalmDoc(kHtml, 1, 64)},
      {u"book.pdb", BuildZtxt(text, 512)},
      {u"book.rb", BuildRocket({{"book.html", kHtml}, {"a.png", kPng}}, {{"b.png", kPng}})},
      {u"book.tcr", BuildTcr("ABA-B\r\n", {{'A', "the long phrase "}, {'-', ""}})},
      {u"book.png", BuildPng(GradientImage({5, 4}), Interlace::On)},
      {u"book.jpg", BuildJpeg()},
      {u"book.gif", BuildGif(GradientImage({4, 3}), Interlace::On)},
      {u"book.bmp", BuildBmp()},
  };
}

// Gives the byte from which FuzzedBook picks the same name again, such as 5 for book.doc. An index
// below the number of names also selects the first format, which is detection, so no options byte
// has to follow it. A name outside the list would yield the list's size, which is read as
// book.txt.
uint8_t ChoiceOf(TextView fileName) {
  return static_cast<uint8_t>(std::ranges::find(kFuzzedFileNames, fileName) - std::begin(kFuzzedFileNames));
}

// The parts may view locals and temporaries, since they are copied before the full expression
// ends.
Bytes Joined(std::initializer_list<ByteView> parts) {
  Bytes bytes;
  for (const ByteView part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Reads a file that the program's own writer has just stored, so the seed has the form that its
// loader expects.
Bytes ReadBack(const TempFolder& folder, TextView name) { return Of(folder.Read(name)); }

// An existing folder is fine, and a second run overwrites the seeds of the first. Binary mode
// keeps line ends as they are, and the temporary stream closes the file at the end of the
// statement.
void Write(const fs::path& folder, const std::string& name, ByteView bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << AsChars(bytes);
}

// The number keeps apart the seeds that share a name.
std::string SeedName(int index, const Seed& seed) {
  return std::to_string(index) + "-" + ToUtf8(seed.fileName);
}

void WriteBookSeeds(const fs::path& out) {
  int index = 0;
  for (const Seed& seed : BookSeeds()) {
    const std::string name = SeedName(index++, seed);
    const uint8_t choice = ChoiceOf(seed.fileName);
    // The order of the parts follows what the targets take off the front: the book target reads
    // the choice and then the book, while the layout target reads its options before both.
    Write(out / "book", name, Joined({{&choice, 1}, seed.bytes}));
    // The low four bits switch columns, first letter, justification and hyphenation; the high four
    // widen the window. 0x00 has all off at width 240, 0x0F all on at 240, and 0x36 has first
    // letter and justification at 240 + 3 x 16 = 288. File names show the options in decimal: 0,
    // 15 and 54.
    for (const uint8_t options : {0x00, 0x0F, 0x36}) {
      Write(out / "layout", std::to_string(options) + "-" + name,
            Joined({{&options, 1}, {&choice, 1}, seed.bytes}));
    }
  }
}

// No choice byte goes in front here, since these files are opened as they are, by their own names.
void WritePlainBooks(const fs::path& out) {
  int index = 0;
  for (const Seed& seed : BookSeeds()) Write(out, SeedName(index++, seed), seed.bytes);
}

// All the stores share one temporary folder, so their file names must differ. The suffix "fuzz"
// and the fixed names have to match those that the fuzz targets write their input under.
void WriteStoredSeeds(const fs::path& out) {
  const TempFolder folder;
  const FakeClock clock;
  SettingsRecord settings;
  SettingsStore store(settings, folder.Path(), u"fuzz");
  store.Save();
  Write(out / "settings", "defaults", ReadBack(folder, u"conff25_fuzz.ini"));

  RecentList list(settings, clock, folder.Path(), u"fuzz", folder.Path(u"program\\"));
  list.Add({.path = folder.Path(u"a.zip"), .innerName = u"\\a.fb2", .position = 50, .textLength = 90});
  list.Add({.path = u"\\Storage Card\\Books\\b.txt", .codePage = 1251, .position = 5, .textLength = 9});
  list.Save(true);
  // The first byte must agree with the recent list target, which takes an odd one for the .wm file
  // and an even one for the .ini file. Both are read back only after Save.
  for (const auto& [choice, name] :
       {std::pair<uint8_t, TextView>{0, u"reclf25_fuzz.ini"}, {1, u"reclf25_fuzz.wm"}})
    Write(out / "recent_list", ToUtf8(name), Joined({{&choice, 1}, ReadBack(folder, name)}));

  BookMarks marks;
  marks.Load(folder.Path(u"book"), 1000);
  marks.AddMark(10, 20, MarkKind::Marker);
  marks.AddMark(400, 420, MarkKind::Marker);
  marks.AddBookmark(u"Глава", 300, clock.localTime);
  // The marks target multiplies this byte by 16, so 1000 / 16 = 62 becomes a text of 992
  // characters. The marks, which end at 420, and the bookmark at 300 still lie within it.
  const uint8_t length = 1000 / 16;
  Write(out / "marks", "two-marks", Joined({{&length, 1}, ReadBack(folder, u"book.fvm")}));

  GlobalBookmarks bookmarks;
  bookmarks.Load(folder.Path());
  bookmarks.Add({.text = u"Глава", .position = 3, .path = folder.Path(u"a.zip"), .innerName = u"\\a.fb2"});
  bookmarks.Add({.text = u"Другая", .position = 9, .codePage = 1251, .path = folder.Path(u"b.txt")});
  Write(out / "global_bookmarks", "two", ReadBack(folder, u"$folivo_global.$ab"));

  // The picture is stored before the profiles are written, under the name that the settings give
  // as background.
  folder.Write(u"paper.bmp", BuildBmp());
  settings.Profile().backgroundName.Assign(u"paper.bmp");
  for (const bool withPicture : {false, true}) {
    // Both rounds write look.fvp, so each is read back at once. A failed write is skipped, or the
    // file of the round before could be stored under the wrong name.
    if (!WriteProfileFile(settings, {folder.Path(), folder.Path()}, u"look", withPicture)) continue;
    Write(out / "profile", withPicture ? "with-picture" : "plain", ReadBack(folder, u"look.fvp"));
  }

  Write(out / "edit_patterns", "two", AsBytes(u"\uFEFF<p>\r\n<emphasis></emphasis>\r\n"));

  // Each source starts with its encoding, as the compiler demands. No \hyphenation line comes
  // before the last entry, so it is read as a pattern in which the hyphen is a letter.
  for (const std::string_view source :
       {"UTF-8\n1ba\n1ka\n1ma\n.ab1c\n", "UTF-8\n1ба\n1ка\nо1в\n2нн1\nпе-ре\n"}) {
    // A source that does not compile leaves no seed. The source's size in bytes serves as the file
    // name, so two sources of equal size would overwrite each other.
    if (const auto dictionary = CompileHyphenPatterns(source))
      Write(out / "hyphen_dictionary", std::to_string(source.size()), *dictionary);
  }
}

}  // namespace
}  // namespace folivo

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const bool plainBooks = !arguments.empty() && arguments.front() == "--books";
  // The flag needs a folder after it: --books alone is one argument where two are expected, and
  // ends in the usage text.
  if (arguments.size() != (plainBooks ? 2 : 1)) {
    std::cerr << "usage: make_seeds [--books] FOLDER\n";
    return 2;
  }
  if (plainBooks) {
    folivo::WritePlainBooks(arguments[1]);
  } else {
    folivo::WriteBookSeeds(arguments[0]);
    folivo::WriteStoredSeeds(arguments[0]);
  }
  return 0;
}
