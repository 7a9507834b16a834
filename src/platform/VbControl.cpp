/*
 * Turns Qt mouse, key and focus events into the control's signals, with button and shift codes
 * from the vb and vk helpers and positions converted from pixels to the control's scale. A release
 * emits MouseUp, then Click only for a left release over the control that does not end a double
 * click. afterDoubleClick_ carries that state from the double-click handler to the next release.
 * Focus changes repaint, so paintFocusFrame draws or drops the frame.
 */
#include "VbControl.h"

#include "FocusFrame.h"
#include "MouseArgs.h"
#include "Twips.h"
#include "VirtualKeys.h"

#include <QKeyEvent>

// Mouse tracking makes MouseMove fire with no button held, not only while dragging.
VbControl::VbControl(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void VbControl::setMouseIcon(const QCursor* cursor) {
  if (cursor != nullptr) {
    setCursor(*cursor);
  } else {
    unsetCursor();
  }
}

double VbControl::toScaleX(double pixels) const {
  // In twips, 10 pixels become 10 * twips::perPixelX(); in pixels the value passes unchanged.
  return scale_ == Scale::Twips ? pixels * twips::perPixelX() : pixels;
}

double VbControl::toScaleY(double pixels) const {
  return scale_ == Scale::Twips ? pixels * twips::perPixelY() : pixels;
}

void VbControl::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  emit MouseDown(vb::buttonCode(event->button()), vb::shiftCode(event->modifiers()), toScaleX(p.x()), toScaleY(p.y()));
}

void VbControl::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  // buttons() rather than button(): a move has no button of its own, so the code reports every
  // button held.
  emit MouseMove(vb::buttonCode(event->buttons()), vb::shiftCode(event->modifiers()), toScaleX(p.x()), toScaleY(p.y()));
}

void VbControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  emit MouseUp(vb::buttonCode(event->button()), vb::shiftCode(event->modifiers()), toScaleX(p.x()), toScaleY(p.y()));
  // The release that ends a double click raises no second Click.
  const bool clickEnds = !afterDoubleClick_ && event->button() == Qt::LeftButton && rect().contains(p.toPoint());
  // Cleared on every release, so only the one release after a double click skips Click.
  afterDoubleClick_ = false;
  if (clickEnds) emit Click();
}

void VbControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  afterDoubleClick_ = true;
  emit DblClick();
}

// The key goes on to the parent as well: the control only reports it.
void VbControl::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(vk::keyCode(*event), vk::shiftState(*event));
  QWidget::keyPressEvent(event);
}

void VbControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  emit GotFocus();
}

void VbControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  emit LostFocus();
}

void VbControl::paintFocusFrame(QPainter& painter) const {
  if (hasFocus()) focusframe::draw(painter, rect(), palette());
}

void VbControl::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit MouseLeave();
}
