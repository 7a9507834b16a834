#pragma once

class QWidget;

// Takes a widget that only shows something (a preview) out of the keyboard's
// way: neither it nor any widget inside it, made now or later, takes the
// focus, so Tab passes it by.
void removeFromTabOrder(QWidget& widget);
