/*
 * Joins the string literal FOLIVO_VERSION to an empty UTF-16 one, which makes the whole a UTF-16
 * literal.
 */
#include "resources/ui_text.h"

namespace folivo {

TextView ProgramVersion() { return u"" FOLIVO_VERSION; }

}  // namespace folivo
