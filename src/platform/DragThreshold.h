#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

class QWidget;

// Tells when a press on a widget has become a drag: the left button still
// held and the pointer gone the desktop's drag distance from the press. A
// window handed to the window system's move on the press itself is moved
// by a plain click too, and when the manager hears of it only after the
// button is up, the window stays stuck to the pointer until the next click.
class DragThreshold final : public QObject {
  Q_OBJECT

 public:
  explicit DragThreshold(QWidget& watched);

 signals:
  // Once per press, while the button is still held.
  void dragged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<QPointF> m_pressedAt;  // global, while a press may still become a drag
};
