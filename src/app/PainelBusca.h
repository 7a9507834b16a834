#pragma once

#include "ImageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// The search panel of the main window: its controls, children of the window
// at their design places, and its shapes. Closed, it is the single search
// field; open (advanced), it adds the three option boxes and the filter
// combo, and with the filter on the list of grammatical classes and the sum
// box. Ticking "starts with" and "ends with" together swaps the single field
// for a pair of fields. The panel reads no setting; the window saves and
// restores its mode.
class PainelBusca final {
 public:
  // What the panel changes of the rest of the window.
  struct Dependencias {
    // The space below the letter picker goes to the filter list (true) or
    // back to the previous searches (false): the window shows or hides what
    // fills it there besides the panel's own controls.
    std::function<void(bool filtros)> espacoDosFiltros;
    // The panel's height changed: the window lays itself out again, the
    // block below the panel at topoBusca().
    std::function<void()> Form_Resize;
  };

  // Makes the controls on `janela`, which must outlive the panel, closed
  // and with no filter ticked. `dependencias` are called only from the
  // panel's events and operations, never while it is made.
  PainelBusca(QWidget& janela, Dependencias dependencias);
  Q_DISABLE_COPY_MOVE(PainelBusca)

  // The controls, in the order they stack: the single field, the option
  // boxes (0 starts with, 1 ends with, 2 in the entries' text, 3 sum the
  // filters), the caption of the search above the results list, the pair
  // of fields and their captions, the captions of the options, the filter
  // combo ("Filtro Desligado", "Filtro Ligado") and list, the open and close
  // images, the search button and the filters' caption above the results
  // list.
  QLineEdit txtEntrada;
  std::array<QCheckBox, 4> chkAvancada;
  QLabel lblDescricaoPesquisa;
  QLineEdit txtEntrada1;
  QLineEdit txtEntrada2;
  std::array<QLabel, 4> lblPesquisa;
  QLabel imgPesqAvancada;
  QComboBox cmbFiltro;
  QListWidget lstFiltros;
  ImageControl imgAvancada;
  ImageControl imgFechar;
  QPushButton btBuscar;
  QLabel lblFiltros;

  // Opens the advanced panel (mode 1), in the shape the filter combo
  // gives it. The click of imgAvancada, and the first activation when the
  // last run closed with the panel open.
  void imgAvancada_Click();

  // 0 while the panel is closed, 1 while it is open.
  std::int16_t modoBusca() const { return m_modoBusca; }
  // Where the search button stands, in pixels, and the block below the
  // panel (the list tabs, the letter picker, the lists) with it: 99 at
  // start, 100 closed, 180 open, 285 open with the filter list.
  std::int16_t topoBusca() const { return m_TopoBusca; }

  // Whether both "starts with" and "ends with" are ticked: the pair of
  // fields takes the single field's place.
  bool parCampos() const;
  // Whether the sum box is ticked: the results list adds the filters up
  // instead of crossing them.
  bool filtrosSomados() const;
  // Ticks the sum box for any value but 0 (the general options dialog's
  // and the start-up's "SomarFiltros").
  void marcaSomarFiltros(int valor);

  // A typing key (a virtual-key code with the shift state, 1 Shift) pressed
  // while `ativo` has the focus, away from the field it belongs in: the
  // single field takes it while the plain search runs (`buscaSimples`) or
  // the pair is not in use, else the first of the pair. A letter replaces
  // the field's text, in the case Caps Lock (`capsLock`, asked only then:
  // it reads the keyboard's lights) and Shift give; a key above the letters
  // empties it; the field takes the focus, and `KeyCode` becomes 0 for
  // either: the key was the field's. Any other key, or a key pressed in its
  // own field, is left as it is.
  void recebeDigitacao(const QWidget* ativo, int& KeyCode, int Shift, bool buscaSimples,
                       const std::function<bool()>& capsLock);

  // The codes of the ticked classes, in list order, each followed by ";";
  // "" while the filter is off or nothing is ticked.
  QString ObtemFiltros() const;
  // The ticked classes in words ("Filtro: Adjetivo | Verbo", with
  // "(filtros somados)" after them while the sum box is ticked); "" unless
  // the panel is open with the filter on and a class ticked.
  QString DescreveFiltros() const;

 private:
  void criaPainelAvancado();
  void liga();
  void CarregaFiltros();
  void imgFechar_Click();
  void cmbFiltro_Click();
  void chkAvancada_Click(int Index);
  void mostraFiltros(bool visivel);

  Dependencias m_dep;
  std::int16_t m_modoBusca = 0;
  std::int16_t m_TopoBusca = 99;
};
