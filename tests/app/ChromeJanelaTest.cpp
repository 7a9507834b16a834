/*
 * Tests the window chrome wired onto a bare widget. The fixture gives it recorded drags and menus,
 * a maximised flag the test can flip and a naming rule for display-model bitmaps. The cases cover
 * hover marking, when a release or a key counts as a press, how maximising changes moving,
 * resizing and the max button, how menus pop up, and that the buttons fit inside small and large
 * windows without overlapping.
 */
#include "ChromeJanela.h"
#include "DuplosChrome.h"
#include "MouseArgs.h"
#include "TamanhosJanela.h"
#include "VirtualKeys.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The chrome, wired, on a bare window of the design size, whose state the
// test sets. Display model 0 is the current one: a model button shows its
// hover bitmap while the pointer is over it, else the first one does.
class ChromeJanelaTest : public ::testing::Test {
 protected:
  ChromeJanelaTest() {
    // The design size; the parameterised suite resizes the window again for each case.
    janela.resize(846, 638);
    chrome.liga();
  }

  QString nomeVisual(std::int16_t n) const {
    // For example, with sobVisual at 0, n = 2 gives BTNVISUAL2 and n = 1 gives
    // BTNVISUAL1SELECIONADO.
    const std::int16_t marcado = sobVisual != 0 ? sobVisual : 1;
    return QStringLiteral("BTNVISUAL%1").arg(n) + (n == marcado ? QStringLiteral("SELECIONADO") : QString());
  }

  QWidget janela;
  // Shared pointers let the chrome and the test hold the same recorders, so the test reads what
  // was moved, resized or opened.
  std::shared_ptr<ArrastoGravado> arrasto = std::make_shared<ArrastoGravado>();
  std::shared_ptr<MenuGravado> menus = std::make_shared<MenuGravado>();
  bool maximizada = false;
  std::int16_t sobVisual = 0;  // the model button under the pointer, as the chrome tells it
  // The lambdas read and write fixture members, so a test can flip maximizada after construction
  // and see sobVisual change.
  ChromeJanela chrome{{janela, arrasto, menus, [this] { return maximizada; },
                       [this](std::int16_t n) { return nomeVisual(n); }, [this](std::int16_t n) { sobVisual = n; }}};
};

TEST_F(ChromeJanelaTest, EachButtonShowsItsHoverSkinAndOnlyOneIsMarked) {
  const std::pair<ImageControl*, const char*> casos[] = {
      {&chrome.btAnterior, "BTNSETAESQUERDASELECIONADO"}, {&chrome.btProximo, "BTNSETADIREITASELECIONADO"},
      {&chrome.btCasa, "BTNCASASELECIONADO"},             {&chrome.imgMin, "BTNMINIMIZARSELECIONADO"},
      {&chrome.imgMax, "BTNMAXIMIZARSELECIONADO"},        {&chrome.imgClose, "BTNFECHARSELECIONADO"},
      {&chrome.imgNota, "BTNLAPISSELECIONADO"},           {&chrome.imgPrinter, "BTNPRINTERSELECIONADO"},
      {&chrome.imgArquivo, "BTNARQUIVOSELECIONADO"},      {&chrome.imgAjuda, "BTNAJUDASELECIONADO"}};
  for (const auto& [botao, hover] : casos) {
    move(*botao);
    EXPECT_EQ(botao->PictureName(), QString::fromLatin1(hover));
    EXPECT_EQ(botao->Tag, QStringLiteral("selecionado"));
    // After each hover, exactly one of the ten buttons has a Tag, so marking a new button clears
    // the one before.
    int marcados = 0;
    for (const auto& outro : casos) marcados += outro.first->Tag.isEmpty() ? 0 : 1;
    EXPECT_EQ(marcados, 1) << qPrintable(botao->objectName());
  }
  // The last button marked, imgAjuda, gets its plain bitmap back and an empty Tag.
  chrome.DesmarcarBotoes();
  EXPECT_EQ(chrome.imgAjuda.PictureName(), QStringLiteral("BTNAJUDA"));
  EXPECT_TRUE(chrome.imgAjuda.Tag.isEmpty());
}

TEST_F(ChromeJanelaTest, AMarkedButtonIsNotReloadedAndAHeldButtonMarksNothing) {
  // The first move marks btCasa; the second, with the mark already set, must leave OUTRA in place.
  emit chrome.btCasa.MouseMove(0, 0, 0, 0);
  chrome.btCasa.loadPicture(QStringLiteral("OUTRA"));  // what a reload would replace
  emit chrome.btCasa.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(chrome.btCasa.PictureName(), QStringLiteral("OUTRA"));

  // A move with the left button held neither marks imgClose nor unmarks btCasa.
  emit chrome.imgClose.MouseMove(vb::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(chrome.btCasa.Tag, QStringLiteral("selecionado"));
  EXPECT_TRUE(chrome.imgClose.Tag.isEmpty());
  EXPECT_EQ(chrome.imgClose.PictureName(), QStringLiteral("BTNFECHAR"));
}

// A skinned button, a display-model button and a menu button.
TEST_F(ChromeJanelaTest, AReleaseCountsOnlyInsideTheButtonItsFarEdgesIncluded) {
  QSignalSpy nota(&chrome, &ChromeJanela::imgNota_MouseUp);
  QSignalSpy visual(&chrome, &ChromeJanela::btVisual_MouseUp);
  QSignalSpy ajuda(&chrome, &ChromeJanela::imgAjuda_MouseUp);
  const std::pair<ImageControl*, QSignalSpy*> botoes[] = {
      {&chrome.imgNota, &nota}, {&chrome.btVisual[1], &visual}, {&chrome.imgAjuda, &ajuda}};
  for (const auto& [botao, sinal] : botoes) {
    // The button's size in twips: a release at exactly L or A still counts, while one twip past an
    // edge or below 0 does not.
    const double L = larguraTwips(*botao);
    const double A = alturaTwips(*botao);
    const struct {
      double x, y;
      bool conta;
    } casos[] = {{0, 0, true}, {L, A, true}, {L + 1, 0, false}, {0, A + 1, false}, {-1, 5, false}, {5, -1, false}};
    for (const auto& c : casos) {
      const qsizetype antes = sinal->count();
      emit botao->MouseUp(1, 0, c.x, c.y);
      EXPECT_EQ(sinal->count(), antes + (c.conta ? 1 : 0))
          << qPrintable(botao->objectName()) << " " << c.x << ", " << c.y;
    }
  }
  ASSERT_FALSE(visual.isEmpty());
  // A model button's release carries its index, here 1.
  EXPECT_EQ(visual.last().at(0).toInt(), 1);
}

TEST_F(ChromeJanelaTest, AClickOnAButtonCountsAndAPressDraggedOffItDoesNot) {
  janela.show();
  QSignalSpy nota(&chrome, &ChromeJanela::imgNota_MouseUp);
  // A real press and release through QTest, so the widget's own mouse handling is used instead of
  // emitted signals.
  QTest::mouseClick(&chrome.imgNota, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(nota.count(), 1);
  QTest::mousePress(&chrome.imgNota, Qt::LeftButton, {}, QPoint(3, 3));
  // Released 4 pixels past the right edge, so the press does not count again.
  QTest::mouseRelease(&chrome.imgNota, Qt::LeftButton, {}, QPoint(chrome.imgNota.width() + 4, 3));
  EXPECT_EQ(nota.count(), 1);
}

TEST_F(ChromeJanelaTest, SpaceAndEnterPressTheButtonWithTheFocusUnlessCtrlOrAltIsHeld) {
  QSignalSpy casa(&chrome, &ChromeJanela::btCasa_MouseUp);
  QSignalSpy visual(&chrome, &ChromeJanela::btVisual_MouseUp);
  const struct {
    int tecla, shift;
    bool aperta;
  } casos[] = {{vk::Space, 0, true},
               {vk::Enter, vb::vbShiftMask, true},
               {vk::Space, vb::vbCtrlMask, false},
               {vk::Enter, vb::vbAltMask, false},
               {'A', 0, false}};
  // Each key goes to both btCasa and model button 2, and the two must react alike.
  for (const auto& c : casos) {
    const qsizetype antes = casa.count();
    emit chrome.btCasa.KeyDown(c.tecla, c.shift);
    emit chrome.btVisual[2].KeyDown(c.tecla, c.shift);
    EXPECT_EQ(casa.count(), antes + (c.aperta ? 1 : 0)) << c.tecla << " " << c.shift;
    EXPECT_EQ(visual.count(), casa.count());
  }
  EXPECT_EQ(visual.last().at(0).toInt(), 2);
}

// The title area moves only a window in the normal state; the grip resizes
// it in any.
TEST_F(ChromeJanelaTest, AMaximisedWindowShowsRestoreIsNotMovedAndIsResizedFromTheGrip) {
  // In the normal state a drag on the title area records one move.
  arrasta(chrome.imgMove);
  EXPECT_EQ(arrasto->movimentos, 1);

  maximizada = true;
  // maximizada is what the chrome's callback reads; mostraMaximizada switches the max button to
  // the restore bitmaps.
  chrome.mostraMaximizada(true);
  EXPECT_EQ(chrome.imgMax.PictureName(), QStringLiteral("BTNRESTAURAR"));
  emit chrome.imgMax.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(chrome.imgMax.PictureName(), QStringLiteral("BTNRESTAURARSELECIONADO"));
  press(chrome.imgMax);  // the press shows the state's normal picture and keeps the mark
  EXPECT_EQ(chrome.imgMax.PictureName(), QStringLiteral("BTNRESTAURAR"));
  EXPECT_EQ(chrome.imgMax.Tag, QStringLiteral("selecionado"));

  // The move count stays at 1, while the grip records one resize from the bottom-right corner.
  arrasta(chrome.imgMove);
  EXPECT_EQ(arrasto->movimentos, 1);
  arrasta(chrome.ImgResize);
  ASSERT_EQ(arrasto->redimensionamentos.size(), 1u);
  EXPECT_EQ(arrasto->redimensionamentos[0], Qt::BottomEdge | Qt::RightEdge);
}

TEST_F(ChromeJanelaTest, AMenuPopsUpBelowItsButtonWithTheMenuLookWhileOpen) {
  QMenu menu;
  QString aberto;
  // Captured while the menu is open to record the button's look at that moment; afterwards the
  // plain bitmap and empty Tag must be back.
  menus->escolha = [&](QMenu&) { aberto = chrome.imgArquivo.PictureName() + u'|' + chrome.imgArquivo.Tag; };
  chrome.abreMenu(chrome.imgArquivo, QStringLiteral("BTNARQUIVOMENU"), menu);
  ASSERT_EQ(menus->abertos.size(), 1u);
  EXPECT_EQ(menus->abertos[0].first, &menu);
  // The expected point is the window's (166, 40), mapped to global coordinates.
  EXPECT_EQ(menus->abertos[0].second, janela.mapToGlobal(QPoint(166, 21 + 17 + 2)));
  EXPECT_EQ(aberto, QStringLiteral("BTNARQUIVOMENU|selecionado"));
  EXPECT_EQ(chrome.imgArquivo.PictureName(), QStringLiteral("BTNARQUIVO"));
  EXPECT_TRUE(chrome.imgArquivo.Tag.isEmpty());
}

// Runs the layout check at each size tamanhosMenorEGrande yields, with test names from
// nomeTamanho.
class ChromeNoTamanho : public ChromeJanelaTest, public ::testing::WithParamInterface<QSize> {};

INSTANTIATE_TEST_SUITE_P(MenorEGrande, ChromeNoTamanho, tamanhosMenorEGrande(), nomeTamanho);

TEST_P(ChromeNoTamanho, TheToolbarAndWindowButtonsStandApart) {
  janela.resize(GetParam());
  // posiciona lays the chrome out for the new size; each button must lie inside the window, and
  // each pair is checked once for overlap.
  chrome.posiciona(GetParam().width(), GetParam().height());
  const std::vector<QWidget*> botoes = {&chrome.btVisual[0], &chrome.btVisual[1], &chrome.btVisual[2],
                                        &chrome.imgPrinter,  &chrome.imgNota,     &chrome.imgMin,
                                        &chrome.imgMax,      &chrome.imgClose};
  for (std::size_t i = 0; i < botoes.size(); ++i) {
    EXPECT_TRUE(janela.rect().contains(botoes[i]->geometry())) << qPrintable(botoes[i]->objectName());
    for (std::size_t j = i + 1; j < botoes.size(); ++j)
      EXPECT_FALSE(botoes[i]->geometry().intersects(botoes[j]->geometry()))
          << qPrintable(botoes[i]->objectName()) << " and " << qPrintable(botoes[j]->objectName());
  }
  // The resize grip sits flush in the window's bottom-right corner.
  EXPECT_EQ(chrome.ImgResize.geometry().bottomRight(), janela.rect().bottomRight());
}

}  // namespace
