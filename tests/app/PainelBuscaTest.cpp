#include "PainelBusca.h"

#include "ManejaPainel.h"
#include "VirtualKeys.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The search panel on a plain window, shown; what it asks of the window is
// recorded.
class PainelBuscaTest : public ::testing::Test {
 protected:
  PainelBuscaTest() {
    janela.resize(846, 638);
    janela.show();
  }

  void abre(bool filtroLigado) { manejaPainel::abreAvancada(painel, filtroLigado); }
  void marcaFiltros(std::initializer_list<int> itens) { manejaPainel::marcaFiltros(painel, itens); }

  QWidget janela;
  std::vector<bool> espacos;  // each hand-over of the space below the letter picker: true to the filters
  int layouts = 0;
  PainelBusca painel{janela, {[this](bool filtros) { espacos.push_back(filtros); }, [this] { ++layouts; }}};
};

TEST_F(PainelBuscaTest, StartsClosedWithTheSingleField) {
  EXPECT_EQ(painel.modoBusca(), 0);
  EXPECT_EQ(painel.topoBusca(), 99);
  EXPECT_EQ(painel.btBuscar.y(), 99);
  EXPECT_TRUE(painel.txtEntrada.isVisible());
  EXPECT_TRUE(painel.imgAvancada.isVisible());
  EXPECT_FALSE(painel.cmbFiltro.isVisible());
  EXPECT_EQ(painel.lstFiltros.count(), 13);
  EXPECT_TRUE(espacos.empty());
  EXPECT_EQ(layouts, 0);
}

// Opening, switching the filter and closing: the mode, where the block
// below stands, who takes the space below the letter picker, and a layout
// each time the height changes.
TEST_F(PainelBuscaTest, TheShapesSetTheTopAndHandTheSpaceBelowOver) {
  abre(false);
  EXPECT_EQ(painel.modoBusca(), 1);
  EXPECT_EQ(painel.topoBusca(), 180);
  EXPECT_EQ(espacos, std::vector<bool>{false});
  EXPECT_TRUE(painel.cmbFiltro.isVisible());
  EXPECT_TRUE(painel.imgFechar.isVisible());
  EXPECT_FALSE(painel.imgAvancada.isVisible());
  EXPECT_FALSE(painel.lstFiltros.isVisible());
  EXPECT_FALSE(painel.chkAvancada[3].isVisible());

  painel.cmbFiltro.setCurrentIndex(1);
  emit painel.cmbFiltro.activated(1);
  EXPECT_EQ(painel.topoBusca(), 285);
  EXPECT_EQ(espacos.back(), true);
  EXPECT_TRUE(painel.lstFiltros.isVisible());
  EXPECT_TRUE(painel.chkAvancada[3].isVisible());
  EXPECT_TRUE(painel.lblPesquisa[3].isVisible());

  espacos.clear();
  emit painel.imgFechar.Click();
  EXPECT_EQ(painel.modoBusca(), 0);
  EXPECT_EQ(painel.topoBusca(), 100);
  EXPECT_EQ(espacos, std::vector<bool>{false});
  EXPECT_TRUE(painel.imgAvancada.isVisible());
  EXPECT_FALSE(painel.cmbFiltro.isVisible());
  EXPECT_FALSE(painel.lstFiltros.isVisible());
  EXPECT_FALSE(painel.chkAvancada[3].isVisible());
  EXPECT_EQ(layouts, 3);
}

TEST_F(PainelBuscaTest, OpeningWithTheFilterOnGivesTheSpaceToTheFilters) {
  abre(true);
  EXPECT_EQ(painel.topoBusca(), 285);
  EXPECT_EQ(espacos, (std::vector<bool>{true, true}));
  EXPECT_TRUE(painel.lstFiltros.isVisible());
}

TEST_F(PainelBuscaTest, StartsWithAndEndsWithSwitchToThePairOfFieldsAndBack) {
  abre(false);
  painel.txtEntrada.setText(QStringLiteral("cas"));
  manejaPainel::marcaOpcoes(painel, {0, 1});
  EXPECT_TRUE(painel.parCampos());
  EXPECT_FALSE(painel.txtEntrada.isVisible());
  EXPECT_TRUE(painel.txtEntrada2.isVisible());
  EXPECT_TRUE(painel.lblPesquisa[2].isVisible());
  EXPECT_EQ(painel.txtEntrada1.text(), QStringLiteral("cas"));
  painel.txtEntrada1.setText(QStringLiteral("casa"));
  painel.chkAvancada[1].click();
  EXPECT_FALSE(painel.parCampos());
  EXPECT_TRUE(painel.txtEntrada.isVisible());
  EXPECT_EQ(painel.txtEntrada.text(), QStringLiteral("casa"));
}

TEST_F(PainelBuscaTest, FilterCodesAndDescription) {
  marcaFiltros({7, 10});  // "Preposição", "Verbo"
  EXPECT_EQ(painel.ObtemFiltros(), QString());  // the filter is off
  abre(true);
  EXPECT_EQ(painel.ObtemFiltros(), QStringLiteral("9;13;"));
  marcaFiltros({0});
  EXPECT_EQ(painel.DescreveFiltros(), QStringLiteral("Filtro: Adjetivo | Preposição | Verbo"));
  painel.chkAvancada[3].setChecked(true);
  EXPECT_TRUE(painel.filtrosSomados());
  EXPECT_EQ(painel.DescreveFiltros(), QStringLiteral("Filtro: Adjetivo | Preposição | Verbo (filtros somados)"));
  emit painel.imgFechar.Click();
  EXPECT_EQ(painel.DescreveFiltros(), QString());  // not described while the panel is closed
}

// Space and Enter press the open and close images, and the focus passes to
// the one shown in place of the one pressed; with Ctrl held they do not.
TEST_F(PainelBuscaTest, SpaceAndEnterOpenAndCloseThePanel) {
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  emit painel.imgAvancada.KeyDown(vk::Space, 2);
  EXPECT_EQ(painel.modoBusca(), 0);
  emit painel.imgAvancada.KeyDown(vk::Space, 0);
  EXPECT_EQ(painel.modoBusca(), 1);
  EXPECT_TRUE(painel.imgFechar.hasFocus());
  emit painel.imgFechar.KeyDown(vk::Enter, 0);
  EXPECT_EQ(painel.modoBusca(), 0);
  EXPECT_TRUE(painel.imgAvancada.hasFocus());
}

// A typing key pressed away from its field goes to the field: the single
// one, or the first of the pair while the pair is in use and the plain
// search does not run. A letter takes the case Caps Lock and Shift give, a
// key above the letters empties the field, and the key is the field's.
struct Digitacao {
  const char* caso;
  bool par, buscaSimples, capsLock;
  int tecla, shift;
  const char* naEntrada;   // the single field's text after it
  const char* naEntrada1;  // the first of the pair's
  bool tomada;             // the key became 0
};

TEST_F(PainelBuscaTest, ATypingKeyAwayFromItsFieldGoesToIt) {
  const Digitacao casos[] = {
      {"a letter", false, true, false, 'C', 0, "c", "", true},
      {"with Shift", false, true, false, 'C', 1, "C", "", true},
      {"with Caps Lock", false, true, true, 'C', 0, "C", "", true},
      {"with both", false, true, true, 'C', 1, "c", "", true},
      {"above the letters", false, true, false, 0xBA, 0, "", "", true},
      {"below the letters", false, true, false, vk::Down, 0, "velho", "", false},
      {"the pair in use", true, false, false, 'D', 0, "velho", "d", true},
      {"the pair with the plain search", true, true, false, 'D', 0, "d", "", true},
  };
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  for (const Digitacao& c : casos) {
    if (painel.parCampos() != c.par) manejaPainel::marcaOpcoes(painel, {0, 1});
    painel.txtEntrada.setText(QStringLiteral("velho"));
    painel.txtEntrada1.clear();
    int tecla = c.tecla;
    int leituras = 0;  // of the keyboard's lights, only for a letter taken
    painel.recebeDigitacao(&painel.btBuscar, tecla, c.shift, c.buscaSimples, [&] {
      ++leituras;
      return c.capsLock;
    });
    EXPECT_EQ(leituras, c.tomada && c.tecla <= 'Z' ? 1 : 0) << c.caso;
    EXPECT_EQ(painel.txtEntrada.text(), QString::fromLatin1(c.naEntrada)) << c.caso;
    EXPECT_EQ(painel.txtEntrada1.text(), QString::fromLatin1(c.naEntrada1)) << c.caso;
    EXPECT_EQ(tecla == 0, c.tomada) << c.caso;
  }
  // In its own field the key is the field's to handle.
  int tecla = 'C';
  painel.recebeDigitacao(&painel.txtEntrada1, tecla, 0, false, [] { return false; });
  EXPECT_EQ(tecla, 'C');
}

}  // namespace
