#pragma once

#include "ImageControl.h"

#include <QCursor>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class IPopupMenu;
class IWindowDrag;
class QMenu;

// The chrome of the borderless main window: the title area, the entry
// toolbar, the window buttons and the resize grip. They are image controls
// of the window, made at their places in the 846 x 638 design. The chrome
// gives the buttons their looks (the hover skins, the maximise button's
// state, the menu buttons' look while their menu is open), hands a press on
// the title area or the grip to the window system's move and resize loops,
// and tells the window of each button's release as a signal; what a button
// does is the window's.
//
// Hover skin: a button whose hover bitmap shows (its normal bitmap's name
// followed by "SELECIONADO") has the Tag "selecionado"; every other one an
// empty Tag. The three display-model buttons carry no Tag: their pictures
// are always the ones the page's display model names (nomeVisual).
class ChromeJanela final : public QObject {
  Q_OBJECT

 public:
  struct Dependencias {
    // The window: the controls' parent, which the title area moves and the
    // grip resizes.
    QWidget& janela;
    // The window system's move and resize loops, and the popup menus.
    std::shared_ptr<IWindowDrag> arrasto;
    std::shared_ptr<IPopupMenu> menus;
    // Whether the window is maximised: its maximise button then shows the
    // restore picture, and the title area does not move it.
    std::function<bool()> maximizada;
    // The picture of display-model button `n` (1 to 3), and the button the
    // pointer is over (1 to 3, 0 for none), which that picture follows.
    std::function<QString(std::int16_t n)> nomeVisual;
    std::function<void(std::int16_t n)> usandoBotoes;
  };

  // Makes the controls at their design places, with their pictures and
  // tips; until liga, the mouse and the keys do nothing on them.
  explicit ChromeJanela(Dependencias dependencias);
  ~ChromeJanela() override;
  Q_DISABLE_COPY_MOVE(ChromeJanela)

  // Wires the controls (once): a move over a button marks it, a press
  // clears the skins (the maximise button's press shows its state's normal
  // picture instead; the menu buttons' and the model buttons' do nothing),
  // a release inside it raises its signal, and so do Space and Enter while
  // it has the focus. A drag on the title area moves a window that is not
  // maximised, a double-click on it raises imgMove_DblClick, and a drag on
  // the grip resizes the window from its bottom-right corner.
  void liga();

  // Places the entry toolbar, the window buttons and the grip for a window
  // W x H pixels: the window buttons and the grip keep to the right (and the
  // grip to the bottom) edge; the toolbar keeps its design spacing on a
  // window wider than 700 pixels, its print and note buttons kept to the
  // right edge, and shares the free width out on a narrower one.
  void posiciona(int W, int H);

  // Clears every hover skin except the one on `btnNaoDesmarcar` (null: all),
  // then lets the display-model buttons show the current model again.
  void DesmarcarBotoes(ImageControl* btnNaoDesmarcar = nullptr);
  // The maximise button's picture for a window maximised (restore) or not
  // (maximise).
  void mostraMaximizada(bool maximizada);
  // Shows or hides the entry toolbar: the model, print and note buttons.
  void mostraBarraVerbete(bool visivel);
  // Shows or hides the resize grip (hidden while the window is maximised).
  void mostraGrip(bool visivel);
  // Shows the "menu open" look `bitmapMenu` on `botao` (one of the
  // toolbar's menu buttons), pops `menu` up just below the button and,
  // once it has closed (a chosen item has run), gives the button its normal
  // look back.
  void abreMenu(ImageControl& botao, const QString& bitmapMenu, QMenu& menu);

  // The buttons that are stops of the Tab key, in their order: the menu
  // buttons, the toolbar and the window buttons.
  std::vector<QWidget*> ordemTabulacao();
  // The pointer every clickable image of the window shows.
  const QCursor& ponteiroBotao() const { return m_ponteiroBotao; }

 private:
  const Dependencias m_dep;  // before the controls, which are made on its window

 public:
  // The controls, children of the window in the order they stack.
  ImageControl imgMove{&m_dep.janela};  // the title area
  ImageControl imgArquivo{&m_dep.janela};
  ImageControl imgAjuda{&m_dep.janela};
  ImageControl btCasa{&m_dep.janela};
  ImageControl btAnterior{&m_dep.janela};
  ImageControl btProximo{&m_dep.janela};
  std::array<ImageControl, 3> btVisual{
      {ImageControl(&m_dep.janela), ImageControl(&m_dep.janela), ImageControl(&m_dep.janela)}};
  ImageControl imgPrinter{&m_dep.janela};
  ImageControl imgNota{&m_dep.janela};
  ImageControl imgMin{&m_dep.janela};
  ImageControl imgMax{&m_dep.janela};
  ImageControl imgClose{&m_dep.janela};
  ImageControl ImgResize{&m_dep.janela};

 signals:
  // Each button's release inside it (its far edges included), or Space or
  // Enter on it while it has the focus; `indice` 0 to 2 names the
  // display-model button.
  void btAnterior_MouseUp();
  void btProximo_MouseUp();
  void btCasa_MouseUp();
  void btVisual_MouseUp(int indice);
  void imgPrinter_MouseUp();
  void imgNota_MouseUp();
  void imgMin_MouseUp();
  void imgMax_MouseUp();
  void imgClose_MouseUp();
  void imgArquivo_MouseUp();
  void imgAjuda_MouseUp();
  // A double-click on the title area.
  void imgMove_DblClick();

 private:
  void criaControles();
  void defineDicas();
  void ligaBotao(ImageControl& botao, const std::function<void()>& solto, bool pressaoDesmarca = true);
  // A release at X, Y (twips) inside the control, its far edges included.
  static bool soltouDentro(const ImageControl& controle, double X, double Y);
  // Gives `btn` its hover skin and clears every other one, unless a mouse
  // button is held (`Button` != 0). The display-model buttons' pictures are
  // refreshed first in either case. A control already marked is not
  // reloaded.
  void MarcarBotao(ImageControl* btn, std::int16_t Button);
  void atualizaBotoesVisual();
  QString bitmapMaximizar() const;
  // The hover-skinned buttons in the order they are cleared, each with its
  // normal bitmap.
  std::array<std::pair<ImageControl*, QString>, 10> botoesComPele();
  void posicionaBarra(int W);

  QCursor m_ponteiroBotao;
};
