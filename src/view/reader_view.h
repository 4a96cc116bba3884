#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "state/settings_record.h"
#include "view/step.h"
#include "view/view_host.h"
#include "view/view_mode.h"

namespace folivo {

class Autoscroll;
class BacklightKeeper;
class Book;
class Fonts;
class HyphenDictionary;
class PageDisplay;
class PenHandler;
class Window;
struct ReadingPlace;

// From the first position to the last one that belongs to a selection, or to the one after a page.
struct PositionRange {
  int start = 0;
  int end = 0;

  bool operator==(const PositionRange&) const = default;
};

// The page on the screen. Commands change the live settings or the page's start; the next paint
// notices what has changed and rebuilds only that. For the interface thread alone.
class ReaderView : public ViewHost {
 public:
  ReaderView(SettingsRecord& settings, Book& book, HyphenDictionary& hyphenator, Window& window, Fonts& fonts,
             Clock& clock, Text exeFolder);
  ~ReaderView();

  // Once, after the slots are filled. The screen class, 1 to 5, sizes the steps of the text styles.
  void SetupScreen(int screenClass);
  void Activate(bool on);
  [[nodiscard]] bool IsActive() const;
  void SetFullScreen(bool on);

  // Shows whatever has changed: settings, requests, the window's size. Refresh does so only while
  // the view is active; Update is for a window that was resized or exposed.
  void Update();
  void Refresh();
  void RequestRelayout();
  void RequestRepaint();

  // The settings that the page was last drawn with.
  [[nodiscard]] const ProfileRecord& ProfileCopy() const;
  [[nodiscard]] const ColourSet& ColourCopy() const;
  [[nodiscard]] const DisplayBlock& DisplayCopy() const;
  [[nodiscard]] Colour TransformColour(Colour colour) const;
  [[nodiscard]] int ColourDepth() const;
  [[nodiscard]] int ScreenClass() const;
  [[nodiscard]] Size PageSize() const;  // turned with the page
  [[nodiscard]] bool HasBackgroundPicture() const;

  // The place in the book.
  [[nodiscard]] int PageStart() const;
  [[nodiscard]] int PageEnd() const;
  [[nodiscard]] int PageNumber() const;
  [[nodiscard]] int PageCount() const;
  [[nodiscard]] float PercentRead() const;
  // For a book just opened: the next paint lays the page out from exactly there.
  void SetPageStart(int position);
  void ResetHistory();
  void GoToPosition(int position);
  // Shows a search hit: marks it on this page, or jumps to the line before it.
  void ShowMatch(int position);
  // Follows the link whose text holds the position, into another book if need be.
  void FollowLink(int position);

  // The selection. Without one, the whole page stands in for it.
  [[nodiscard]] ViewMode Mode() const;
  [[nodiscard]] PositionRange GetSelectionRange(bool inAnyMode = false) const;
  // The same as a mark holds it: its end is always the position after the last one.
  [[nodiscard]] PositionRange GetMarkerRange() const;
  // Fills Book::selectedText and leaves the selection mode. With `blankDelimited`, punctuation stays
  // with the words at both ends.
  void CopySelectedText(bool toClipboard, bool blankDelimited);

  // Whatever reads the document or changes the book stops autoscroll first. Stopping when it does not
  // run does nothing.
  void StartAutoscroll();
  void StopAutoscroll();
  [[nodiscard]] bool IsAutoscrolling() const;

  // The pen, in the window's coordinates. PenMove is for a pen that is down.
  void PenDown(Point point);
  void PenMove(Point point);
  void PenUp(Point point);
  [[nodiscard]] Point ScreenToPage(Point point) const;
  // On the page, for as long as the view is still acting on the stroke.
  [[nodiscard]] std::optional<Point> LastTapPoint() const;
  // The wheel by lines: positive towards the end of the book.
  void ScrollLines(int lines);

  // These change their meaning with the mode and during autoscroll.
  void CmdNextPage();
  void CmdPreviousPage();
  void CmdNextLine();
  void CmdPreviousLine();
  void CmdActionKey();
  // False when there was nothing to leave and the window was minimised.
  bool CmdEscape();

  void CmdForward();
  void CmdBack();
  void CmdGoToStart();
  void CmdGoToEnd();
  void CmdNextChapter();
  void CmdPreviousChapter();
  void CmdNextBookmark();
  void CmdPreviousBookmark();
  void CmdSetMarker();
  void CmdNextMarker();
  void CmdPreviousMarker();
  void CmdSelectText();
  void CmdTranslate();

  void CmdRotate();
  void CmdToggleRotate90();
  void CmdToggleRotate180();
  void CmdToggleRotate270();
  void CmdNextProfile();
  void CmdPreviousProfile();
  void CmdFontBigger();
  void CmdFontSmaller();
  void CmdLineSpacingUp();
  void CmdLineSpacingDown();
  void CmdToggleBold();
  void CmdToggleItalic();
  void CmdToggleSmoothing();
  void CmdToggleJustify();
  void CmdToggleHyphenation();
  void CmdToggleStatusLine();
  void CmdToggleProgressLine();
  void CmdToggleRunningHeader();
  void CmdToggleTwoColumns();
  void CmdToggleClockUnderText();

 private:
  [[nodiscard]] bool IsFullScreen() const;
  [[nodiscard]] ReadingPlace Place() const;
  void FollowActivity();
  void SavePositionWhenDue();
  void Prefetch();

  void BeginAutoscrollRun();
  void EndAutoscrollRun();
  void StepAutoscroll();
  void FollowResizeInAutoscroll();
  void SetAutoscrollPeriod(int period);

  // Stops autoscroll and makes the shown page's lines current. False when no book is open.
  [[nodiscard]] bool BeginBookCommand();
  void JumpTo(std::optional<int> position);
  void ShowWithEffect(std::optional<int> pageStart);
  void TurnPage(Step step);
  void StepLine(Step step);
  void RunSelectionAction();
  void RunQuickMenuRow();
  void LookUpSelection();
  void LeaveMode();
  void ToggleRotation(Rotation rotation);
  void StepProfile(Step step);
  // Both show the change at once; the second makes it only while a book is open.
  void ChangeSettings(const std::function<void()>& change);
  void ChangeBookSettings(const std::function<void()>& change);

  SettingsRecord& settings_;
  Book& book_;
  Window& window_;
  Clock& clock_;
  std::unique_ptr<PageDisplay> display_;
  std::unique_ptr<Autoscroll> autoscroll_;  // while it runs
  std::unique_ptr<PenHandler> pen_;
  std::unique_ptr<BacklightKeeper> backlight_;

  bool active_ = false;
  bool updating_ = false;
  bool fullScreenOnActivate_ = false;
  std::optional<Tick> fullScreenForAutoscroll_;  // when autoscroll entered it
  std::optional<Tick> lastPositionSaveTick_;
  std::optional<Tick> lastKeepAliveTick_;

  Timer minuteTimer_;
  Timer autoscrollTimer_;
  Timer prefetchTimer_;
  Timer activationTimer_;
};

}  // namespace folivo
