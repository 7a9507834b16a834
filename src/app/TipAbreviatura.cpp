// The abbreviation tip: its box beside the pointer and the count that
// closes it.
#include "TipAbreviatura.h"

#include "Numbers.h"
#include "TabelaConfiguracoes.h"
#include "WindowScreen.h"

#include <QFontMetrics>

#include <limits>

namespace cfg = TabelaConfiguracoes;

TipAbreviatura::TipAbreviatura(Dependencias dependencias) : m_dep(dependencias) {
  picTipAbrev.setGeometry(0, 0, 120, 20);
  picTipAbrev.setFocusPolicy(Qt::ClickFocus);
  txtTipAbrev.setGeometry(0, 0, 120, 20);
  txtTipAbrev.setTextFormat(Qt::PlainText);
  txtTipAbrev.setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #8CA2C7;"));
  txtTipAbrev.setAlignment(Qt::AlignCenter);
  txtTipAbrev.setMouseTracking(true);  // its moves reach the box
  picTipAbrev.hide();
  QObject::connect(&picTipAbrev, &VbControl::MouseMove, &picTipAbrev, [this] { picTipAbrev_MouseMove(); });
  QObject::connect(&picTipAbrev, &VbControl::LostFocus, &picTipAbrev, &QWidget::hide);
  QObject::connect(&tmrTip, &VbTimer::Timer, &picTipAbrev, [this] { tmrTip_Timer(); });
}

void TipAbreviatura::defineLimite(const QString& tempoTip) {
  using Limites = std::numeric_limits<std::int16_t>;
  // Reads the text strictly as a whole number in the 16-bit range; when it fails, the setting's
  // default text is read the same way and is taken to be valid.
  const auto inteiro = [](const QString& texto) { return num::strictWhole(texto, Limites::min(), Limites::max()); };
  m_limiteTip = static_cast<std::int16_t>(inteiro(tempoTip).value_or(*inteiro(cfg::padrao(cfg::TempoTip))));
}

void TipAbreviatura::mostra(const QString& significados) {
  const QRect janela = m_dep.telaJanela.windowRect();
  const QPoint cursor = m_dep.telaJanela.cursorPos();
  QString texto = significados;
  // The text with its last character dropped: "a|b|c" plus that character becomes three lines,
  // "a", "b" and "c".
  texto.chop(1);
  texto.replace(u'|', u'\n').remove(u'\r');
  // Flags 0 keep the newlines, so the measured size covers every line.
  const QSize tamanho = QFontMetrics(txtTipAbrev.font()).size(0, texto);
  // The pointer's screen position minus the window's top-left corner gives child coordinates; the
  // extra 8 and 6 pixels leave room around the text.
  picTipAbrev.setGeometry(cursor.x() - janela.left(), cursor.y() - janela.top() + 7, tamanho.width() + 8,
                          tamanho.height() + 6);
  txtTipAbrev.setGeometry(0, 0, picTipAbrev.width(), picTipAbrev.height());
  txtTipAbrev.setText(texto);
  picTipAbrev.show();
  picTipAbrev.raise();
  tmrTip.setEnabled(true);
  m_contaTip = 0;
}

void TipAbreviatura::tmrTip_Timer() {
  ++m_contaTip;
  // With the limit 6, the box hides on the 7th tick, about 2.1 seconds after the last reset.
  if (m_contaTip > m_limiteTip) {
    picTipAbrev.hide();
    tmrTip.setEnabled(false);
  }
}

// The tip stays open while the pointer moves over it.
void TipAbreviatura::picTipAbrev_MouseMove() {
  // Taking the focus here means a later loss of focus hides the box.
  picTipAbrev.setFocus();
  m_contaTip = 0;
}
