#pragma once

#include <QEventLoop>
#include <QWidget>

#include "platform/window.h"

class QPushButton;

namespace folivo {

// A message box on a veil over the whole window, which needs no window manager to keep it in front.
class MessagePane final : public QWidget {
 public:
  // The user's answer quits the loop.
  MessagePane(const MessageBoxContent& content, QEventLoop& loop);

  [[nodiscard]] bool Confirmed() const { return confirmed_; }

 private:
  QPushButton* MakeButton(TextView caption, bool confirms);
  void Answer(bool confirmed);

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  QEventLoop& loop_;
  QWidget* card_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool confirmed_ = false;
};

}  // namespace folivo
