#pragma once

#include <QWidget>

class QPainter;

// What the picture boxes and image controls share: mouse events with button
// and shift codes and coordinates in the control's scale (pixels or twips),
// Click after a release over the control, DblClick in place of the second
// press, the keys pressed while it has the focus, a custom pointer and a
// Tag. A control that takes the focus shows a frame while it has it (drawn
// by paintFocusFrame, which each kind of control calls as it paints).
class VbControl : public QWidget {
  Q_OBJECT

 public:
  enum class Scale { Pixels, Twips };

  explicit VbControl(QWidget* parent = nullptr);

  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }

  QString Tag;

  // A custom pointer for the control ("MouseIcon" with the custom pointer),
  // or the default when `cursor` is null.
  void setMouseIcon(const QCursor* cursor);

  // Pixels to the control's scale and back.
  double toScaleX(double pixels) const;
  double toScaleY(double pixels) const;

 signals:
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void Click();
  void DblClick();
  // A key pressed while the control has the focus: its virtual-key code and
  // the shift state (vk::keyCode, vk::shiftState).
  void KeyDown(int keyCode, int shift);
  void GotFocus();
  void LostFocus();
  // The pointer left the control.
  void MouseLeave();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // The focus frame over what the control has painted, while it has the
  // focus.
  void paintFocusFrame(QPainter& painter) const;

 private:
  Scale scale_ = Scale::Pixels;
  bool afterDoubleClick_ = false;
};
