#pragma once

#include "ShiftState.h"

#include <QMouseEvent>

// Mouse buttons in the codes the program's handlers use; the modifier keys
// are in ShiftState.h.
namespace vb {

enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

inline int buttonCode(Qt::MouseButtons buttons) {
  return ((buttons & Qt::LeftButton) ? vbLeftButton : 0) | ((buttons & Qt::RightButton) ? vbRightButton : 0) |
         ((buttons & Qt::MiddleButton) ? vbMiddleButton : 0);
}

}  // namespace vb
