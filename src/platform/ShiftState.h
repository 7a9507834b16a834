#pragma once

#include <QtCore/qnamespace.h>

// The shift state the program's key and mouse handlers take: Shift, Ctrl
// and Alt as bits, added.
namespace vb {

enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

inline int shiftCode(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? vbShiftMask : 0) | ((modifiers & Qt::ControlModifier) ? vbCtrlMask : 0) |
         ((modifiers & Qt::AltModifier) ? vbAltMask : 0);
}

}  // namespace vb
