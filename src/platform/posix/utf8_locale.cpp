#include "platform/utf8_locale.h"

#include <clocale>

namespace folivo {
namespace {

// Null on a system without the locale, which makes uselocale change nothing.
locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

}  // namespace

ScopedUtf8Locale::ScopedUtf8Locale() : previous_(uselocale(Utf8Locale())) {}

ScopedUtf8Locale::~ScopedUtf8Locale() { uselocale(static_cast<locale_t>(previous_)); }

}  // namespace folivo
