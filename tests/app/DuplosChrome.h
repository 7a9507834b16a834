#pragma once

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

// A press on `controle` that the pointer, the button held, takes the
// desktop's drag distance away.
inline void arrasta(QWidget& controle) {
  const QPointF prensa(2, 2);
  const QPointF longe = prensa + QPointF(QApplication::startDragDistance(), 0);
  QMouseEvent e(QEvent::MouseButtonPress, prensa, controle.mapToGlobal(prensa), Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&controle, &e);
  QMouseEvent m(QEvent::MouseMove, longe, controle.mapToGlobal(longe), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&controle, &m);
}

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
