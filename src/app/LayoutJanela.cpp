/*
 * Lays out the main window and records in advance what is painted beneath its controls. posiciona
 * raises the size to the minimum, moves the search block and the pieces along the bottom and right
 * edges, hands the chrome and the browser their share, stretches the lists, then records the
 * frame, separators and grip into m_pinturaForm; posicionaBrowser records the note box's frame
 * into m_molduraNota. mostra, called from paintEvent, replays the background and both recordings,
 * so painting shows only what the last layout recorded.
 */
#include "LayoutJanela.h"

#include "ChromeJanela.h"
#include "CoresJanela.h"
#include "ResourceImages.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kFolgaGrip = 4;  // pixels between the maker's name and the grip

}  // namespace

LayoutJanela::LayoutJanela(Dependencias dependencias) : m_dep(std::move(dependencias)) {}

void LayoutJanela::defineFundo(const QImage& fundo) { m_fundo = fundo; }

bool LayoutJanela::posiciona(const Situacao& situacao) {
  QWidget& janela = m_dep.janela;
  const QSize minimo = m_dep.minimo;
  int W = janela.width();
  int H = janela.height();
  // Example with a minimum of 800x600: a 700x500 window is only resized and false returned; a
  // 700x650 window is raised to 800x650 and laid out in this same call.
  if (W < minimo.width() && H < minimo.height()) {
    janela.resize(minimo);  // lays out again at that size
    return false;
  }
  if (W < minimo.width() || H < minimo.height()) {
    W = std::max(W, minimo.width());
    H = std::max(H, minimo.height());
    janela.resize(W, H);
  }
  const Controles& c = m_dep.controles;
  // The block moves only when its top differs from the search button's current row.
  if (c.btBuscar.y() != situacao.topoBusca) moveBlocoBusca(situacao.topoBusca);
  c.imgFundo[0]->move(W - c.imgFundo[0]->width(), c.imgFundo[0]->y());
  c.imgFundo[2]->move(c.imgFundo[2]->x(), H - c.imgFundo[2]->height() - 9);
  c.imgFundo[1]->move(c.imgFundo[1]->x(), H - c.imgFundo[1]->height() - 9);
  m_dep.chrome.posiciona(W, H);
  c.picBuscasAnteriores.move(c.picBuscasAnteriores.x(), H - c.picBuscasAnteriores.height() - 17);
  posicionaBrowser(W, H, situacao.comNota);
  ajustaAlturaListas();
  desenhaForm(W, H, situacao);
  // The maker's name ends clear of the resize grip's corner.
  c.picNomeEmpresa.setGeometry(m_dep.chrome.ImgResize.x() - kFolgaGrip - c.lblNomeEmpresa.width(),
                               H - c.lblNomeEmpresa.height() - 3, c.lblNomeEmpresa.width(), c.lblNomeEmpresa.height());
  return true;
}

void LayoutJanela::moveBlocoBusca(int P) {
  const Controles& c = m_dep.controles;
  c.btBuscar.move(c.btBuscar.x(), P);
  c.imgFechar.move(c.imgFechar.x(), P + 1);
  for (QWidget* aba : c.imgBtSelLista) aba->move(aba->x(), P + 23);
  c.imgLetras.move(c.imgLetras.x(), P + 60);
  c.imgLetraBackBuffer.move(c.imgLetraBackBuffer.x(), P + 60);
  c.lblDescricaoPesquisa.move(c.lblDescricaoPesquisa.x(), P + 62);
  c.lblFiltros.move(c.lblFiltros.x(), P + 89);
  c.PicLista.move(c.PicLista.x(), P + 111);
  c.picLista2.move(c.picLista2.x(), P + 111);
}

void LayoutJanela::posicionaBrowser(int W, int H, bool comNota) {
  const Controles& c = m_dep.controles;
  // Example: H = 600 and a note box 60 tall: its captions go to row 490, the box to row 515, and
  // the browser gets 507 rows.
  if (comNota && m_dep.notaVisivel()) {
    const int alturaNota = c.txtNota.height();
    c.txtAnotacoes.move(c.txtAnotacoes.x(), H - alturaNota - 50);
    c.lblDonoNota.setGeometry(c.lblDonoNota.x(), H - alturaNota - 50, W - c.lblDonoNota.x() - 10,
                              c.lblDonoNota.height());
    c.txtNota.setGeometry(c.txtNota.x(), H - alturaNota - 25, W - c.txtNota.x() - 10, alturaNota);
    m_dep.tamanhoBrowser(static_cast<std::int16_t>(W), static_cast<std::int16_t>(H - alturaNota - 33));
  } else {
    m_dep.tamanhoBrowser(static_cast<std::int16_t>(W), static_cast<std::int16_t>(H));
  }
  // Recorded after the box has its new geometry, so the frame surrounds where it now is.
  desenhaMolduraNota();
}

void LayoutJanela::ajustaAlturaListas() {
  const Controles& c = m_dep.controles;
  // The lists end 26 pixels above the previous searches while they are visible in the window,
  // otherwise at the top of the short bottom strip.
  const int fim =
      c.picBuscasAnteriores.isVisibleTo(&m_dep.janela) ? c.picBuscasAnteriores.y() - 26 : c.imgFundo[1]->y();
  // Never below one pixel, even when that end lies above the lists' top.
  const int altura = std::max(fim - c.PicLista.y(), 1);
  c.PicLista.resize(c.PicLista.width(), altura);
  c.picLista2.resize(c.picLista2.width(), altura);
}

// The frame, the band over a hidden entry toolbar, the panel's separators,
// the letter picker's white ground and the grip's picture.
void LayoutJanela::desenhaForm(int W, int H, const Situacao& situacao) {
  const int P = situacao.topoBusca;
  const int baseSeparadores = m_dep.controles.imgFundo[1]->y();
  // A fresh QPicture drops the last recording; the painter records into it, and end() closes the
  // recording before update asks for a repaint.
  m_pinturaForm = QPicture();
  QPainter pintor(&m_pinturaForm);
  pintor.setPen(QPen(coresJanela::moldura, 3));
  pintor.drawRect(0, 0, W - 1, H - 1);
  pintor.drawLine(0, 2, W - 1, 2);
  if (situacao.semVerbete) pintor.fillRect(QRect(QPoint(390, 2), QPoint(W - 1, 40)), coresJanela::moldura);
  pintor.setPen(QPen(coresJanela::separador, 1));
  pintor.drawLine(5, 200, 5, baseSeparadores);
  pintor.drawLine(259, 200, 259, baseSeparadores);
  pintor.fillRect(QRect(QPoint(6, P + 45), QPoint(258, P + 111)), Qt::white);
  pintor.drawImage(6, P + 104, res::LoadResPicture(QStringLiteral("104")));
  // The grip's picture is recorded only while the chrome's grip is visible in the window.
  if (m_dep.chrome.ImgResize.isVisibleTo(&m_dep.janela))
    pintor.drawImage(W - 24, H - 23, res::LoadResPicture(QStringLiteral("RESIZE")));
  pintor.end();
  m_dep.janela.update();
}

// The two grey frames round the note box while it is shown.
void LayoutJanela::desenhaMolduraNota() {
  // Cleared first, so a hidden note box leaves a null picture, which mostra skips.
  m_molduraNota = QPicture();
  if (!m_dep.notaVisivel()) return;
  const QRect nota = m_dep.controles.txtNota.geometry();
  QPainter pintor(&m_molduraNota);
  pintor.setPen(QColor(180, 180, 180));
  // The darker rectangle lies two pixels outside the box, the lighter one a pixel inside it.
  pintor.drawRect(nota.x() - 2, nota.y() - 2, nota.width() + 2, nota.height() + 2);
  pintor.setPen(QColor(220, 220, 220));
  pintor.drawRect(nota.x() - 1, nota.y() - 1, nota.width() + 1, nota.height() + 1);
}

void LayoutJanela::mostra(QPainter& pintor) const {
  // Drawn in this order, each layer over the last: white, background, form recording, note frame.
  pintor.fillRect(m_dep.janela.rect(), Qt::white);
  if (!m_fundo.isNull()) desenhaFundo(pintor);
  if (!m_pinturaForm.isNull()) pintor.drawPicture(0, 0, m_pinturaForm);
  if (!m_molduraNota.isNull()) pintor.drawPicture(0, 0, m_molduraNota);
}

// The background picture at its design size, and beyond it, on a larger
// window, its last column and its last row drawn out to the window's edges:
// the title band, the frame and the left panel go on to the window's size.
void LayoutJanela::desenhaFundo(QPainter& pintor) const {
  const int largura = m_dep.janela.width();
  const int altura = m_dep.janela.height();
  const int w = m_fundo.width();
  const int h = m_fundo.height();
  pintor.drawImage(0, 0, m_fundo);
  // Example: a 600x400 picture in an 800x500 window: column 599 is stretched over x 600 to 799,
  // row 399 over y 400 to 499, and the 200x100 corner is filled with the colour of pixel (599,
  // 399).
  if (largura > w) pintor.drawImage(QRect(w, 0, largura - w, h), m_fundo, QRect(w - 1, 0, 1, h));
  if (altura > h) pintor.drawImage(QRect(0, h, w, altura - h), m_fundo, QRect(0, h - 1, w, 1));
  if (largura > w && altura > h)
    pintor.fillRect(QRect(w, h, largura - w, altura - h), m_fundo.pixelColor(w - 1, h - 1));
}
