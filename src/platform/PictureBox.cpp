/*
 * Shows a DrawingSurface kept at the widget's size, then the focus frame. It emits FramePainted
 * after each paint and Resize after each resize. Wheel turns become MouseWheel only while
 * something is connected; otherwise the event is ignored so it goes on to the parent.
 */
#include "PictureBox.h"

#include <QMetaMethod>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

PictureBox::PictureBox(QWidget* parent) : VbControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.resize(width(), height());
}

DrawingSurface& PictureBox::surface() {
  // Resizes on demand, so drawing done before the first resizeEvent still gets a surface of the
  // widget's current size.
  if (surface_.width() != std::max(width(), 1) || surface_.height() != std::max(height(), 1)) {
    surface_.resize(width(), height());
  }
  return surface_;
}

void PictureBox::setPicture(const QImage& picture) {
  surface().Cls();
  surface_.PaintPicture(picture, 0, 0);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface().image());
  paintFocusFrame(painter);
  emit FramePainted();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  surface_.resize(event->size().width(), event->size().height());
  emit Resize();
}

void PictureBox::wheelEvent(QWheelEvent* event) {
  if (!isSignalConnected(QMetaMethod::fromSignal(&PictureBox::MouseWheel))) {
    event->ignore();
    return;
  }
  emit MouseWheel(event->angleDelta(), event->pixelDelta());
}
