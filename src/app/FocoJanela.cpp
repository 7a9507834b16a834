/*
 * Runs the main window's own Tab order and keeps track of where its focus frame goes. The
 * constructor follows the application's focusChanged signal, so each change of focus repaints the
 * frame's old and new rectangles through atualizaAnelFoco; the window's paintEvent then calls
 * desenhaAnelFoco, which works the rectangle out again from the current focus. tabula walks
 * ordemTabulacao round from the focused stop, skipping the stops paraNoTab rejects; the
 * previous-searches list first gets the chance to move between its own rows.
 */
#include "FocoJanela.h"

#include "FocusFrame.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// The gap between a control and the focus frame drawn round it, in pixels.
constexpr int kFolgaAnel = 1;

}  // namespace

FocoJanela::FocoJanela(Dependencias dependencias) : m_dep(std::move(dependencias)) {
  connect(qApp, &QApplication::focusChanged, this, &FocoJanela::atualizaAnelFoco);
}

std::vector<QWidget*> FocoJanela::ordemTabulacao() const {
  std::vector<QWidget*> ordem = m_dep.paradas();
  if (QWidget* pagina = m_dep.pagina()) ordem.push_back(pagina);
  return ordem;
}

bool FocoJanela::paraNoTab(const QWidget& controle) const {
  const bool aceita = &controle == m_dep.pagina() || (controle.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  return aceita && controle.isVisible() && controle.isEnabled();
}

void FocoJanela::tabula(bool frente) {
  QWidget* foco = QApplication::focusWidget();
  if (foco == &m_dep.buscasAnteriores && m_dep.MoveFoco(frente)) return;
  QWidget* const pagina = m_dep.pagina();
  // Focus on a link or other child inside the page counts as the page stop, so Tab moves on past
  // the whole page.
  if (pagina != nullptr && foco != nullptr && pagina->isAncestorOf(foco)) foco = pagina;
  const std::vector<QWidget*> ordem = ordemTabulacao();
  const auto n = static_cast<std::ptrdiff_t>(ordem.size());
  const auto achado = std::find(ordem.begin(), ordem.end(), foco);
  // Example with four stops and the focus outside the order: forward starts at -1, so the first
  // step lands on 0; backward starts at 4, and (4 + 3) % 4 = 3 lands on the last stop.
  std::ptrdiff_t i = achado != ordem.end() ? achado - ordem.begin() : (frente ? -1 : n);
  for (std::ptrdiff_t passo = 0; passo < n; ++passo) {
    // Adding n - 1 modulo n steps back by one without going negative. The loop takes at most n
    // steps, so each stop is tried once and the focus stays put when none accepts; with no stops
    // the loop never runs and nothing is divided by zero.
    i = (i + (frente ? 1 : n - 1)) % n;
    QWidget* const alvo = ordem[static_cast<std::size_t>(i)];
    if (!paraNoTab(*alvo)) continue;
    m_dep.janela.setAttribute(Qt::WA_KeyboardFocusChange);  // the controls show their focus
    if (alvo == &m_dep.buscasAnteriores) m_dep.EntraFoco(frente);
    // The page takes the focus as a whole, with none of its links chosen.
    alvo->setFocus(alvo == pagina ? Qt::OtherFocusReason : frente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return;
  }
}

QRect FocoJanela::anelFoco() const {
  const QWidget* foco = QApplication::focusWidget();
  if (foco == nullptr || foco->window() != &m_dep.janela) return QRect();
  const auto& emoldurados = m_dep.emoldurados;
  const bool emoldurado = std::find(emoldurados.begin(), emoldurados.end(), foco) != emoldurados.end();
  const QWidget* controle = emoldurado ? foco : nullptr;
  const QWidget* pagina = m_dep.pagina();
  // Focus anywhere inside the page frames the page area, not the focused child.
  if (pagina != nullptr && (foco == pagina || pagina->isAncestorOf(foco))) controle = &m_dep.areaPagina;
  if (controle == nullptr) return QRect();
  constexpr int margem = kFolgaAnel + focusframe::Width;
  return controle->geometry().adjusted(-margem, -margem, margem, margem);
}

void FocoJanela::desenhaAnelFoco(QPainter& pintor) const {
  const QRect anel = anelFoco();
  if (anel.isEmpty()) return;
  focusframe::draw(pintor, anel, m_dep.janela.palette());
}

void FocoJanela::atualizaAnelFoco() {
  const QRect anel = anelFoco();
  // An unchanged rectangle needs no repaint; otherwise the old area is repainted to erase the
  // frame and the new one to draw it.
  if (anel == m_anelFoco) return;
  m_dep.janela.update(m_anelFoco);
  m_dep.janela.update(anel);
  m_anelFoco = anel;
}
