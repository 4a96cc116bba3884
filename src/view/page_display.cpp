/*
 * Runs the paint cycle and ties look, pager, selection, history and screen together. Paint first
 * settles the settings and the shown page, then draws only if there is a reason to. A newly laid
 * out page is announced by the pager through HandleNewPage, which asks for that drawing.
 */
#include "view/page_display.h"

#include <utility>

namespace folivo {
namespace {

constexpr Tick kRenderLifeMilliseconds = 50'000;

}  // namespace

// Members are built in the order of their declaration. The pager takes the look and the selection
// takes the pager's page, so the three must stay declared in that order.
PageDisplay::PageDisplay(const SettingsRecord& settings, Book& book, const HyphenDictionary& hyphenator,
                         Window& window, Fonts& fonts, const ViewHost& host, Text pictureFolder)
    : look(fonts, std::move(pictureFolder)),
      pager(book, look, hyphenator, [this] { HandleNewPage(); }),
      selection(pager.Shown(), book, look),
      screen(window),
      settings_(settings),
      book_(book),
      window_(window),
      host_(host) {}

void PageDisplay::AdoptSettings() {
  // Read before Adopt replaces the colours, for the comparison below.
  const Colour oldBackground = look[ColourRole::Background];
  const LookChange change =
      look.Adopt(settings_, {window_.PageAreaSize(), window_.ColourDepth(), screenClass});
  if (change == LookChange::None) return;
  repaintRequest_ = true;
  if (book_.isOpen && look[ColourRole::Background] != oldBackground) book_.parser->ReleasePictureBitmaps();
  if (change == LookChange::Relayout) {
    // Only marks the page; its lines are made when Settle goes on to ApplyPageChange.
    pager.RequestRelayout();
    CheckMenuItems();
  }
}

void PageDisplay::Settle() {
  AdoptSettings();
  // Opening or closing a book calls for new lines even when no setting has changed.
  if (std::exchange(showsBook_, book_.isOpen) != book_.isOpen) pager.RequestRelayout();
  pager.ApplyPageChange();
}

void PageDisplay::Paint() {
  Settle();
  if (!IsRenderDue()) return;
  if (std::exchange(jumpEffectPending_, false)) screen.PrepareDissolve();

  const PageExtras extras{ReadDeviceStatus(), selection.Mode(), selection.Menu()};
  RenderPage(look, book_, pager.Shown(), extras, image_);
  repaintRequest_ = false;
  // Taken from the status that was drawn, not from a new reading: if the minute turns during
  // rendering, the next check still sees a difference.
  clockMinute_ = extras.device.time.minute;
  // Set after rendering, so that blitMillis below measures the blit alone.
  lastRenderTick_ = book_.clock.Now();

  screen.BlitWithEffect(image_.screenFrame);
  book_.blitMillis = book_.clock.Now() - lastRenderTick_;
}

void PageDisplay::RequestJumpEffect() {
  jumpEffectPending_ = settings_.profileWord.Get<bool>(ProfileWord::pageEffect);
}

DeviceStatus PageDisplay::ReadDeviceStatus() {
  // When the host reports no power status, the last known one stands.
  battery_ = host_.getPowerStatus().value_or(battery_);
  return {.time = book_.clock.LocalTime(), .battery = battery_};
}

// The listener comes last and so finds selection and history already in step with the new page.
void PageDisplay::HandleNewPage() {
  selection.Forget();
  history.Follow(pager.Shown().start);
  repaintRequest_ = true;
  onNewPage();
}

void PageDisplay::CheckMenuItems() const {
  const ProfileRecord& profile = look.Profile();
  const DisplayBlock& display = look.Display();
  const FontMetricsWord font = profile.Font(FontRole::Main).metrics;
  const std::pair<ViewToggle, bool> states[] = {
      {ViewToggle::Bold, font.Get<bool>(FontMetricsWord::bold)},
      {ViewToggle::Italic, font.Get<bool>(FontMetricsWord::italic)},
      {ViewToggle::ClearType, profile.flags.Get<bool>(ProfileFlags::clearType)},
      {ViewToggle::TwoColumns, profile.flags.Get<bool>(ProfileFlags::twoColumns)},
      {ViewToggle::Hyphenation, display.displayFlags.Get<bool>(DisplayFlags::hyphenation)},
      {ViewToggle::Justify, display.displayFlags.Get<bool>(DisplayFlags::justify)},
      {ViewToggle::StatusLine, display.IsShown(display.statusLineShown)},
      {ViewToggle::ProgressLine, display.IsShown(display.progressLineShown)},
      {ViewToggle::RunningHeader, display.IsShown(display.headerShown)},
  };
  for (const auto& [toggle, on] : states) host_.onMenuCheck(toggle, on);
}

bool PageDisplay::IsRenderDue() {
  // TakeChanged stands first so that it is called at every check, even when another reason already
  // holds.
  return selection.TakeChanged() || repaintRequest_ ||
         book_.clock.Now() - lastRenderTick_ > kRenderLifeMilliseconds ||
         book_.clock.LocalTime().minute != clockMinute_;
}

}  // namespace folivo
