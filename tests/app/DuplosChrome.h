#pragma once

#include "PopupMenu.h"
#include "WindowDrag.h"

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
