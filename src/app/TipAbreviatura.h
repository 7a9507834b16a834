#pragma once

#include "PictureBox.h"
#include "VbTimer.h"

#include <QLabel>
#include <QString>

#include <cstdint>

class IWindowScreen;

// The tip that shows an abbreviation's meanings beside the pointer: a box
// holding one label, a child of the window, hidden until shown, and the
// timer that closes it. It closes after a number of the timer's 300 ms
// ticks with the pointer off it, or when it loses the focus; the pointer
// moving over it gives it the focus and starts the count again.
class TipAbreviatura final {
 public:
  struct Dependencias {
    // The window: the box's parent. Must outlive the tip.
    QWidget& janela;
    // Where that window and the pointer are on the screen. Must outlive
    // the tip; not used before mostra.
    const IWindowScreen& telaJanela;
  };

  // Makes the box, hidden, and wires it and its timer (off).
  explicit TipAbreviatura(Dependencias dependencias);
  Q_DISABLE_COPY_MOVE(TipAbreviatura)

  // The ticks the tip stays open: it closes at the tick after the
  // `tempoTip`-th, the setting "TempoTip" read strictly as a whole 16-bit
  // number; any other text gives the setting's default, 6, as no call does.
  void defineLimite(const QString& tempoTip);

  // Shows `significados`, an abbreviation's meanings as the dictionary
  // component gives them (joined by "|", with a final character that is
  // not shown), one a line, in a box sized to them whose top-left corner is
  // 7 pixels below the pointer, over the window's other controls; starts
  // the count.
  void mostra(const QString& significados);

 private:
  const Dependencias m_dep;  // before the controls, which are made on its window

 public:
  // The box, its label and its timer (300 ms).
  PictureBox picTipAbrev{&m_dep.janela};
  QLabel txtTipAbrev{&picTipAbrev};
  VbTimer tmrTip{&m_dep.janela, 300};

 private:
  void tmrTip_Timer();
  void picTipAbrev_MouseMove();

  std::int16_t m_contaTip = 0;
  std::int16_t m_limiteTip = 6;
};
