/*
 * Hands the selected word to the dictionary that the settings name. LookUpWord trims the word in
 * place, logs it and puts it on the clipboard, then branches on the dictionary kind. The clipboard
 * must be filled first, because the messages and arguments sent by CallDict and CallLingvo do not
 * carry the word. CallLingvo relies on the registry helpers at the end for the version and the
 * program path.
 */
#include "app/dictionary_lookup.h"

#include <algorithm>
#include <cstring>

#include "base/format.h"
#include "document/book.h"
#include "document/document_codes.h"
#include "platform/desktop.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/registry.h"
#include "platform/shortcut.h"
#include "shell/platform_services.h"
#include "state/output_file.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// The messages of the device's system that the outside dictionaries answer.
constexpr uint32_t kUserMessage = 0x400, kCommandMessage = 0x111, kLingvoLookUp = 1424;
constexpr uint32_t kColourSetRecord = 1;
constexpr int kDictStartWait = 300, kClipboardWait = 200;

constexpr TextView kDictKey = u"Software\\Dict", kLingvoKey = u"Software\\ABBYY\\Lingvo";
constexpr TextView kLingvo11Editions[] = {u"EnglishRussian", u"SixLanguages", u"Ukrainian", u"Multilingual"};

bool IsLetter(char16_t c) { return CharBreakClass(c) == BreakClass::Letter; }

// Either empty or ending in a backslash, so callers can test for empty and append a file name
// directly.
Text LingvoPath(const Registry& registry, TextView key) {
  Text folder = registry.ReadText(key, u"LingvoPath").value_or(Text());
  if (!folder.empty() && !folder.ends_with(u'\\')) folder += u'\\';
  return folder;
}

// A quarter of the way, and no further.
Colour TowardsText(Colour background, Colour text) {
  const auto channel = [&](int shift) {
    const int from = static_cast<int>(background.bgr >> shift & 0xFF),
              to = static_cast<int>(text.bgr >> shift & 0xFF);
    // Each channel moves on its own, and the division drops the fraction: from 255 to 0 gives 255
    // - 63 = 192. The result stays between the two values, so it cannot spill into the next
    // channel.
    return static_cast<uint32_t>(from + (to - from) / 4) << shift;
  };
  return {channel(0) | channel(8) | channel(16)};
}

void CopyFace(uint16_t (&target)[FOLIVO_FACE_UNITS], TextView face) {
  // Keeps the last unit free: a face of 300 units is cut to 259. The ending 0 is not written here
  // but comes from the zeroed request.
  const size_t units = std::min(face.size(), std::size(target) - 1);
  std::memcpy(target, face.data(), units * sizeof(char16_t));
}

}  // namespace

TextView TrimmedWord(TextView selection) {
  const auto first = std::ranges::find_if(selection, IsLetter);
  // base() points just past the last letter. Without any letter, first is the end and last the
  // beginning, so the test below gives an empty view. Whatever stands between two letters is kept.
  const auto last = std::find_if(selection.rbegin(), selection.rend(), IsLetter).base();
  return first < last ? TextView(first, last) : TextView();
}

DictionaryLookUp::DictionaryLookUp(Shell& shell, std::vector<Text> shortcutFolders)
    : shell_(shell), shortcutFolders_(std::move(shortcutFolders)), plugin_(shell.folders.programFolder) {}

void DictionaryLookUp::LookUpWord() {
  Text& word = shell_.currentBook.selectedText;
  word = TrimmedWord(word);
  if (word.empty()) return;
  AppendDictionaryLog(word);
  shell_.desktop.SetClipboardText(word);

  switch (shell_.settings.dictionaryKind) {
    case DictionaryKind::Dict:
      return CallDict();
    case DictionaryKind::Clipboard:
      // Some dictionaries see only a change of the clipboard, and the first one may have gone by.
      shell_.clock.Sleep(kClipboardWait);
      return shell_.desktop.SetClipboardText(word);
    case DictionaryKind::Lingvo:
      return CallLingvo();
    case DictionaryKind::ClipboardAndShortcut:
      return RunEventShortcut(shell_, EventShortcut::Dictionary);
    case DictionaryKind::Plugin:
      return plugin_.Translate(word, MakeRequest());
    default:
      return;
  }
}

void DictionaryLookUp::AppendDictionaryLog(TextView word) {
  const SettingsRecord& settings = shell_.settings;
  if (settings.logWords == 0) return;
  const Book& book = shell_.currentBook;
  // With no book open there is no parser to ask, so the default code page takes its place.
  const int codePage =
      OutputCodePage(settings, book.isOpen ? book.parser->codePage : settings.defaultCodePage);
  const Text path =
      shell_.folders.dataFolder + u"dictionary_log." + EncodingSuffix(codePage, {u"ucs-le", u"ucs-be"});
  const DateTime time = shell_.clock.LocalTime();
  const Text entry = Format(u"\r\n%02d/%02d/%02d %02d:%02d\r\n%s", time.year, time.month, time.day, time.hour,
                            time.minute, word);
  static_cast<void>(AppendText(path, entry, codePage));
}

void DictionaryLookUp::CallDict() {
  Desktop& desktop = shell_.desktop;
  if (const auto window = desktop.FindProgramWindow(u"Dict")) {
    desktop.BringToFront(*window);
    desktop.PostToWindow(*window, kUserMessage, 0, 0);
  } else {
    if (const auto program = shell_.registry.ReadText(kDictKey, u"path")) {
      const Text arguments[] = {u"-c"};
      desktop.StartProgram(*program, arguments);
    }
    shell_.clock.Sleep(kDictStartWait);
  }
  // Searched for again, since the program may have been started only now. If its window is not up
  // by the end of the wait, the colours are not sent.
  if (const auto window = desktop.FindProgramWindow(u"Dict")) {
    const ColourSet& colours = shell_.settings.Colours();
    desktop.SendToWindow(*window, kColourSetRecord,
                         {reinterpret_cast<const uint8_t*>(&colours), sizeof colours});
  }
}

void DictionaryLookUp::CallLingvo() {
  Desktop& desktop = shell_.desktop;
  const int version = FindLingvoVersion(shell_.registry);
  // Versions above 12 are tried through a shortcut first. The search ends at the first one that
  // starts; if none does, the steps below follow as for the older versions.
  if (version > 12 &&
      std::ranges::any_of(shortcutFolders_, [&](const Text& folder) { return StartLingvoShortcut(folder); }))
    return;
  if (!desktop.IsLockHeld(u"Lingvo CE")) {
    const Text arguments[] = {u"-c"};
    desktop.StartProgram(BuildLingvoExePath(shell_.registry, version), arguments);
  } else if (const auto window = desktop.FindProgramWindow(u"Afx:WLV_MainWindow100")) {
    // Versions up to 11, and -1 for none found, get the look-up number as the parameter of a
    // command message; from 12 on the number is the message itself.
    if (version < 12) {
      desktop.PostToWindow(*window, kCommandMessage, kLingvoLookUp, 0);
    } else {
      desktop.PostToWindow(*window, kLingvoLookUp, 0, 0);
    }
  }
}

bool DictionaryLookUp::StartLingvoShortcut(TextView folder) {
  if (folder.empty()) return false;
  const auto target = ReadShortcut(AsFolder(folder) + u"ABBYY Lingvo.lnk");
  const Text arguments[] = {u"-r"};
  // False for a missing shortcut or one that is no program, so that the caller goes on to the next
  // folder.
  return target && target->isProgram && shell_.desktop.StartProgram(target->path, arguments);
}

FolivoTranslateRequest DictionaryLookUp::MakeRequest() const {
  const SettingsRecord& settings = shell_.settings;
  const FontSlot& font = settings.Profile().Font(FontRole::Main);
  const ColourSet& colours = settings.Colours();
  // -1, -1 tells the plug-in that no tap chose the word.
  const Point tap = shell_.readerView.LastTapPoint().value_or(Point{-1, -1});

  // Zeroed first: ownerWindow and reserved stay 0, and both faces get their ending unit.
  FolivoTranslateRequest request{};
  request.size = FOLIVO_TRANSLATE_REQUEST_SIZE;
  request.version = FOLIVO_TRANSLATE_REQUEST_VERSION;
  request.rotation = static_cast<int32_t>(settings.rotation);
  request.tapX = request.popupX = tap.x;
  request.tapY = request.popupY = tap.y;
  request.popupBackground = TowardsText(colours[ColourRole::Background], colours[ColourRole::Text]).bgr;
  request.textColour = colours[ColourRole::Text].bgr;
  CopyFace(request.face, font.face.View());
  CopyFace(request.popupFace, font.face.View());
  request.faceSize = request.popupFaceSize = font.metrics.Get(FontMetricsWord::size);
  request.hasPopupFont = 1;
  return request;
}

int FindLingvoVersion(const Registry& registry) {
  for (const Text& key : registry.SubKeys(kLingvoKey)) {
    if (!key.ends_with(u".0")) continue;
    const auto version = LeadingNumber(key);
    // Writing the number back must give the same key: 12.0 passes, while 12.5.0 does not. The
    // first key that passes is taken, in the order of SubKeys.
    if (version && *version > 0 && Format(u"%d.0", *version) == key) return *version;
  }
  return -1;
}

Text BuildLingvoExePath(const Registry& registry, int version) {
  Text folder;
  if (version == 11) {
    // Version 11 has a key for each edition; the first that names a folder wins.
    for (const TextView edition : kLingvo11Editions) {
      folder = LingvoPath(registry, Format(u"%s\\11.0\\%s\\Install", kLingvoKey, edition));
      if (!folder.empty()) break;
    }
  } else if (version > 10) {
    folder = LingvoPath(registry, Format(u"%s\\%d.0\\Install", kLingvoKey, version));
  }
  // Reached by versions up to 10, by -1, and when the registry names no folder.
  if (folder.empty()) folder = u"\\Program Files\\ABBYY Lingvo\\";
  return folder + u"LingvoCE.exe";
}

}  // namespace folivo
