#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "base/slot.h"
#include "platform/menu.h"

namespace folivo {

// The strip along the bottom of the window or a dialog: two soft keys and any toolbar buttons. It
// never takes the keyboard; its owner presses the soft keys for F1 and F2.
class SoftKeyBar final : public QWidget {
 public:
  explicit SoftKeyBar(QWidget* parent);

  Slot<void(SoftKey)> onSoftKey;
  Slot<void(int command)> onToolbarButton;

  void SetContent(const MenuBarContent& content);
  // Pops the menu up over the key and waits for the choice.
  [[nodiscard]] std::optional<int> ShowMenu(SoftKey key, const Menu& menu);

  [[nodiscard]] QString Caption(SoftKey key) const;
  // As it is drawn: cut short only when even the smallest font leaves too little room.
  [[nodiscard]] QString ShownCaption(SoftKey key) const;
  [[nodiscard]] QSize sizeHint() const override;

 private:
  struct Button {
    QString caption;
    QImage picture;
    int command = 0;
  };
  static constexpr int kNoButton = -1;

  // How two captions without pictures share the bar.
  struct CaptionFit {
    QFont font;
    int padding = 0;
    int split = 0;  // where the right key begins
  };

  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

  void PaintButton(QPainter& painter, int index) const;
  [[nodiscard]] bool HasCaptionsOnly() const;
  void FitCaptions();
  [[nodiscard]] QRect CaptionRoom(int index) const;
  [[nodiscard]] QRect ButtonRect(int index) const;
  [[nodiscard]] int ButtonAt(QPoint point) const;
  void SetHighlight(int hovered, int pressed);

  std::vector<Button> buttons_;  // the left key, the right key, then the toolbar
  CaptionFit fit_;
  int hovered_ = kNoButton;
  int pressed_ = kNoButton;
};

}  // namespace folivo
