// A word clicked inside an entry: an abbreviation's meanings in a tip
// beside the pointer, or a flexible search without filters.
#include "frmMain.h"

#include "ExecutorBusca.h"
#include "Trim.h"

namespace {

// The word as the search takes it: cut before the first "%20", or else
// without one trailing punctuation character.
QString limpaPalavraClicada(const QString& palavra) {
  const qsizetype espaco = palavra.indexOf(QStringLiteral("%20"));
  if (espaco >= 0) return palavra.left(espaco);
  if (!palavra.isEmpty() && QStringLiteral(".:,/?!;])([").contains(palavra.back())) return palavra.chopped(1);
  return palavra;
}

}  // namespace

// The abbreviation tip: a box holding one label, hidden, and its timer.
void frmMain::criaTipAbreviatura() {
  picTipAbrev.setGeometry(0, 0, 120, 20);
  picTipAbrev.setFocusPolicy(Qt::ClickFocus);
  txtTipAbrev.setGeometry(0, 0, 120, 20);
  txtTipAbrev.setTextFormat(Qt::PlainText);
  txtTipAbrev.setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #8CA2C7;"));
  txtTipAbrev.setAlignment(Qt::AlignCenter);
  txtTipAbrev.setMouseTracking(true);  // its moves reach the box
  picTipAbrev.hide();
  connect(&picTipAbrev, &VbControl::MouseMove, this, [this] { picTipAbrev_MouseMove(); });
  connect(&picTipAbrev, &VbControl::LostFocus, &picTipAbrev, &QWidget::hide);
  connect(&tmrTip, &VbTimer::Timer, this, &frmMain::tmrTip_Timer);
}

void frmMain::TrataPalavraClicada(QString& palavra) {
  try {
    if (trim::blanks(palavra).endsWith(u'.') && mostraAbreviatura(palavra)) return;
    if (palavra.isEmpty()) return;
    palavra = limpaPalavraClicada(palavra);
    QString buffer;
    if (Pesquisa().PesquisaFlexivel(palavra, 0, buffer) <= 0) return;
    m_executorBusca->BuscaPalavraClicada(palavra);
  } catch (...) {
    // A failing component: the click changes nothing.
  }
}

// The tip of an abbreviation, one meaning a line, 7 pixels below the
// pointer; false when the dictionary does not know the word as one.
bool frmMain::mostraAbreviatura(const QString& palavra) {
  const QRect janela = m_telaJanela.windowRect();
  const QPoint cursor = m_telaJanela.cursorPos();
  QString texto = Pesquisa().ExpandeAbreviatura(palavra);
  if (texto.isEmpty()) return false;
  texto.chop(1);
  texto.replace(u'|', QStringLiteral("\r\n"));
  const QSize tamanho = QFontMetrics(txtTipAbrev.font()).size(0, QString(texto).remove(u'\r'));
  picTipAbrev.setGeometry(cursor.x() - janela.left(), cursor.y() - janela.top() + 7, tamanho.width() + 8,
                           tamanho.height() + 6);
  txtTipAbrev.setGeometry(0, 0, picTipAbrev.width(), picTipAbrev.height());
  txtTipAbrev.setText(QString(texto).remove(u'\r'));
  picTipAbrev.show();
  picTipAbrev.raise();
  tmrTip.setEnabled(true);
  m_contaTip = 0;
  return true;
}

void frmMain::tmrTip_Timer() {
  ++m_contaTip;
  if (m_contaTip > m_limiteTip) {
    picTipAbrev.hide();
    tmrTip.setEnabled(false);
  }
}

// The tip stays open while the pointer moves over it.
void frmMain::picTipAbrev_MouseMove() {
  picTipAbrev.setFocus();
  m_contaTip = 0;
}
