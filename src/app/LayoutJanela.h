#pragma once

#include <QImage>
#include <QPicture>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>

class ChromeJanela;
class QPainter;
class QWidget;

// The main window's layout at its size, and what is painted over its
// background. The window lays itself out through posiciona at each change
// of size (and of the search panel's shape and the entry toolbar); what
// that paints is rendered then, and the window's paintEvent only shows it
// (mostra).
class LayoutJanela final {
 public:
  // The window's controls that follow its size, besides the chrome's.
  struct Controles {
    // The search panel's lower block, whose top moves with the panel's
    // shape: the search button, the image that closes the panel, the list
    // tabs, the letter picker and its back buffer, the two captions of the
    // results and the two lists.
    QWidget& btBuscar;
    QWidget& imgFechar;
    std::array<QWidget*, 2> imgBtSelLista;
    QWidget& imgLetras;
    QWidget& imgLetraBackBuffer;
    QWidget& lblDescricaoPesquisa;
    QWidget& lblFiltros;
    QWidget& PicLista;
    QWidget& picLista2;
    // The background pieces: the corner behind the window buttons, the short
    // bottom-left strip (under the filter list) and the tall one (round the
    // previous searches).
    std::array<QWidget*, 3> imgFundo;
    QWidget& picBuscasAnteriores;
    // The note box, its caption and the caption naming whose note it keeps.
    QWidget& txtNota;
    QWidget& txtAnotacoes;
    QWidget& lblDonoNota;
    // The maker's name and its holder.
    QWidget& picNomeEmpresa;
    QWidget& lblNomeEmpresa;
  };

  struct Dependencias {
    QWidget& janela;
    // The smallest size the window takes, in pixels.
    QSize minimo;
    Controles controles;
    // Places the toolbar, the window buttons and the grip.
    ChromeJanela& chrome;
    // Sizes the browser area for a window client area X by Y pixels.
    std::function<void(std::int16_t X, std::int16_t Y)> tamanhoBrowser;
    // Whether the note box is shown.
    std::function<bool()> notaVisivel;
  };

  // What the layout follows besides the window's size.
  struct Situacao {
    int topoBusca;    // the top of the search panel's lower block: the search button's row
    bool comNota;     // the note box takes its place while shown (not before the first activation)
    bool semVerbete;  // the entry toolbar is hidden: a band covers its place
  };

  // Everything in `dependencias` must outlive the layout.
  explicit LayoutJanela(Dependencias dependencias);
  Q_DISABLE_COPY_MOVE(LayoutJanela)

  // The background picture: shown at its size from the window's top-left
  // corner, its last column and last row drawn out to a larger window's
  // edges.
  void defineFundo(const QImage& fundo);

  // Lays the window out at its size, raised to the minimum. Below the
  // minimum both ways the window is only resized to it, which lays it out
  // again: false. Otherwise a width or height below it is raised, and the
  // window is laid out at that size: the search panel's lower block at its
  // top, the background pieces, the previous searches and the grip along
  // the bottom edge, the window buttons along the right one, the browser
  // area and the note box (posicionaBrowser), the lists down to what lies
  // below them, and the maker's name in the bottom-right corner clear of
  // the grip; and what is painted over the background is rendered.
  bool posiciona(const Situacao& situacao);

  // The browser area for a window W x H: above the note box and its
  // captions, which take the bottom edge, when `comNota` and the box is
  // shown; the whole window otherwise. Renders the box's frame.
  void posicionaBrowser(int W, int H, bool comNota);

  // Shows what was rendered: white, the background at the window's size,
  // the frame, the band over a hidden entry toolbar, the left panel's
  // separators, the letter picker's white ground, the grip's picture while
  // the grip is shown, and the two grey frames round a shown note box.
  void mostra(QPainter& pintor) const;

 private:
  void moveBlocoBusca(int P);
  void ajustaAlturaListas();
  void desenhaForm(int W, int H, const Situacao& situacao);
  void desenhaMolduraNota();
  void desenhaFundo(QPainter& pintor) const;

  const Dependencias m_dep;
  QImage m_fundo;
  // Frame, bands and separators, and the note box's frames: recordings,
  // not window-sized pictures, which a maximised window would fill with
  // megabytes of transparent pixels.
  QPicture m_pinturaForm;
  QPicture m_molduraNota;
};
