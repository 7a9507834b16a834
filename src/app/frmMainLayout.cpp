// The window's layout at its size: LayoutJanela lays it out and paints over
// its background; the window hands it its controls and calls it at each
// change of size.
#include "frmMain.h"

#include "AbasLista.h"
#include "CBrowser.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "LayoutJanela.h"
#include "PainelBusca.h"

#include <QResizeEvent>

// The search panel's lower block, the background pieces, the previous
// searches, the note box and the maker's name.
std::unique_ptr<LayoutJanela> frmMain::criaLayout() {
  const std::array<QWidget*, 2> abas = {&m_abasLista->imgBtSelLista[0], &m_abasLista->imgBtSelLista[1]};
  const std::array<QWidget*, 3> fundos = {&imgFundo[0], &imgFundo[1], &imgFundo[2]};
  PainelBusca& p = *m_painelBusca;
  const LayoutJanela::Controles controles{
      p.btBuscar,   p.imgFechar, abas,           imgLetras,     imgLetraBackBuffer,  p.lblDescricaoPesquisa,
      p.lblFiltros, PicLista,    picLista2,      fundos,        picBuscasAnteriores, txtNota,
      txtAnotacoes, lblDonoNota, picNomeEmpresa, lblNomeEmpresa};
  return std::make_unique<LayoutJanela>(LayoutJanela::Dependencias{
      *this, QSize(LarguraMinima, AlturaMinima), controles, *m_chrome,
      [this](std::int16_t X, std::int16_t Y) { m_browser->Tamanho(X, Y); }, [this] { return m_Notas->EhVisivel(); }});
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmMain::Form_Resize() {
  if (isMinimized() || !m_carregada) return;
  if (m_layout->posiciona({m_painelBusca->topoBusca(), !m_PrimeiraAtivacao, m_SemVerbete})) config.AtualizarPosicao();
}
