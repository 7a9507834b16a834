#pragma once

#include "ImageControl.h"
#include "PopupMenu.h"
#include "WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// Records the hand-overs to the window system's move and resize loops.
class ArrastoGravado final : public IWindowDrag {
 public:
  int movimentos = 0;
  std::vector<Qt::Edges> redimensionamentos;
  bool startMove(QWidget&) override {
    ++movimentos;
    return true;
  }
  bool startResize(QWidget&, Qt::Edges edges) override {
    redimensionamentos.push_back(edges);
    return true;
  }
};

// A move of the pointer over `controle`, no button held, as the toolkit
// reports it: the window procedure sees it, then the control's own handler.
inline void move(QWidget& controle) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), controle.mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(&controle, &e);
}

// A press of the left button on `controle`.
inline void press(QWidget& controle) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), controle.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                Qt::LeftButton, {});
  QCoreApplication::sendEvent(&controle, &e);
}

// A press on `controle` that the pointer, the button held, takes the
// desktop's drag distance away.
inline void arrasta(QWidget& controle) {
  press(controle);
  const QPointF longe = QPointF(2, 2) + QPointF(QApplication::startDragDistance(), 0);
  QMouseEvent m(QEvent::MouseMove, longe, controle.mapToGlobal(longe), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&controle, &m);
}

// A control's size in the twips its mouse events report.
inline double larguraTwips(const ImageControl& c) { return c.toScaleX(c.width()); }
inline double alturaTwips(const ImageControl& c) { return c.toScaleY(c.height()); }

// Records each popup and runs `escolha` while the menu is "open".
class MenuGravado final : public IPopupMenu {
 public:
  std::vector<std::pair<QMenu*, QPoint>> abertos;
  std::function<void(QMenu&)> escolha;
  void popup(QMenu& menu, const QPoint& globalPos) override {
    abertos.emplace_back(&menu, globalPos);
    if (escolha) escolha(menu);
  }
};
