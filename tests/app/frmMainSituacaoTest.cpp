/*
 * Checks how the main window's first load reflects what the last run stored. With nothing stored,
 * it starts maximised, shows the restore picture and leaves the sum box clear, and a MouseUp on
 * the maximise picture brings it back to normal. With a stored normal placement, it keeps the
 * stored twips rectangle, the maximise picture and the checked sum box. Each test builds its
 * window through carregada.
 */
#include "JanelaTeste.h"

#include <gtest/gtest.h>

namespace {

// The state the last run left, as the window shows it at start: its
// maximise button and its "sum the filters" box.
class frmMainSituacao : public JanelaTeste {
 protected:
  // Builds the window over componenteQueAbre's component and runs Form_Load; a false result fails
  // the test without stopping it, and the window is still returned.
  std::unique_ptr<frmMain> carregada() {
    auto w = criaJanela(componenteQueAbre());
    EXPECT_TRUE(w->Form_Load());
    return w;
  }
};

TEST_F(frmMainSituacao, TheFirstRunOpensMaximisedWithTheRestoreButtonAndTheSumBoxClear) {
  auto w = carregada();
  frmMainTeste t(*w);
  EXPECT_EQ(t.config.EstadoJanela, CConfig::Maximizada);
  EXPECT_EQ(t.chrome.imgMax.PictureName(), QStringLiteral("BTNRESTAURAR"));
  EXPECT_FALSE(t.painelBusca.chkAvancada[3].isChecked());
  emit t.chrome.imgMax.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(t.config.EstadoJanela, CConfig::Normal);
  EXPECT_EQ(t.chrome.imgMax.PictureName(), QStringLiteral("BTNMAXIMIZAR"));
}

// "SomarFiltros" is read leniently.
TEST_F(frmMainSituacao, AStoredNormalPlacementKeepsTheMaximiseButtonAndTheStoredSumBox) {
  // Every number has a leading blank, yet the rectangle check below reads back 300, 450, 9600 and
  // 9000.
  setHive(reg::HKEY_CURRENT_USER, "JanelaX", " 300");
  setHive(reg::HKEY_CURRENT_USER, "JanelaY", " 450");
  setHive(reg::HKEY_CURRENT_USER, "JanelaW", " 9600");
  setHive(reg::HKEY_CURRENT_USER, "JanelaH", " 9000");
  setHive(reg::HKEY_CURRENT_USER, "JanelaMax", "0");
  setHive(reg::HKEY_CURRENT_USER, "SomarFiltros", " 1");
  auto w = carregada();
  frmMainTeste t(*w);
  EXPECT_EQ(t.config.EstadoJanela, CConfig::Normal);
  EXPECT_EQ(w->retanguloTwips(), QRect(300, 450, 9600, 9000));
  EXPECT_EQ(t.chrome.imgMax.PictureName(), QStringLiteral("BTNMAXIMIZAR"));
  EXPECT_TRUE(t.painelBusca.chkAvancada[3].isChecked());
}

}  // namespace
