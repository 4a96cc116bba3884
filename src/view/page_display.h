#pragma once

#include "view/paging/history.h"
#include "view/paging/pager.h"
#include "view/painting/page_renderer.h"
#include "view/painting/screen.h"
#include "view/selection/selection.h"
#include "view/view_host.h"

namespace folivo {

// The paint cycle: it brings the look, the shown page, its image and the window up to date, in that
// order, and does no step whose input is as it was. Not for use while autoscroll runs.
class PageDisplay {
 public:
  PageDisplay(const SettingsRecord& settings, Book& book, const HyphenDictionary& hyphenator, Window& window,
              Fonts& fonts, const ViewHost& host, Text pictureFolder);

  void AdoptSettings();
  // As far as the lines of the shown page.
  void Settle();
  void Paint();

  void RequestRepaint() { repaintRequest_ = true; }
  // The next page dissolves in, if the settings ask for that.
  void RequestJumpEffect();

  [[nodiscard]] const StatusLine& ShownStatusLine() const { return image_.statusLine; }
  // This one may be asked during autoscroll too.
  [[nodiscard]] DeviceStatus ReadDeviceStatus();

  PageLook look;
  Pager pager;
  Selection selection;
  History history;
  Screen screen;
  int screenClass = 1;
  Slot<void()> onNewPage;

 private:
  void HandleNewPage();
  void CheckMenuItems() const;
  [[nodiscard]] bool IsRenderDue();

  const SettingsRecord& settings_;
  Book& book_;
  Window& window_;
  const ViewHost& host_;
  PageImage image_;
  PowerStatus battery_;
  bool repaintRequest_ = true;
  bool jumpEffectPending_ = false;
  bool showsBook_ = false;
  Tick lastRenderTick_ = 0;
  int clockMinute_ = 0;
};

}  // namespace folivo
