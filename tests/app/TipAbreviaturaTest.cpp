#include "TipAbreviatura.h"

#include "DuplosChrome.h"
#include "JanelaAtiva.h"
#include "WindowScreen.h"

#include <QApplication>

namespace {

// A window and a pointer where the test puts them.
struct TelaJanela final : IWindowScreen {
  QRect janela{100, 50, 846, 638};
  QPoint cursor{500, 350};
  QRect windowRect() const override { return janela; }
  QPoint cursorPos() const override { return cursor; }
};

// The tip on a plain window.
class TipAbreviaturaTest : public JanelaAtiva {
 protected:
  void tiques(int n) {
    for (int i = 0; i < n; ++i) emit tip.tmrTip.Timer();
  }

  TelaJanela tela;
  TipAbreviatura tip{{janela, tela}};
};

TEST_F(TipAbreviaturaTest, ShowsOneMeaningALine7PixelsBelowThePointer) {
  EXPECT_FALSE(tip.picTipAbrev.isVisible());
  EXPECT_FALSE(tip.tmrTip.Enabled());
  tip.mostra(QStringLiteral("substantivo|feminino|"));
  ASSERT_TRUE(tip.picTipAbrev.isVisible());
  EXPECT_EQ(tip.txtTipAbrev.text(), QStringLiteral("substantivo\nfeminino"));
  EXPECT_EQ(tip.picTipAbrev.pos(), QPoint(400, 307));
  EXPECT_EQ(tip.txtTipAbrev.geometry(), tip.picTipAbrev.rect());
  EXPECT_TRUE(tip.tmrTip.Enabled());
}

// It closes at the tick after the limit, and each showing counts anew; the
// setting is taken to the nearest whole number, and one that is no number
// or lies outside 16 bits gives the default.
TEST_F(TipAbreviaturaTest, ClosesAtTheTickAfterItsLimit) {
  for (const auto& [tempoTip, limite] : {std::pair{"0", 0}, {"2", 2}, {"6", 6}, {"2.5", 2}, {"dois", 6}, {"70000", 6}, {"", 6}}) {
    tip.defineLimite(QString::fromLatin1(tempoTip));
    tip.mostra(QStringLiteral("adjetivo#"));
    tiques(limite);
    EXPECT_TRUE(tip.picTipAbrev.isVisible()) << tempoTip;
    tiques(1);
    EXPECT_FALSE(tip.picTipAbrev.isVisible()) << limite;
    EXPECT_FALSE(tip.tmrTip.Enabled()) << limite;
  }
}

TEST_F(TipAbreviaturaTest, StaysOpenWhileThePointerMovesOverItAndClosesWithTheFocus) {
  tip.mostra(QStringLiteral("adjetivo#"));
  tiques(6);
  move(tip.txtTipAbrev);
  tiques(6);
  EXPECT_TRUE(tip.picTipAbrev.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &tip.picTipAbrev);
  janela.setFocus();  // the box loses the focus
  EXPECT_FALSE(tip.picTipAbrev.isVisible());
}

}  // namespace
