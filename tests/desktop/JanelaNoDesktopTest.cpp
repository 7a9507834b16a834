#include "ClienteX.h"
#include "FakeMiniVocabraDB.h"
#include "JanelaTeste.h"
#include "ServidorX.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Counts the popups asked for; a real menu would hold the keyboard.
class MenusContados final : public IPopupMenu {
 public:
  int abertos = 0;
  void popup(QMenu&, const QPoint&) override { ++abertos; }
};

// The smallest width and height a widget was given.
class MenoresTamanhos final : public QObject {
 public:
  int largura = 1 << 20;
  int altura = 1 << 20;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Resize) {
      const QSize tamanho = static_cast<QResizeEvent*>(evento)->size();
      largura = std::min(largura, tamanho.width());
      altura = std::min(altura, tamanho.height());
    }
    return false;
  }
};

// Counts the key releases the application sees.
class Solturas final : public QObject {
 public:
  int vezes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::KeyRelease) ++vezes;
    return false;
  }
};

// The real main window on the test's own desktop, over a small scripted
// dictionary, shown in the normal state at 100, 80 and 900 x 700 and active.
class JanelaNoDesktop : public JanelaTeste {
 protected:
  void SetUp() override {
    Servicos servicos = servicosDeTeste([] {
      return std::make_unique<FakeMiniVocabraDB>(
          std::vector<QString>{QStringLiteral("abelha"), QStringLiteral("amigo"), QStringLiteral("bola")});
    });
    servicos.menusPopup = menus;
    janela = std::make_unique<frmMain>(std::move(servicos));
    t.emplace(*janela);
    ASSERT_TRUE(mostraNormal(*janela));
  }

  ClienteX x;
  std::shared_ptr<MenusContados> menus = std::make_shared<MenusContados>();
  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
};

// The window manager is told the minimum, and keeps to it in its own resize
// loop: the window is never smaller, not even for a moment.
TEST_F(JanelaNoDesktop, TheGripCannotTakeTheWindowBelowItsMinimum) {
  const QSize minimo(640, 490);
  EXPECT_EQ(x.tamanhoMinimo(janela->winId()), minimo);
  MenoresTamanhos menores;
  janela->installEventFilter(&menores);
  QSignalSpy prensa(&t->chrome.ImgResize, &VbControl::MouseDown);
  const QPoint grip = t->chrome.ImgResize.mapToGlobal(QPoint(12, 11));
  const QSize inicial = janela->size();
  x.movePonteiro(grip);
  x.botao(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return prensa.count() == 1; }, 20000));
  // Steps towards 200 x 100. The window manager takes the pointer over when
  // it gets the program's request, unseen by the test: until the window
  // follows, the pointer goes on moving about the first step.
  const auto passo = [&](int n) { return grip - QPoint(70 * n, 60 * n); };
  int tentativa = 0;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    x.movePonteiro(passo(1) + QPoint(++tentativa % 2, 0));
    return janela->size() != inicial;
  }, 20000));
  for (int n = 2; n <= 10; ++n) {
    const QSize antes = janela->size();
    x.movePonteiro(passo(n));
    ASSERT_TRUE(QTest::qWaitFor([&] { return antes == minimo || janela->size() != antes; }, 20000)) << n;
  }
  x.botao(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return janela->size() == minimo; }, 20000))
      << janela->width() << " x " << janela->height();
  // The release ends the manager's resize loop; a last size it gave the
  // window would show the fault: wait a while for one.
  EXPECT_FALSE(QTest::qWaitFor([&] { return janela->size() != minimo; }, 50));
  EXPECT_EQ(janela->size(), minimo);
  EXPECT_EQ(menores.largura, 640);
  EXPECT_EQ(menores.altura, 490);
}

// As on a framed window: the title bar drags the window, a double-click on
// it maximises the window, and another restores it where it was.
TEST_F(JanelaNoDesktop, TheTitleBarDragsAndADoubleClickMaximisesAndRestores) {
  // Where the window is, as the X server has it and as the program knows it.
  const auto naTela = [this] { return x.origem(janela->winId()); };
  const auto sabida = [&] { return QTest::qWaitFor([&] { return janela->mapToGlobal(QPoint(0, 0)) == naTela(); }, 20000); };
  const QPoint inicio = naTela();
  const QPoint titulo = t->chrome.imgMove.mapToGlobal(QPoint(100, 8));
  x.movePonteiro(titulo);
  x.botao(true);
  // The window manager takes the pointer over once it has the program's
  // request, unseen by the test: until the window follows, the pointer goes
  // on moving; then it goes far. The program hears of the new place at the
  // release.
  int tentativa = 0;
  EXPECT_TRUE(QTest::qWaitFor([&] {
    x.movePonteiro(titulo + QPoint(20 + ++tentativa % 2, 10));
    return naTela() != inicio;
  }, 20000));
  x.movePonteiro(titulo + QPoint(150, 100));
  EXPECT_TRUE(QTest::qWaitFor([&] { return (naTela() - inicio).manhattanLength() > 150; }, 20000));
  x.botao(false);
  ASSERT_TRUE(sabida());
  const QRect normal = janela->geometry();

  // As a hand makes it: the second click once the first has come in (the
  // window manager looks at each press first, to raise the window). A
  // loaded machine may space the two past the double-click time: two
  // single clicks change nothing, so the pair is made again, apart from the
  // last.
  const auto duploClique = [this] {
    const QPoint ponto = t->chrome.imgMove.mapToGlobal(QPoint(100, 8));
    QSignalSpy duplo(&t->chrome.imgMove, &VbControl::DblClick);
    for (int vez = 0; vez < 5 && duplo.isEmpty(); ++vez) {
      QSignalSpy soltou(&t->chrome.imgMove, &VbControl::MouseUp);
      x.clica(ponto);
      EXPECT_TRUE(soltou.count() > 0 || soltou.wait(20000));
      x.clica(ponto);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !duplo.isEmpty() || soltou.count() > 1; }, 20000));
      if (duplo.isEmpty()) QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    }
    EXPECT_FALSE(duplo.isEmpty());
  };
  duploClique();
  ASSERT_TRUE(QTest::qWaitFor([this] { return t->config.EstadoJanela == CConfig::Maximizada; }, 20000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return janela->width() > normal.width(); }, 20000));
  EXPECT_EQ(t->chrome.imgMax.PictureName(), QStringLiteral("BTNRESTAURAR"));
  ASSERT_TRUE(sabida());
  duploClique();
  ASSERT_TRUE(QTest::qWaitFor([this] { return t->config.EstadoJanela == CConfig::Normal; }, 20000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return janela->geometry() == normal; }, 20000));
  EXPECT_EQ(t->chrome.imgMax.PictureName(), QStringLiteral("BTNMAXIMIZAR"));
}

// A double-click on the title bar while the window manager is slow to
// answer still reaches the window: the first click leaves no move the
// manager would begin late and end with the second click.
TEST_F(JanelaNoDesktop, ADoubleClickOnTheTitleBarMaximisesWhileTheManagerIsSlow) {
  const QPoint ponto = t->chrome.imgMove.mapToGlobal(QPoint(100, 8));
  QSignalSpy prensa(&t->chrome.imgMove, &VbControl::MouseDown);
  QSignalSpy soltou(&t->chrome.imgMove, &VbControl::MouseUp);
  QSignalSpy duplo(&t->chrome.imgMove, &VbControl::DblClick);
  x.movePonteiro(ponto);
  x.botao(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return prensa.count() == 1; }, 20000));
  ServidorX::pausaGerente(true);
  x.botao(false);
  const bool ouviuSoltura = QTest::qWaitFor([&] { return soltou.count() == 1; }, 20000);
  x.clica(ponto);
  ServidorX::pausaGerente(false);
  ASSERT_TRUE(ouviuSoltura);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !duplo.isEmpty(); }, 5000)) << soltou.count();
  EXPECT_TRUE(QTest::qWaitFor([this] { return t->config.EstadoJanela == CConfig::Maximizada; }, 5000));
}

TEST_F(JanelaNoDesktop, AltAOpensTheFileMenuAndTypesNothing) {
  t->painelBusca.txtEntrada.setFocus();
  t->painelBusca.txtEntrada.setText(QStringLiteral("casa"));
  x.teclas({XK_Alt_L, XK_a});
  ASSERT_TRUE(QTest::qWaitFor([this] { return menus->abertos == 1; }, 20000));
  EXPECT_EQ(t->painelBusca.txtEntrada.text(), QStringLiteral("casa"));
  EXPECT_FALSE(t->tmrBusca->Enabled());
}

TEST_F(JanelaNoDesktop, ShiftOneOnAWordListDoesNothing) {
  t->painelBusca.txtEntrada.setText(QStringLiteral("casa"));
  t->PicLista->setFocus();
  Solturas solturas;
  qApp->installEventFilter(&solturas);
  x.teclas({XK_Shift_L, XK_1});
  ASSERT_TRUE(QTest::qWaitFor([&] { return solturas.vezes >= 2; }, 20000));  // both keys are up again
  qApp->removeEventFilter(&solturas);
  EXPECT_EQ(t->painelBusca.txtEntrada.text(), QStringLiteral("casa"));
  EXPECT_EQ(QApplication::focusWidget(), t->PicLista);
}

// Both tabs in each picture, split where a click changes the list (1035
// twips, 69 pixels on this desktop), the shown list's tab white.
TEST_F(JanelaNoDesktop, EachListTabShowsBothTabsAndAClickOnEachSwitchesTheList) {
  constexpr int divisa = 69;
  const auto marcada = [](const QImage& abas, int x) { return abas.pixelColor(x, 5) == QColor(Qt::white); };
  const auto temTexto = [](const QImage& abas, int de, int ate) {
    int escuros = 0;
    for (int x = de; x < ate; ++x)
      for (int y = 8; y < abas.height() - 2; ++y) escuros += qGray(abas.pixel(x, y)) < 120 ? 1 : 0;
    return escuros > 10;
  };
  const QImage palavras = ClienteX::naTela(&t->abasLista.imgBtSelLista[0]);
  EXPECT_TRUE(marcada(palavras, 10));
  EXPECT_TRUE(marcada(palavras, divisa - 3));
  EXPECT_FALSE(marcada(palavras, divisa + 3));
  EXPECT_TRUE(temTexto(palavras, 0, divisa));
  EXPECT_TRUE(temTexto(palavras, divisa, palavras.width()));

  x.clica(t->abasLista.imgBtSelLista[0].mapToGlobal(QPoint(divisa + 1, 15)));
  ASSERT_TRUE(QTest::qWaitFor([this] { return t->picLista2->isVisible(); }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return marcada(ClienteX::naTela(&t->abasLista.imgBtSelLista[1]), 200); }, 20000));
  const QImage resultados = ClienteX::naTela(&t->abasLista.imgBtSelLista[1]);
  EXPECT_FALSE(marcada(resultados, divisa - 3));
  EXPECT_TRUE(marcada(resultados, divisa + 3));
  EXPECT_TRUE(temTexto(resultados, 0, divisa));
  EXPECT_TRUE(temTexto(resultados, divisa, resultados.width()));

  x.clica(t->abasLista.imgBtSelLista[1].mapToGlobal(QPoint(divisa - 2, 15)));
  EXPECT_TRUE(QTest::qWaitFor([this] { return t->PicLista->isVisible(); }, 20000));
  EXPECT_EQ(t->abasLista.imgBtSelLista[0].cursor().shape(), Qt::BitmapCursor);
}

// A stop of the Tab key: the control that takes the focus, and the part of
// the window that shows it has it.
struct Parada {
  const char* nome;
  QWidget* controle;
  QWidget* area;  // the control itself when null
};

// The real main window with its real page view on the test's own desktop,
// an entry of two links shown (so the toolbar is on), its note open.
class TecladoNoDesktop : public JanelaTeste {
 protected:
  void SetUp() override {
    usaPastaNotasPropria();
    Servicos servicos = servicosDeTeste([] {
      auto db = std::make_unique<FakeMiniVocabraDB>(
          std::vector<QString>{QStringLiteral("abelha"), QStringLiteral("amigo"), QStringLiteral("bola")});
      db->htmls[0] = QStringLiteral("<p><a href=\"goto://inseto\">inseto</a> <a href=\"goto://mel\">mel</a></p>");
      return db;
    });
    servicos.criaVisao = nullptr;  // the real page view, whose links take Tab to themselves
    servicos.menusPopup = menus;
    janela = std::make_unique<frmMain>(std::move(servicos));
    t.emplace(*janela);
    ASSERT_TRUE(mostraNormal(*janela));
    ASSERT_TRUE(QTest::qWaitFor([this] { return janela->visaoPagina() != nullptr; }, 20000));
    x.movePonteiro(janela->mapToGlobal(QPoint(janela->width() - 40, janela->height() - 80)));  // no hover skin
    t->painelBusca.txtEntrada.setFocus();
    x.digita("abelha");
    const PageDocument& documento = t->m_browser.navegador().document();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return documento.innerHTML(QStringLiteral("AreaVerbete")).value_or(QString()).contains(u"inseto") &&
                 t->chrome.imgNota.isVisible() && !t->tmrListaCarga->Enabled();
        },
        20000));
    ASSERT_EQ(t->m_Buscas.Quantidade(), 1);
    t->m_Notas.setVisible(true);
    ASSERT_TRUE(t->m_Notas.EhVisivel());
  }

  Parada pagina() { return {"the page", janela->visaoPagina(), t->picRecortaBrowser}; }

  // What the screen shows of the stop's area and a few pixels round it.
  QImage naTela(const Parada& p) {
    QWidget* area = p.area != nullptr ? p.area : p.controle;
    const QRect r(area->mapToGlobal(QPoint(0, 0)), area->size());
    return ClienteX::naTela(r.adjusted(-4, -4, 4, 4));
  }

  // Tab goes through `paradas`, then the toolbar, the note box and the page,
  // and back to the first; each stop shows it has the focus (its area
  // changes as it takes it). Then Shift+Tab goes back to the last.
  void percorre(std::vector<Parada> paradas) {
    for (const Parada& p : barra()) paradas.push_back(p);
    paradas.push_back({"note", t->txtNota, nullptr});
    paradas.push_back(pagina());
    QWidget* pagina = janela->visaoPagina();
    const auto temFoco = [pagina](QWidget* controle) {
      QWidget* foco = QApplication::focusWidget();
      return foco == controle || (controle == pagina && pagina->isAncestorOf(foco));
    };
    paradas.back().controle->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return temFoco(paradas.back().controle); }, 5000));
    for (std::size_t i = 0; i <= paradas.size(); ++i) {
      const Parada& p = paradas[i % paradas.size()];
      const QImage antes = naTela(p);
      x.teclas({XK_Tab});
      EXPECT_TRUE(QTest::qWaitFor([&] { return temFoco(p.controle); }, 5000))
          << "stop " << i << ", " << p.nome << ": the focus is on "
          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
      EXPECT_TRUE(QTest::qWaitFor([&] { return naTela(p) != antes; }, 3000)) << p.nome << " shows no focus";
      if (::testing::Test::HasFailure()) return;
    }
    x.teclas({XK_Shift_L, XK_Tab});
    EXPECT_TRUE(QTest::qWaitFor([&] { return temFoco(paradas.back().controle); }, 5000)) << "Shift+Tab";
  }

  std::vector<Parada> barra() {
    std::vector<Parada> botoes{{"file menu", &t->chrome.imgArquivo, nullptr},
                               {"help menu", &t->chrome.imgAjuda, nullptr},
                               {"home", &t->chrome.btCasa, nullptr},
                               {"back", &t->chrome.btAnterior, nullptr},
                               {"forward", &t->chrome.btProximo, nullptr}};
    for (ImageControl& visual : t->chrome.btVisual) botoes.push_back({"display model", &visual, nullptr});
    for (const Parada& p :
         {Parada{"print", &t->chrome.imgPrinter, nullptr}, Parada{"note", &t->chrome.imgNota, nullptr},
          Parada{"minimise", &t->chrome.imgMin, nullptr}, Parada{"maximise", &t->chrome.imgMax, nullptr},
          Parada{"close", &t->chrome.imgClose, nullptr}})
      botoes.push_back(p);
    return botoes;
  }

  ClienteX x;
  std::shared_ptr<MenusContados> menus = std::make_shared<MenusContados>();
  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
};

// Each row of the previous searches is a stop of its own.
TEST_F(TecladoNoDesktop, TabGoesThroughEveryControlOfTheSimpleSearchAndThePageOnce) {
  t->m_Buscas.Adiciona(QStringLiteral("bola"), 2);
  std::vector<Parada> paradas{{"search field", &t->painelBusca.txtEntrada, nullptr},
                              {"Buscar", &t->painelBusca.btBuscar, nullptr},
                              {"word list", t->PicLista, nullptr},
                              {"letter picker", t->imgLetras, nullptr},
                              {"list tabs", &t->abasLista.imgBtSelLista[0], nullptr},
                              {"advanced search", &t->painelBusca.imgAvancada, nullptr},
                              {"newest previous search", t->picBuscasAnteriores, nullptr},
                              {"older previous search", t->picBuscasAnteriores, nullptr}};
  percorre(paradas);
}

TEST_F(TecladoNoDesktop, TabGoesThroughEveryControlOfTheAdvancedSearch) {
  QTest::mouseClick(&t->painelBusca.imgAvancada, Qt::LeftButton);
  ASSERT_TRUE(t->painelBusca.cmbFiltro.isVisible());
  t->painelBusca.cmbFiltro.setFocus();
  x.teclas({XK_Down});  // "Filtro Ligado"
  ASSERT_TRUE(QTest::qWaitFor([this] { return t->painelBusca.lstFiltros.isVisible(); }, 5000));
  for (QCheckBox* caixa : {&t->painelBusca.chkAvancada[0], &t->painelBusca.chkAvancada[1]})
    QTest::mouseClick(caixa, Qt::LeftButton);
  ASSERT_TRUE(t->painelBusca.txtEntrada2.isVisible());
  t->selecionaLista(2);
  std::vector<Parada> paradas{{"starts with", &t->painelBusca.txtEntrada1, nullptr},
                              {"ends with", &t->painelBusca.txtEntrada2, nullptr},
                              {"Buscar", &t->painelBusca.btBuscar, nullptr},
                              {"results list", t->picLista2, nullptr},
                              {"list tabs", &t->abasLista.imgBtSelLista[1], nullptr},
                              {"close the advanced search", &t->painelBusca.imgFechar, nullptr},
                              {"starts-with box", &t->painelBusca.chkAvancada[0], nullptr},
                              {"ends-with box", &t->painelBusca.chkAvancada[1], nullptr},
                              {"entry-text box", &t->painelBusca.chkAvancada[2], nullptr},
                              {"filter switch", &t->painelBusca.cmbFiltro, nullptr},
                              {"filters", &t->painelBusca.lstFiltros, nullptr},
                              {"sum the filters", &t->painelBusca.chkAvancada[3], nullptr}};
  percorre(paradas);
}

// A control that stands for a button is pressed by Space and Enter; the
// letter picker and the tabs take their arrows too.
struct Toque {
  const char* nome;
  std::function<QWidget*(frmMainTeste&)> controle;
  std::vector<KeySym> teclas;
  std::function<bool(frmMainTeste&, MenusContados&)> feito;
  std::function<void(frmMainTeste&)> prepara = {};
};

void PrintTo(const Toque& t, std::ostream* os) { *os << t.nome; }

class TeclaAperta : public TecladoNoDesktop, public ::testing::WithParamInterface<Toque> {};

TEST_P(TeclaAperta, SpaceOrEnterPressesTheControlWithTheFocus) {
  if (GetParam().prepara) GetParam().prepara(*t);
  QWidget* controle = GetParam().controle(*t);
  controle->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return controle->hasFocus(); }, 5000));
  for (KeySym tecla : GetParam().teclas) x.teclas({tecla});
  EXPECT_TRUE(QTest::qWaitFor([&] { return GetParam().feito(*t, *menus); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(
    Controles, TeclaAperta,
    ::testing::Values(
        Toque{"the advanced search", [](frmMainTeste& t) { return &t.painelBusca.imgAvancada; }, {XK_space},
              [](frmMainTeste& t, MenusContados&) {
                return t.painelBusca.cmbFiltro.isVisible() && t.painelBusca.imgFechar.hasFocus();
              }},
        Toque{"the results tab", [](frmMainTeste& t) { return &t.abasLista.imgBtSelLista[0]; }, {XK_Return},
              [](frmMainTeste& t, MenusContados&) {
                return t.picLista2->isVisible() && t.abasLista.imgBtSelLista[1].hasFocus();
              }},
        Toque{"the letter B", [](frmMainTeste& t) { return t.imgLetras; }, {XK_Right, XK_Return},
              [](frmMainTeste& t, MenusContados&) { return t.lista.ObtemLetraAtual().toLower() == u"b"; }},
        Toque{"the second display model", [](frmMainTeste& t) { return &t.chrome.btVisual[1]; }, {XK_space},
              [](frmMainTeste& t, MenusContados&) { return t.m_browser.getCodModelo() == 1; }},
        Toque{"the note button", [](frmMainTeste& t) { return &t.chrome.imgNota; }, {XK_Return},
              [](frmMainTeste& t, MenusContados&) { return !t.m_Notas.EhVisivel(); }},
        Toque{"the file menu", [](frmMainTeste& t) { return &t.chrome.imgArquivo; }, {XK_space},
              [](frmMainTeste&, MenusContados& m) { return m.abertos == 1; }},
        Toque{"a previous search", [](frmMainTeste& t) { return t.picBuscasAnteriores; }, {XK_Return},
              [](frmMainTeste& t, MenusContados&) { return t.lista.ObtemPoslista() == 0; },
              [](frmMainTeste& t) { t.lista.SelecionaItem(1); }}));

}  // namespace
