/*
 * Measures and draws a line of text with one main face and, for characters that it lacks, fallback
 * faces opened on demand. Width, Overhang and Draw all go through Walk, so what is measured is
 * also what is drawn. Walk fetches each glyph from a cache that renders it on first use, and moves
 * the pen by advances and kerning in 64ths of a pixel. These const methods fill shared caches, so
 * each takes the mutex before it walks; the private helpers expect it to be held.
 */
#include "platform/fonts/host_font.h"

#include "base/unicode.h"

namespace folivo {
namespace {

// Controls, joiners, direction marks and variation selectors.
constexpr bool IsInvisible(char32_t c) {
  return c < ' ' || (c >= 0x7F && c <= 0x9F) || c == kSoftHyphen || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == kByteOrderMark;
}

// A character that looks the same, and is better than one from another face.
constexpr char32_t PlainForm(char32_t c) {
  constexpr char32_t kHyphen = 0x2010, kNonBreakingHyphen = 0x2011;
  if (c == kHyphen || c == kNonBreakingHyphen) return '-';
  return c == kNoBreakSpace ? ' ' : c;
}

}  // namespace

HostFont::HostFont(const FontDescription& description) : description_(description), matcher_(description) {
  if (const auto file = matcher_.Best()) face_ = ScaledFace::Open(*file, description);
  // Without a face every glyph is empty and has no advance, but the height stays at least 1.
  metrics_ =
      face_ ? face_->Metrics() : FontMetrics{.height = std::max(description.size, 1), .averageWidth = 1};
}

int HostFont::Walk(TextView text, auto place) const {
  int64_t pen = 0;
  const FaceGlyph* previous = nullptr;
  while (!text.empty()) {
    const FaceGlyph& glyph = GlyphOf(TakeCodePoint(text));
    // Kerning belongs between two glyphs, so it moves the pen before the right one is placed. An
    // invisible character becomes the previous glyph too, and so interrupts the kerning around it.
    if (previous) pen += Spacing(*previous, glyph);
    place(glyph, pen);
    pen += glyph.advance;
    previous = &glyph;
  }
  // Rounding once at the end keeps the errors of the single letters from adding up.
  return RoundToPixels(pen);
}

int HostFont::Width(TextView text) const {
  const std::lock_guard lock(mutex_);
  return Walk(text, [](const Glyph&, int64_t) {});
}

int HostFont::Overhang(TextView text) const {
  const std::lock_guard lock(mutex_);
  int inkEnd = 0;
  const int width = Walk(text, [&](const Glyph& glyph, int64_t pen) {
    // A blank leaves the end of the ink where the last visible letter put it, so trailing spaces
    // absorb an overhang.
    if (glyph.images.empty()) return;
    inkEnd = RoundToPixels(pen) + glyph.images[0].offset.x + glyph.images[0].mask.size.width;
  });
  return std::max(inkEnd - width, 0);
}

void HostFont::Draw(Canvas& canvas, Point topLeft, TextView text, Colour colour) const {
  if (!face_) return;
  const std::lock_guard lock(mutex_);
  const int baseline = topLeft.y + metrics_.height - metrics_.descent;
  const int width = Walk(text, [&](const Glyph& glyph, int64_t pen) {
    const int steps = static_cast<int>(glyph.images.size());
    if (steps == 0) return;
    // Picks the image for the nearest fraction of a pixel. With 4 steps and the pen at 90 units,
    // 360 rounds to step 6: pixel 1 and image 2, which is 1.5 pixels for a true 1.41. Kerning can
    // pull the pen below zero, where the remainder would be a negative index.
    const int nearestStep = std::max(RoundToPixels(pen * steps), 0);
    const GlyphImage& image = glyph.images[nearestStep % steps];
    canvas.Blend({topLeft.x + nearestStep / steps + image.offset.x, baseline + image.offset.y}, image.mask,
                 colour);
  });

  const auto rule = [&](Stroke stroke) {
    canvas.Fill(Rect::At({topLeft.x, baseline + stroke.top}, {width, stroke.thickness}), colour);
  };
  if (description_.underline) rule(face_->Underline());
  if (description_.strikeOut) rule(face_->StrikeOut());
}

int HostFont::Spacing(const FaceGlyph& left, const FaceGlyph& right) const {
  // Glyph indices mean something only within one face, so no pair is kerned across two.
  if (!left.face || left.face != right.face) return 0;
  int distance = 0;
  if (left.face == face_.get()) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    const uint32_t glyphs = left.index << 16 | right.index;
    // The top 11 bits of the product choose one of 2048 slots. Two pairs that share a slot
    // displace each other, which costs another lookup but never gives a wrong distance, since the
    // slot names its pair.
    KerningPair& pair = kerning_[glyphs * kGoldenRatio >> (32 - kKerningBits)];
    if (pair.glyphs != glyphs) pair = {glyphs, face_->Kerning(left.index, right.index)};
    distance = pair.distance;
  }
  if (!left.face->IsFittedToPixels()) return distance;
  // Where the roundings of two neighbours add up to a pixel, it is given back.
  return RoundToPixels(distance + right.leftShift - left.rightShift) * kUnitsPerPixel;
}

const HostFont::FaceGlyph& HostFont::GlyphOf(char32_t character) const {
  const bool common = character < commonGlyphs_.size();
  if (common && commonGlyphs_[character]) return *commonGlyphs_[character];
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) entry->second = Render(character);
  // The array is a shortcut past the hash for the characters below kEndOfCyrillic. Its pointers,
  // and the one that Walk holds to the previous glyph, stay valid because an unordered_map does
  // not move its elements when it grows.
  if (common) commonGlyphs_[character] = &entry->second;
  return entry->second;
}

HostFont::FaceGlyph HostFont::Render(char32_t character) const {
  if (!face_ || IsInvisible(character)) return {};
  // The plain form is tried before any fallback face, and only when the face lacks the character
  // itself.
  if (face_->GlyphIndex(character) == 0) character = PlainForm(character);
  ScaledFace* const face = FaceWith(character);
  return {face->Render(face->GlyphIndex(character)), face};
}

// The font's own face when no other has the character either.
ScaledFace* HostFont::FaceWith(char32_t character) const {
  if (face_->GlyphIndex(character) != 0) return face_.get();
  const auto file = matcher_.BestWith(character);
  if (!file) return face_.get();
  // Comparing files first keeps each fallback file open only once, however many characters it
  // supplies.
  for (const auto& fallback : fallbacks_) {
    if (fallback->File() == *file) return fallback.get();
  }
  auto fallback = ScaledFace::Open(*file, description_);
  // Cached glyphs keep pointers to these faces. The vector holds them by unique_ptr, so its growth
  // leaves the faces where they are.
  return fallback ? fallbacks_.emplace_back(std::move(fallback)).get() : face_.get();
}

}  // namespace folivo
