#pragma once

#include <string>

#include <gtest/gtest.h>

#include "document/book.h"
#include "platform/canvas.h"
#include "support/gui/test_app.h"
#include "support/printers.h"

namespace folivo {

// The reader in a window of 480 x 640, with no clock under the text to get in the way of comparisons.
class ViewTest : public testing::Test {
 protected:
  ViewTest() : app({.screen = Size{480, 640}}) {
    settings.Profile().flags.Set(ProfileFlags::clockUnderText, false);
    settings.Profile().flags.Set(ProfileFlags::highlightFirstLetter, false);
  }

  void OpenLongText(int paragraphs = 300) { app.Open(u"long.txt", LongText(paragraphs)); }
  void OpenHtml(const std::string& body) { app.Open(u"a.html", "<html><body>" + body + "</body></html>"); }

  [[nodiscard]] Position Find(TextView text) {
    BookParser& parser = *book.parser;
    Text all;
    for (Position i = 0; i < parser.length; ++i) all += parser.CharAt(i);
    EXPECT_NE(all.find(text), Text::npos);
    return static_cast<Position>(all.find(text));
  }
  [[nodiscard]] bool Shows(TextView text) {
    const Position position = Find(text);
    return position >= view.PageStart() && position < view.PageEnd();
  }

  [[nodiscard]] const Frame& Shown() { return *app.GetWindow().presented; }

  // The box around all pixels of the screen that have the colour; empty when none has.
  [[nodiscard]] Rect BoxOf(Colour colour) {
    Rect box{Shown().Width(), Shown().Height(), 0, 0};
    for (int y = 0; y < Shown().Height(); ++y) {
      for (int x = 0; x < Shown().Width(); ++x) {
        if (Shown().ColourAt({x, y}) != colour) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }
  [[nodiscard]] Rect BoxOf(ColourRole role) { return BoxOf(settings.Colours()[role]); }

  // Where a word of the page stands on the screen, found by marking it.
  [[nodiscard]] Point PointOf(TextView word) {
    const Position start = Find(word);
    book.parser->marks.AddMark(start, start + static_cast<int>(word.size()), MarkKind::SearchHit);
    view.ShowMatch(start);
    const Rect box = BoxOf(ColourRole::Marker);
    EXPECT_FALSE(box.IsEmpty());
    book.parser->marks.ClearSearchMarks();
    view.ShowMatch(start);
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }

  TestApp app;
  ReaderView& view = app.View();
  SettingsRecord& settings = app.Settings();
  Book& book = app.GetBook();
};

inline constexpr Rotation kRotations[] = {Rotation::None, Rotation::By90, Rotation::By180, Rotation::By270};

}  // namespace folivo
