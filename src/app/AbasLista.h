#pragma once

#include "ImageControl.h"

#include <QObject>

#include <array>
#include <cstdint>

class QCursor;

// The list selector below the search panel: two tabs, children of the
// window at the same place, the word-list tab ("Dicionário") on the left
// and the results tab on the right, split at DivisaAbasTwips. Each is a
// picture of both with its own marked; only the tab of the list shown is
// visible. A release on it, or a key while it has the focus, chooses a
// list, which it raises as SelecionaLista; showing the list is the
// window's.
class AbasLista final : public QObject {
  Q_OBJECT

 public:
  // Where the word-list tab ends, in twips.
  static constexpr double DivisaAbasTwips = 1035;

  // Makes the tabs on `janela`, which must outlive them, with the word-list
  // tab shown; until liga, the mouse and the keys do nothing on them.
  explicit AbasLista(QWidget& janela);
  Q_DISABLE_COPY_MOVE(AbasLista)

  // Wires the tabs (once): they show `ponteiro` (which must outlive them)
  // and become stops of the Tab key. A release anywhere on a tab chooses
  // the word list left of DivisaAbasTwips and the results list from there
  // on; with the focus, Left chooses the word list, Right the results list,
  // Space and Enter the other one than the tab's own (not with Ctrl or
  // Alt).
  void liga(const QCursor& ponteiro);

  // Shows the word-list tab for `num` 1 and the results tab for any other
  // value, hiding the other; the focus on the tab that goes passes to the
  // one shown.
  void mostra(std::int16_t num);

  // The tabs: 0 the word list's, 1 the results list's.
  std::array<ImageControl, 2> imgBtSelLista;

 signals:
  // The list chosen: 1 the word list, 2 the results list.
  void SelecionaLista(std::int16_t num);

 private:
  void imgBtSelLista_MouseUp(double X);
  void imgBtSelLista_KeyDown(int Index, int KeyCode, int Shift);
};
