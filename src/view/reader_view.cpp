/*
 * Runs the reading view: it owns the page display, the pen handler, the backlight keeper and the
 * timers, and steers activation, painting and autoscroll between them. Painting goes through
 * Update, which Refresh reaches only while the view is active, and updating_ keeps painting and
 * prefetching from running inside each other. While an Autoscroll object exists, it and not the
 * pager knows the reading position. Ending the run hands that position back, which is why
 * SetPageStart, RequestRelayout and SetFullScreen stop autoscroll before they do their own work.
 */
#include "view/reader_view.h"

#include <utility>

#include "base/scoped_flag.h"
#include "resources/document_texts.h"
#include "view/autoscroll/autoscroll.h"
#include "view/backlight_keeper.h"
#include "view/look/colour_mode.h"
#include "view/page_display.h"
#include "view/pen/pen_handler.h"

// The life of the view: activation, the update cycle and runs of autoscroll.
namespace folivo {
namespace {

constexpr int kMinuteMilliseconds = 60'000;
constexpr int kPrefetchDelayMilliseconds = 2000;
constexpr int kActivationDelayMilliseconds = 300;
constexpr Tick kPositionSaveMilliseconds = 120'000;
constexpr Tick kKeepAliveMilliseconds = 5000;
// How long the host may take to give the window the whole screen.
constexpr Tick kFullScreenSettleMilliseconds = 2000;
constexpr int kMinAutoscrollPeriod = 1, kMaxAutoscrollPeriod = 300;

// True, and the interval begins anew, when it has passed or has never begun.
bool TakeInterval(std::optional<Tick>& began, Tick now, Tick interval) {
  // A call that returns false leaves the start alone, so frequent calls cannot put the interval
  // off. With 5000, a start at 0 is still running at 5000 and over at 5001.
  if (began && now - *began <= interval) return false;
  began = now;
  return true;
}

}  // namespace

ReaderView::ReaderView(SettingsRecord& settings, Book& book, HyphenDictionary& hyphenator, Window& window,
                       Fonts& fonts, Clock& clock, Text exeFolder)
    : settings_(settings),
      book_(book),
      window_(window),
      clock_(clock),
      display_(std::make_unique<PageDisplay>(settings, book, hyphenator, window, fonts, *this,
                                             std::move(exeFolder))),
      pen_(std::make_unique<PenHandler>(*this, settings, book, *display_, autoscroll_, window.Timers())),
      backlight_(std::make_unique<BacklightKeeper>(settings, *this, window.Timers())),
      minuteTimer_(window.Timers(), [this] { Refresh(); }),
      autoscrollTimer_(window.Timers(), [this] { StepAutoscroll(); }),
      prefetchTimer_(window.Timers(), [this] { Prefetch(); }),
      activationTimer_(window.Timers(), [this] {
        if (!active_ && window_.IsInFront()) Activate(true);
      }) {
  // A delayed pen action and a prefetch belong to the page that is going. Update starts the
  // prefetch delay afresh, so it counts from the latest page.
  display_->onNewPage = [this] {
    pen_->CancelDelayedAction();
    prefetchTimer_.Stop();
  };
}

// Destroying the unique_ptr members needs their complete types, which are included here.
ReaderView::~ReaderView() = default;

void ReaderView::SetupScreen(int screenClass) {
  display_->screenClass = screenClass;
  display_->AdoptSettings();
}

void ReaderView::Activate(bool on) {
  active_ = on;
  activationTimer_.Stop();
  if (on) {
    onRegisterHotKeys();
    // Takes back the full screen that was given up when the view was last deactivated.
    if (std::exchange(fullScreenOnActivate_, false)) SetFullScreen(true);
    Update();
    FollowActivity();
    return;
  }
  StopAutoscroll();
  onUnregisterHotKeys();
  if (IsFullScreen()) {
    fullScreenOnActivate_ = true;
    SetFullScreen(false);
  }
  // Comes after StopAutoscroll, which has by then given the pager the position that the run
  // reached.
  onSavePosition(true);
}

bool ReaderView::IsActive() const { return active_; }
bool ReaderView::IsFullScreen() const { return settings_.displayFlags.Get<bool>(DisplayFlags::fullScreen); }

void ReaderView::FollowActivity() {
  using Activity = BacklightKeeper::Activity;
  backlight_->Follow(autoscroll_ ? Activity::Autoscrolling : active_ ? Activity::Reading : Activity::Away);
  if (!active_ || autoscroll_)
    minuteTimer_.Stop();
  else if (!minuteTimer_.IsRunning())
    minuteTimer_.Start(kMinuteMilliseconds);
}

void ReaderView::SetFullScreen(bool on) {
  StopAutoscroll();
  settings_.displayFlags.Set(DisplayFlags::fullScreen, on);
  onMenuCheck(ViewToggle::FullScreen, on);
  window_.SetMenuBarShown(!on || settings_.inputFlags.Get<bool>(InputFlags::menuBarInFullScreen));
  window_.SetFullScreen(on);
  Refresh();
}

void ReaderView::Update() {
  // A call made while another is under way is dropped, not queued.
  if (updating_) return;
  const ScopedFlag updating(updating_);
  if (autoscroll_ && window_.PageAreaSize() != display_->look.Layout().window) FollowResizeInAutoscroll();
  // Asked again because the resize may have ended the run, and then the page has to be painted
  // here. During a run autoscroll does the drawing.
  if (autoscroll_) return;

  if (book_.isOpen && book_.readError) book_.Close();
  display_->Paint();
  if (!active_) {
    // The view was painted while inactive. If its window is in front when the timer fires, the
    // view activates itself.
    activationTimer_.StartOnce(kActivationDelayMilliseconds);
    return;
  }
  // A delay already running is not restarted, so repeated updates of the same page do not hold the
  // prefetch back.
  if (!display_->pager.HasSpare() && !prefetchTimer_.IsRunning())
    prefetchTimer_.StartOnce(kPrefetchDelayMilliseconds);
  SavePositionWhenDue();
}

void ReaderView::Refresh() {
  if (active_) Update();
}

void ReaderView::RequestRelayout() {
  StopAutoscroll();
  display_->pager.RequestRelayout();
}

void ReaderView::RequestRepaint() { display_->RequestRepaint(); }

void ReaderView::SavePositionWhenDue() {
  if (book_.isOpen && TakeInterval(lastPositionSaveTick_, clock_.Now(), kPositionSaveMilliseconds))
    onSavePosition(false);
}

// A read that fails asks a question, and timers go on firing under the message.
void ReaderView::Prefetch() {
  if (updating_ || !active_) return;
  const ScopedFlag updating(updating_);
  display_->pager.PrefetchNextPage();
}

const ProfileRecord& ReaderView::ProfileCopy() const { return display_->look.Profile(); }
const ColourSet& ReaderView::ColourCopy() const { return display_->look.StoredColours(); }
const DisplayBlock& ReaderView::DisplayCopy() const { return display_->look.Display(); }
Colour ReaderView::TransformColour(Colour colour) const {
  return folivo::TransformColour(colour, display_->look.Mode());
}
int ReaderView::ColourDepth() const { return window_.ColourDepth(); }
int ReaderView::ScreenClass() const { return display_->screenClass; }
bool ReaderView::HasBackgroundPicture() const { return display_->look.HasBackgroundPicture(); }

Size ReaderView::PageSize() const {
  const Rect& page = display_->look.Geometry().page;
  return {page.Width(), page.Height()};
}

int ReaderView::PageStart() const {
  // During a run the pager still holds the place where the run began, so the running autoscroll is
  // asked.
  return autoscroll_ ? autoscroll_->ReadingPosition() : display_->pager.Shown().start;
}
int ReaderView::PageEnd() const {
  return autoscroll_ ? autoscroll_->ReadingEnd() : display_->pager.Shown().end;
}

ReadingPlace ReaderView::Place() const {
  return book_.isOpen ? ReadingPlace::At(PageStart(), book_.parser->length, settings_.pageShift)
                      : ReadingPlace();
}
int ReaderView::PageNumber() const { return Place().pageNumber; }
int ReaderView::PageCount() const { return Place().pageCount; }
float ReaderView::PercentRead() const { return Place().percentRead; }

void ReaderView::SetPageStart(int position) {
  // Has to come first: ending a run moves the pager to the run's own position and would undo the
  // move below.
  StopAutoscroll();
  display_->pager.MoveTo(position);
}

void ReaderView::ResetHistory() { display_->history = {}; }

void ReaderView::PenDown(Point point) { pen_->Down(ScreenToPage(point)); }
void ReaderView::PenMove(Point point) { pen_->Move(ScreenToPage(point)); }
void ReaderView::PenUp(Point point) { pen_->Up(ScreenToPage(point)); }
Point ReaderView::ScreenToPage(Point point) const { return display_->look.Geometry().ScreenToPage(point); }
std::optional<Point> ReaderView::LastTapPoint() const { return pen_->LastTapPoint(); }

void ReaderView::StartAutoscroll() {
  if (autoscroll_ || !BeginBookCommand()) return;
  // With two columns only the page flipper can run.
  if (display_->look.Layout().TwoColumns() && settings_.autoscrollKind != AutoscrollKind::PageFlipper) return;
  display_->selection.Leave();
  if (settings_.autoscrollFullScreen && !IsFullScreen()) {
    SetFullScreen(true);
    // Noted only after SetFullScreen, which begins with StopAutoscroll; noted earlier, it would be
    // used up there and the full screen given back at once.
    fullScreenForAutoscroll_ = clock_.Now();
  }
  BeginAutoscrollRun();
  // The run may not have begun, for instance at the end of the text, and then the full screen
  // taken for it is given back.
  if (!autoscroll_) StopAutoscroll();
}

void ReaderView::StopAutoscroll() {
  const bool ran = IsAutoscrolling();
  if (ran) EndAutoscrollRun();
  FollowActivity();
  // Emptied before the call, for SetFullScreen calls StopAutoscroll in turn and the two would
  // otherwise never end.
  if (std::exchange(fullScreenForAutoscroll_, std::nullopt)) SetFullScreen(false);
  if (ran) Update();
}

bool ReaderView::IsAutoscrolling() const { return autoscroll_ != nullptr; }

void ReaderView::BeginAutoscrollRun() {
  display_->Settle();
  const Pager& pager = display_->pager;
  // There is no run without a readable book or without text after the page shown; callers tell by
  // autoscroll_ staying null.
  if (!book_.isOpen || book_.readError || !pager.MakePaginator().HasTextAfter(pager.Shown())) return;

  prefetchTimer_.Stop();
  pen_->CancelDelayedAction();
  // With no tick, the first step sends a keep-alive at once.
  lastKeepAliveTick_.reset();
  autoscroll_ = std::make_unique<Autoscroll>(settings_, book_, *display_);
  SetAutoscrollPeriod(settings_.autoscrollPeriod);
  FollowActivity();
}

void ReaderView::EndAutoscrollRun() {
  autoscrollTimer_.Stop();
  // The position has to be read before the reset below destroys its owner.
  display_->pager.MoveTo(autoscroll_->ReadingPosition());
  autoscroll_.reset();
  // The worker could not say so itself.
  if (book_.readError) {
    // The position is saved while the book is still open, and the book is closed before the
    // message, since timers go on firing under it.
    onSavePosition(true);
    book_.Close();
    book_.onAsk(DocumentTexts::readError, MessageKind::Warning);
  }
}

void ReaderView::StepAutoscroll() {
  if (TakeInterval(lastKeepAliveTick_, clock_.Now(), kKeepAliveMilliseconds)) {
    onKeepAlive();
    SavePositionWhenDue();
  }
  // StopAutoscroll destroys the autoscroll object, so nothing may use it after this line.
  if (book_.readError || !autoscroll_->Step()) StopAutoscroll();
}

// A new size ends autoscroll, unless it is the full screen that autoscroll itself asked for.
void ReaderView::FollowResizeInAutoscroll() {
  EndAutoscrollRun();
  // If the full screen was asked for at tick 10000, a resize at 11500 begins a new run at the new
  // size, while one at 12000 ends autoscroll.
  if (fullScreenForAutoscroll_ && clock_.Now() - *fullScreenForAutoscroll_ < kFullScreenSettleMilliseconds)
    BeginAutoscrollRun();
  if (!autoscroll_) StopAutoscroll();
}

// Needs a running autoscroll, which turns the period into the timer's step. The clamped value is
// stored, so 0 is kept as 1 and 500 as 300.
void ReaderView::SetAutoscrollPeriod(int period) {
  settings_.autoscrollPeriod = std::clamp(period, kMinAutoscrollPeriod, kMaxAutoscrollPeriod);
  autoscrollTimer_.Start(autoscroll_->StepMilliseconds(settings_.autoscrollPeriod));
}

}  // namespace folivo
