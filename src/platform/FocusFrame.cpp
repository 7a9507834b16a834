/*
 * Strokes the focus rectangle in a darkened highlight colour, inset so that the whole line lies
 * inside the given rectangle.
 */
#include "FocusFrame.h"

#include <QPainter>
#include <QPalette>

namespace focusframe {

void draw(QPainter& painter, const QRect& outer, const QPalette& palette) {
  constexpr double half = Width / 2.0;
  painter.save();
  painter.setPen(QPen(palette.color(QPalette::Highlight).darker(140), Width));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path, so an inset of half the width keeps the stroke inside `outer`.
  // With Width 2, each side moves in by 1.
  painter.drawRect(QRectF(outer).adjusted(half, half, -half, -half));
  painter.restore();
}

}  // namespace focusframe
