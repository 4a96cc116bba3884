/*
 * Checks that styles take the formatting they leave unset from their parents, whatever order they
 * were added in, and that circular parentage comes to an end.
 */
#include "document/formats/named_styles.h"

#include <gtest/gtest.h>

namespace folivo {
namespace {

TEST(StyleList, InheritsInAnyOrderAndEndsOnCycles) {
  StyleList list;
  list.AddStyleEntry({u"child", u"parent", {.bold = false}});
  list.AddStyleEntry({u"parent", u"root", {.italic = true, .bold = true}});
  list.AddStyleEntry({u"root", u"child", {.alignment = Alignment::Right}});
  list.AddStyleEntry({u"self", u"self"});
  list.ResolveInheritance();

  const Formatting& child = list.FindStyleEntry(u"child")->formatting;
  // The child's own false outweighs the parent's true, and the alignment comes from two steps up.
  EXPECT_EQ(child.bold, false);
  EXPECT_EQ(child.italic, true);
  EXPECT_EQ(child.alignment, Alignment::Right);
  EXPECT_EQ(child.headingLevel, std::nullopt);
}

}  // namespace
}  // namespace folivo
