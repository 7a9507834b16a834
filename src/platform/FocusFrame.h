#pragma once

class QPainter;
class QPalette;
class QRect;

// The frame that marks the control with the keyboard focus where no style
// draws one: two pixels of the desktop's highlight, darkened so that it
// stands out on light pictures and on the window's blue bands alike.
namespace focusframe {

inline constexpr int Width = 2;

// Draws the frame along the inside of `outer`.
void draw(QPainter& painter, const QRect& outer, const QPalette& palette);

}  // namespace focusframe
