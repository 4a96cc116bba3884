#pragma once

#include <QEventLoop>
#include <QWidget>

#include "platform/dialog_pane.h"
#include "platform/qt/dialog/row_panel.h"
#include "platform/qt/soft_key_bar.h"

namespace folivo {

class QtWindow;

class QtDialogPane final : public QWidget, public DialogPane {
 public:
  QtDialogPane(QtWindow& window, const DialogLook& look);

  void SetTitle(TextView title) override;
  void SetSoftKey(SoftKey key, TextView caption) override;
  int RowHeight() const override;

  LabelControl& MakeLabel(TextView text, LabelKind kind, TextAlignment alignment) override;
  CheckBoxControl& MakeCheckBox(TextView text) override;
  ChoiceControl& MakeChoice(const std::vector<Text>& items, const ChoiceOptions& options) override;
  ValueControl& MakeSlider(int maximum) override;
  EditControl& MakeLineEdit(const LineEditOptions& options) override;
  TextAreaControl& MakeTextArea(const TextAreaOptions& options) override;
  ListControl& MakeList(const ListOptions& options) override;
  PreviewControl& MakePreview(int height, PreviewControl::Painter painter) override;
  Control& MakePicture(const Image& picture) override;

  void AddRow(const std::vector<Cell>& cells) override;
  void AddGap(GapSize size) override { panel_.AddGap(size); }

  void Run() override;
  void End() override;
  std::optional<int> ShowMenu(const Menu& menu) override { return bar_.ShowMenu(SoftKey::Right, menu); }

  [[nodiscard]] bool HasEnded() const { return ended_; }
  [[nodiscard]] const RowPanel& Panel() const { return panel_; }
  [[nodiscard]] SoftKeyBar& Bar() { return bar_; }

 private:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  template <typename Widget, typename... Arguments>
  Widget& Make(Arguments&&... arguments);

  [[nodiscard]] bool HandleKey(const QKeyEvent& event, CellWidget* focused);
  void Press(SoftKey key);
  void Back(CellWidget* focused);
  void MoveFocus(const CellWidget* from, int step);
  [[nodiscard]] QRect TitleRect() const;

  QtWindow& window_;
  const DialogLook look_;
  const Theme theme_;
  RowPanel panel_;
  SoftKeyBar bar_;
  MenuBarContent softKeys_;
  QString lastCaption_;
  QEventLoop loop_;
  bool ended_ = false;
};

}  // namespace folivo
