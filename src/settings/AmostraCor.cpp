#include "AmostraCor.h"

#include "FocusFrame.h"
#include "VbColor.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

AmostraCor::AmostraCor(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(40, 20);
  defineCor(0);
}

void AmostraCor::defineCor(std::int32_t cor) {
  m_cor = cor;
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, vb::toQColor(cor));
  setPalette(paleta);
}

void AmostraCor::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a release inside the box, as with a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
  QFrame::mouseReleaseEvent(event);
}

void AmostraCor::keyPressEvent(QKeyEvent* event) {
  if (event->isAutoRepeat() || !vk::ehTeclaBotao(vk::keyCode(*event), vk::shiftState(*event))) {
    QFrame::keyPressEvent(event);
    return;
  }
  emit Click();
}

// The focus frame: the desktop's highlight round the box, and inside it a
// dotted line that stands out on the swatch's own colour.
void AmostraCor::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!hasFocus()) return;
  QPainter pintor(this);
  focusframe::draw(pintor, rect(), palette());
  const bool escura = qGray(vb::toQColor(m_cor).rgb()) < 128;
  pintor.setPen(QPen(escura ? Qt::white : Qt::black, 1, Qt::DotLine));
  pintor.drawRect(rect().adjusted(3, 3, -4, -4));
}
