/*
 * Filters a widget's mouse events and emits dragged once a left press has moved the desktop's drag
 * distance while the button is still held. m_pressedAt is the only state, and it is cleared on
 * release, on a drag, or on a move without the button.
 */
#include "DragThreshold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Parented to the watched widget, so the filter is deleted with it.
DragThreshold::DragThreshold(QWidget& watched) : QObject(&watched) { watched.installEventFilter(this); }

bool DragThreshold::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) m_pressedAt = mouse->globalPosition();
      break;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!m_pressedAt || !(mouse->buttons() & Qt::LeftButton)) {
        m_pressedAt.reset();
        break;
      }
      // Manhattan distance: a press at (10,10) moved to (13,12) gives 3+2 = 5. The signal is
      // emitted when that reaches startDragDistance, and the reset makes it fire once.
      if ((mouse->globalPosition() - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressedAt.reset();
        emit dragged();
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      m_pressedAt.reset();
      break;
    default:
      break;
  }
  // Never consumes an event, so the widget still handles every press and move itself.
  return false;
}
