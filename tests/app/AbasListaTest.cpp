/*
 * Tests the two list tabs on a plain window; the fixture records each list number that
 * SelecionaLista reports. The cases check that nothing is chosen before liga, how a release's x
 * position and keys with their shift state choose, the pointer and focus policy, and how mostra
 * swaps the visible tab and hands on the focus.
 */
#include "AbasLista.h"

#include "JanelaAtiva.h"
#include "VirtualKeys.h"

#include <QCursor>
#include <QSignalSpy>

namespace {

// The tabs on a plain window; the lists they choose are recorded.
class AbasListaTest : public JanelaAtiva {
 protected:
  std::vector<std::int16_t> escolhas() const {
    std::vector<std::int16_t> lista;
    // Takes the first argument of each recorded signal, in order, as the chosen list number.
    for (const QList<QVariant>& sinal : escolhidas) lista.push_back(sinal[0].value<std::int16_t>());
    return lista;
  }

  QCursor ponteiro{Qt::PointingHandCursor};
  AbasLista abas{janela};
  QSignalSpy escolhidas{&abas, &AbasLista::SelecionaLista};
};

TEST_F(AbasListaTest, StartWithTheWordListTabAndChooseNothingUntilWired) {
  EXPECT_TRUE(abas.imgBtSelLista[0].isVisible());
  EXPECT_FALSE(abas.imgBtSelLista[1].isVisible());
  // The controls' own signals are emitted directly, so no window needs to be shown or clicked.
  emit abas.imgBtSelLista[0].MouseUp(1, 0, 2000, 0);
  emit abas.imgBtSelLista[0].KeyDown(vk::Right, 0);
  EXPECT_TRUE(escolhidas.isEmpty());
}

// Left of 1035 twips the word list, from there on the results list, on
// either tab and at any height.
TEST_F(AbasListaTest, AReleaseChoosesByWhereItFallsAcross1035Twips) {
  abas.liga(ponteiro);
  emit abas.imgBtSelLista[0].MouseUp(1, 0, 1035, 0);
  emit abas.imgBtSelLista[1].MouseUp(1, 0, 1034, 0);
  emit abas.imgBtSelLista[0].MouseUp(1, 0, 2000, 100);
  // Button 2 with a shift of 1 still chooses: only x decides, and 0 is left of 1035.
  emit abas.imgBtSelLista[1].MouseUp(2, 1, 0, 0);
  EXPECT_EQ(escolhas(), (std::vector<std::int16_t>{2, 1, 2, 1}));
}

TEST_F(AbasListaTest, KeysChooseWithTheFocus) {
  abas.liga(ponteiro);
  const struct {
    int aba;
    int tecla;
    int shift;
    std::vector<std::int16_t> escolha;
  } casos[] = {
      {0, vk::Left, 0, {1}},  {1, vk::Right, 1, {2}}, {0, vk::Space, 0, {2}}, {1, vk::Enter, 0, {1}},
      {0, vk::Right, 2, {}},  {1, vk::Left, 4, {}},   {0, vk::Enter, 1, {2}}, {0, vk::Up, 0, {}},
  };
  // Left picks list 1 and Right list 2 on either tab, Space and Enter pick the other tab's list,
  // and a shift of 2 or 4 blocks the key while 1 does not; the spy is cleared first, so an empty
  // vector means nothing was chosen.
  for (const auto& c : casos) {
    escolhidas.clear();
    emit abas.imgBtSelLista[static_cast<std::size_t>(c.aba)].KeyDown(c.tecla, c.shift);
    EXPECT_EQ(escolhas(), c.escolha) << c.aba << " " << c.tecla << " " << c.shift;
  }
}

TEST_F(AbasListaTest, WiredTabsShowThePointerAndStopTheTabKey) {
  abas.liga(ponteiro);
  for (const ImageControl& aba : abas.imgBtSelLista) {
    EXPECT_EQ(aba.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(aba.focusPolicy(), Qt::TabFocus);
  }
}

// The tab of the list shown, and the focus on the tab that goes passes to
// it.
TEST_F(AbasListaTest, ShowingAListShowsItsTabWithTheFocus) {
  abas.liga(ponteiro);
  abas.imgBtSelLista[0].setFocus();
  abas.mostra(2);
  EXPECT_FALSE(abas.imgBtSelLista[0].isVisible());
  EXPECT_TRUE(abas.imgBtSelLista[1].isVisible());
  EXPECT_TRUE(abas.imgBtSelLista[1].hasFocus());
  // The focus is moved to the window first, so showing list 1 must not pull it onto that tab.
  janela.setFocus();
  abas.mostra(1);
  EXPECT_TRUE(abas.imgBtSelLista[0].isVisible());
  EXPECT_FALSE(abas.imgBtSelLista[1].isVisible());
  EXPECT_FALSE(abas.imgBtSelLista[0].hasFocus());
}

}  // namespace
