/*
 * Asks fontconfig which of the host's fonts suit a description, and hands the answer on as plain
 * FaceFile values. A Query builds the search pattern and has the fonts sorted once, when the
 * matcher is constructed; Best and BestWith then only walk that ranking and describe the first
 * font that passes their test. The constructor may replace its Query once, when the face asked for
 * would end in calligraphy. Families does without a ranking and lists the host's outline fonts
 * directly.
 */
#include "platform/fonts/font_matcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <span>

#include "base/unicode.h"

namespace folivo {
namespace {

// Book faces with good Cyrillic, the best first. The first that the host has is the system font.
constexpr const char* kSystemFaces[] = {"PT Serif",         "Literata",     "Noto Serif",
                                        "Liberation Serif", "DejaVu Serif", "serif"};

// The destroying function is part of the type, so these handles are no larger than a raw pointer.
// unique_ptr calls it only for a pointer that is not null.
template <auto Destroy>
struct Deleter {
  void operator()(auto* object) const { Destroy(object); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSetDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSetDestroy>>;

// A null set counts as an empty one, so a failed sort or listing ends as "no fonts" in the loops
// that use this.
std::span<FcPattern* const> FontsOf(const FontSet& set) {
  if (!set) return {};
  return {set->fonts, static_cast<size_t>(set->nfont)};
}

void AddString(const Pattern& pattern, const char* property, const char* value) {
  FcPatternAddString(pattern.get(), property, reinterpret_cast<const FcChar8*>(value));
}

// Reads the first value only, though a font may carry its family name in several languages. The
// characters belong to the pattern, hence the copy; a missing property gives an empty string.
std::string StringOf(const FcPattern* pattern, const char* property) {
  FcChar8* value = nullptr;
  FcPatternGetString(pattern, property, 0, &value);
  return value ? reinterpret_cast<const char*>(value) : "";
}

// fontconfig writes to its output only on success, so the default passed in survives a property
// that is absent or of another type.
int IntegerOf(const FcPattern* pattern, const char* property, int otherwise) {
  FcPatternGetInteger(pattern, property, 0, &otherwise);
  return otherwise;
}

bool HasOutlines(const FcPattern* font) {
  FcBool outline = FcFalse;
  FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
  return outline;
}

bool IsSlanted(const FcPattern* font) { return IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN; }

// The character set stays the pattern's own and must not be destroyed here.
bool HasCharacter(const FcPattern* font, char32_t character) {
  FcCharSet* characters = nullptr;
  FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
  return characters && FcCharSetHasChar(characters, character);
}

Subpixels SubpixelsOf(const FcPattern* font) {
  switch (IntegerOf(font, FC_RGBA, FC_RGBA_UNKNOWN)) {
    case FC_RGBA_RGB:
      return Subpixels::Rightward;
    case FC_RGBA_BGR:
      return Subpixels::Leftward;
    case FC_RGBA_VRGB:
      return Subpixels::Downward;
    case FC_RGBA_VBGR:
      return Subpixels::Upward;
    default:
      return Subpixels::None;
  }
}

}  // namespace

struct FontMatcher::Query {
  Pattern pattern{FcPatternCreate()};
  FontSet ranking;  // of all the host's fonts, the best first

  // Faces are added in order of preference, and fontconfig ranks the earlier ones higher. The
  // host's rules must run before the defaults, which fill in only what is still unset.
  Query(const FontDescription& description, std::span<const char* const> faces) {
    for (const char* face : faces) AddString(pattern, FC_FAMILY, face);
    AddString(pattern, FC_LANG, "ru");  // decides among substitutes only
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(description.weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, description.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, description.size);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    // The FcFalse turns trimming off. Trimming would drop fonts that add no new characters to
    // those before them, and with them the upright sibling that IsScriptSubstitute looks for.
    ranking.reset(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  }

  // Outlines were only a wish in the pattern and affect the order alone, so bitmap fonts can still
  // be in the ranking and are passed over here.
  std::optional<FaceFile> Find(auto test) const {
    for (FcPattern* font : FontsOf(ranking)) {
      if (HasOutlines(font) && test(font)) return FileOf(font);
    }
    return std::nullopt;
  }

  FaceFile FileOf(FcPattern* font) const {
    // The host's rules add the screen's settings, but also claim styles that the face lacks.
    const Pattern withRules(FcFontRenderPrepare(nullptr, pattern.get(), font));
    // All but the subpixels is read from the font itself. The weight is converted to the scale of
    // FontDescription::weight, on which ScaledFace takes the difference of the two; a font that
    // states none counts as regular, which is 400 there.
    return {.path = StringOf(font, FC_FILE),
            .index = IntegerOf(font, FC_INDEX, 0),
            .family = FromUtf8(StringOf(font, FC_FAMILY)),
            .weight = FcWeightToOpenType(IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR)),
            .slanted = IsSlanted(font),
            .subpixels = withRules ? SubpixelsOf(withRules.get()) : Subpixels::None};
  }
};

FontMatcher::FontMatcher(const FontDescription& description) {
  const std::string face = ToUtf8(description.face);
  if (!face.empty()) query_ = std::make_unique<Query>(description, std::array{face.c_str()});
  // Without a face there is no query yet, and the test on the left keeps IsScriptSubstitute from
  // using it. Otherwise that check judges the first query, and a calligraphic result makes the
  // system faces take its place.
  if (!query_ || IsScriptSubstitute(description.face))
    query_ = std::make_unique<Query>(description, kSystemFaces);
}

// For an informal face that it lacks, a host tends to offer calligraphy, in which Cyrillic is hard to
// read. Such a family is known by having no upright face.
bool FontMatcher::IsScriptSubstitute(TextView wanted) const {
  const auto best = Best();
  if (!best || !best->slanted || EqualNoCase(best->family, wanted)) return false;
  const std::string family = ToUtf8(best->family);
  // Asking for italics also brings up a slanted face, but its family then normally has an upright
  // one in the ranking and is kept.
  return !query_->Find(
      [&](const FcPattern* font) { return !IsSlanted(font) && StringOf(font, FC_FAMILY) == family; });
}

// Query is complete only in this file, and unique_ptr needs the complete type to destroy it.
FontMatcher::~FontMatcher() = default;

// Whoever comes first loads the configuration; fontconfig lets the other use it.
void FontMatcher::LoadConfiguration() { FcInit(); }

std::vector<Text> FontMatcher::Families() {
  const Pattern outlines(FcPatternCreate());
  FcPatternAddBool(outlines.get(), FC_OUTLINE, FcTrue);
  const ObjectSet properties(FcObjectSetBuild(FC_FAMILY, nullptr));
  const FontSet fonts(FcFontList(nullptr, outlines.get(), properties.get()));

  std::vector<Text> families;
  for (const FcPattern* font : FontsOf(fonts)) families.push_back(FromUtf8(StringOf(font, FC_FAMILY)));
  // Fonts without a family name came through StringOf as empty strings.
  std::erase(families, Text());
  // Sorting brings names that differ only in case next to each other, which std::unique needs to
  // reduce them to one.
  std::ranges::sort(families, [](TextView a, TextView b) { return CompareNoCase(a, b) < 0; });
  families.erase(std::unique(families.begin(), families.end(), EqualNoCase), families.end());
  return families;
}

std::optional<FaceFile> FontMatcher::Best() const {
  return query_->Find([](const FcPattern*) { return true; });
}

std::optional<FaceFile> FontMatcher::BestWith(char32_t character) const {
  return query_->Find([&](const FcPattern* font) { return HasCharacter(font, character); });
}

}  // namespace folivo
