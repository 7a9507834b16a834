/*
 * Tests for the list-size dialog. Each test opens a fresh frmConfigLista over the fixture's config
 * and scripted dialogs, works the size combo or clicks buttons found by name, and checks
 * config.FonteLista, the saved "Fonte lista" value and which example picture shows. A combo change
 * is expected to reach config.FonteLista at once, but only OK writes the setting. Every other way
 * out reads the saved value back.
 */
#include "frmConfigLista.h"

#include "DialogosFixture.h"
#include "ResourceStrings.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class ConfigLista : public DialogosFixture {
 protected:
  frmConfigLista& abre() {
    // Replaces any earlier dialog, so each call of abre, as in the exit loop below, starts again
    // from the saved setting.
    dlg = std::make_unique<frmConfigLista>(config, dialogs);
    dlg->show();
    return *dlg;
  }
  QComboBox* combo() { return dlg->findChild<QComboBox*>(QStringLiteral("comboListaVerbete")); }
  // Which example picture shows: 0, 1, or -1 for none or both.
  int exemploVisivel() {
    const bool normal = dlg->findChild<QLabel*>(QStringLiteral("imgExemplo0"))->isVisible();
    const bool expandida = dlg->findChild<QLabel*>(QStringLiteral("imgExemplo1"))->isVisible();
    // Example: only imgExemplo1 visible gives normal false and expandida true, so 1; both hidden
    // or both shown give -1.
    return normal == expandida ? -1 : (expandida ? 1 : 0);
  }
  void clica(const char* nome) {
    QTest::mouseClick(dlg->findChild<QWidget*>(QString::fromLatin1(nome)), Qt::LeftButton);
  }

  std::unique_ptr<frmConfigLista> dlg;
};

TEST_F(ConfigLista, OpensOnTheSavedSizeWithItsExample) {
  config.GravaReg(QStringLiteral("Fonte lista"), QStringLiteral("1"));
  config.LerConfiguracoesLista();
  abre();
  EXPECT_EQ(combo()->currentIndex(), 1);
  EXPECT_EQ(exemploVisivel(), 1);
  combo()->setCurrentIndex(0);
  EXPECT_EQ(config.FonteLista, 0);
  EXPECT_EQ(exemploVisivel(), 0);
}

// The dialog keeps its size, and OK and Cancel their places, whichever
// example shows.
TEST_F(ConfigLista, TheButtonsStayPutWhateverSizeIsChosen) {
  abre();
  deixaRodar();
  const auto lugar = [this](const char* nome) {
    const QWidget* botao = dlg->findChild<QWidget*>(QString::fromLatin1(nome));
    // The button's origin is mapped into dialog coordinates, so a shift of any parent layout shows
    // up even if the button's own position does not change.
    return QRect(botao->mapTo(dlg.get(), QPoint(0, 0)), botao->size());
  };
  const QSize tamanho = dlg->size();
  const QRect ok = lugar("cmdOK");
  const QRect cancelar = lugar("cmdCancelar");
  // Going 1, 0, 1 checks the switch in both directions from the opening layout.
  for (int indice : {1, 0, 1}) {
    combo()->setCurrentIndex(indice);
    deixaRodar();
    EXPECT_EQ(dlg->size(), tamanho) << indice;
    EXPECT_EQ(lugar("cmdOK"), ok) << indice;
    EXPECT_EQ(lugar("cmdCancelar"), cancelar) << indice;
  }
}

TEST_F(ConfigLista, OkSavesTheSizeChosen) {
  abre();
  combo()->setCurrentIndex(1);
  EXPECT_EQ(config.FonteLista, 1);
  clica("cmdOK");
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(salvo(QStringLiteral("Fonte lista")), QStringLiteral("1"));
  EXPECT_EQ(config.FonteLista, 1);
}

// Cancel, the close box and Escape all drop the edit.
TEST_F(ConfigLista, EveryOtherWayOutReadsTheSavedSizeBack) {
  for (const auto& sai : saidasSemOk([this] { return dlg.get(); })) {
    abre();
    combo()->setCurrentIndex(1);
    sai();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(config.FonteLista, 0);
    EXPECT_EQ(salvo(QStringLiteral("Fonte lista")), QStringLiteral("<nada>"));
  }
}

TEST_F(ConfigLista, RestoreAsksThenShowsTheNormalSizeUnsaved) {
  config.GravaReg(QStringLiteral("Fonte lista"), QStringLiteral("1"));
  config.LerConfiguracoesLista();
  abre();
  dialogs.answer(dlg::vbNo);
  clica("cmdRestaurar");
  EXPECT_EQ(config.FonteLista, 1);
  // No answer is queued for this second question, so the scripted box answers Yes.
  clica("cmdRestaurar");
  ASSERT_EQ(dialogs.calls().size(), 2u);
  EXPECT_EQ(dialogs.calls()[1].prompt, LoadResString(709));
  EXPECT_EQ(dialogs.calls()[1].style, dlg::vbYesNo);
  EXPECT_EQ(config.FonteLista, 0);
  EXPECT_EQ(combo()->currentIndex(), 0);
  EXPECT_EQ(exemploVisivel(), 0);
  // Restore changes only the dialog and config, not the stored value, until OK is clicked.
  EXPECT_EQ(salvo(QStringLiteral("Fonte lista")), QStringLiteral("1"));
  clica("cmdOK");
  EXPECT_EQ(salvo(QStringLiteral("Fonte lista")), QStringLiteral("0"));
}

TEST(ExemploLista, TheExpandedPictureIsTaller) {
  EXPECT_GT(frmConfigLista::ExemploLista(1).height(), frmConfigLista::ExemploLista(0).height());
}

}  // namespace
