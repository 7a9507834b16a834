#include "DragThreshold.h"
#include "DrawingSurface.h"
#include "ImageControl.h"
#include "PictureBox.h"
#include "ResourceImages.h"
#include "VbTimer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

TEST(DrawingSurface, BoxesIncludeBothCorners) {
  DrawingSurface s(40, 30);
  s.Line(5, 6, 10, 12, 0x1DCEFF, DrawingSurface::LineKind::FilledBox);
  const QRgb box = qRgb(0xFF, 0xCE, 0x1D);  // 0xBBGGRR
  EXPECT_EQ(s.image().pixel(5, 6), box);
  EXPECT_EQ(s.image().pixel(10, 12), box);
  EXPECT_EQ(s.image().pixel(11, 12), qRgb(255, 255, 255));
  s.Cls();
  s.Line(5, 6, 10, 12, 0x0000FF, DrawingSurface::LineKind::Box);
  EXPECT_EQ(s.image().pixel(10, 12), qRgb(255, 0, 0));
  EXPECT_EQ(s.image().pixel(7, 9), qRgb(255, 255, 255));  // inside stays clear
}

TEST(DrawingSurface, PrintMovesThePrintPosition) {
  DrawingSurface s(200, 100);
  s.setFontName(QStringLiteral("Verdana"));
  s.setFontSize(7.5);
  s.CurrentX = 20;
  s.CurrentY = 6;
  const double width = s.TextWidth(QStringLiteral("casa"));
  s.Print(QStringLiteral("casa"), true);
  EXPECT_DOUBLE_EQ(s.CurrentX, 20 + width);
  EXPECT_DOUBLE_EQ(s.CurrentY, 6);
  s.Print(QString());
  EXPECT_DOUBLE_EQ(s.CurrentX, 0);
  EXPECT_DOUBLE_EQ(s.CurrentY, 6 + s.TextHeight(QStringLiteral("W")));
}

namespace {

// A 100 ms timer is enabled and a mark set 50 ms ahead; at the mark a second
// mark is set 75 ms ahead, then `entao` is done to the timer. The order of
// the first tick and the marks.
std::vector<std::string> umaVez(const std::function<void(VbTimer&)>& entao) {
  QObject contexto;
  VbTimer timer(nullptr, 100);
  std::vector<std::string> ordem;
  QObject::connect(&timer, &VbTimer::Timer, &contexto, [&] {
    ordem.emplace_back("tick");
    timer.setEnabled(false);  // the first tick is the one that counts
  });
  timer.setEnabled(true);
  QTimer::singleShot(50, Qt::PreciseTimer, &contexto, [&] {
    ordem.emplace_back("mark");
    QTimer::singleShot(75, Qt::PreciseTimer, &contexto, [&] { ordem.emplace_back("mark + 75"); });
    entao(timer);
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ordem.size() == 3; }, 60000));
  return ordem;
}

// The tick falls due 20 ms or more before the second mark when its count
// ran on, and as much after it when the count restarted at the mark. Qt runs
// the timers that are due in the order they fell due, so a slow machine
// keeps the order; a run so late that the tick came before the first mark
// is tried again.
std::vector<std::string> ordemDoTique(const std::function<void(VbTimer&)>& entao) {
  std::vector<std::string> ordem = umaVez(entao);
  for (int vez = 1; vez < 20 && !ordem.empty() && ordem.front() != "mark"; ++vez) ordem = umaVez(entao);
  return ordem;
}

}  // namespace

TEST(VbTimer, EnablingTwiceDoesNotRestartButOffAndOnDoes) {
  using Ordem = std::vector<std::string>;
  EXPECT_EQ(ordemDoTique([](VbTimer& t) { t.setEnabled(true); }), Ordem({"mark", "tick", "mark + 75"}));
  EXPECT_EQ(ordemDoTique([](VbTimer& t) {
              t.setEnabled(false);
              t.setEnabled(true);
            }),
            Ordem({"mark", "mark + 75", "tick"}));
  EXPECT_EQ(ordemDoTique([](VbTimer& t) { t.setInterval(100); }), Ordem({"mark", "mark + 75", "tick"}));
}

TEST(PictureBox, ClickAfterReleaseAndDoubleClickInPlaceOfTheSecondPress) {
  PictureBox box;
  box.resize(50, 50);
  QSignalSpy down(&box, &VbControl::MouseDown);
  QSignalSpy clicks(&box, &VbControl::Click);
  QSignalSpy doubles(&box, &VbControl::DblClick);
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][2].toDouble(), 10.0);
  EXPECT_EQ(clicks.count(), 1);
  QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_EQ(doubles.count(), 1);
}

TEST(PictureBox, ABoxResizedWhileHiddenDrawsAtItsNewSize) {
  PictureBox box;
  box.resize(247, 38);  // hidden: Qt holds the resize event back
  EXPECT_EQ(box.surface().width(), 247);
  EXPECT_EQ(box.surface().height(), 38);
}

// A press becomes a drag once, when the pointer, the left button held, has
// gone the drag distance; a click, a short wobble or a move without the
// button is no drag.
TEST(DragThreshold, APressBecomesADragOnlyPastTheDragDistanceWithTheButtonHeld) {
  QWidget alvo;
  DragThreshold limiar(alvo);
  QSignalSpy arrastou(&limiar, &DragThreshold::dragged);
  const int d = QApplication::startDragDistance();
  const auto envia = [&](QEvent::Type tipo, int x, Qt::MouseButtons botoes) {
    const Qt::MouseButton botao = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(x, 5), QPointF(x, 5), botao, botoes, {});
    QCoreApplication::sendEvent(&alvo, &e);
  };
  struct Passo {
    QEvent::Type tipo;
    int x;
    Qt::MouseButtons botoes;
    int arrastos;  // the drags told so far
  };
  const std::vector<Passo> passos = {
      {QEvent::MouseButtonPress, 0, Qt::LeftButton, 0},
      {QEvent::MouseMove, d - 1, Qt::LeftButton, 0},   // a wobble
      {QEvent::MouseButtonRelease, d - 1, Qt::NoButton, 0},
      {QEvent::MouseMove, 4 * d, Qt::NoButton, 0},     // no button held
      {QEvent::MouseButtonPress, 0, Qt::LeftButton, 0},
      {QEvent::MouseMove, d, Qt::LeftButton, 1},
      {QEvent::MouseMove, 3 * d, Qt::LeftButton, 1},   // once per press
      {QEvent::MouseButtonRelease, 3 * d, Qt::NoButton, 1},
      {QEvent::MouseButtonDblClick, 0, Qt::LeftButton, 1},
      {QEvent::MouseMove, -d, Qt::LeftButton, 2},
  };
  for (std::size_t i = 0; i < passos.size(); ++i) {
    envia(passos[i].tipo, passos[i].x, passos[i].botoes);
    EXPECT_EQ(arrastou.count(), passos[i].arrastos) << i;
  }
}

TEST(ImageControl, LoadPictureKeepsTheSizeAndNamesWhatItShows) {
  ImageControl imagem;
  imagem.resize(40, 30);
  imagem.loadPicture(QStringLiteral("BTNFECHAR"));
  EXPECT_EQ(imagem.PictureName(), QStringLiteral("BTNFECHAR"));
  EXPECT_FALSE(imagem.Picture().isNull());
  EXPECT_EQ(imagem.size(), QSize(40, 30));

  imagem.loadPicture(QStringLiteral("NAOEXISTE"));  // no such bitmap: nothing shows
  EXPECT_TRUE(imagem.Picture().isNull());
  EXPECT_EQ(imagem.PictureName(), QStringLiteral("NAOEXISTE"));

  imagem.setPicture(QPixmap(4, 4));
  EXPECT_TRUE(imagem.PictureName().isEmpty());
}

// Every skin of the window's buttons is in the program, at its button's size.
TEST(ImageControl, TheProgramHoldsEverySkinOfTheWindowButtons) {
  const struct {
    const char* nome;
    QSize tamanho;
    bool comMenu;
  } botoes[] = {
      {"BTNARQUIVO", {43, 17}, true},     {"BTNAJUDA", {34, 18}, true},        {"BTNCASA", {26, 26}, false},
      {"BTNSETAESQUERDA", {26, 23}, false}, {"BTNSETADIREITA", {26, 23}, false}, {"BTNVISUAL1", {25, 25}, false},
      {"BTNVISUAL2", {25, 25}, false},    {"BTNVISUAL3", {25, 25}, false},     {"BTNPRINTER", {25, 25}, false},
      {"BTNLAPIS", {25, 25}, false},      {"BTNMINIMIZAR", {17, 17}, false},   {"BTNMAXIMIZAR", {17, 17}, false},
      {"BTNRESTAURAR", {17, 17}, false},  {"BTNFECHAR", {17, 17}, false},
  };
  for (const auto& b : botoes) {
    QStringList nomes{QString::fromLatin1(b.nome), QString::fromLatin1(b.nome) + QStringLiteral("SELECIONADO")};
    if (b.comMenu) nomes << QString::fromLatin1(b.nome) + QStringLiteral("MENU");
    for (const QString& nome : nomes) EXPECT_EQ(res::LoadResPicture(nome).size(), b.tamanho) << qPrintable(nome);
  }
  EXPECT_EQ(res::LoadResPicture(QStringLiteral("RESIZE")).size(), QSize(24, 23));
}
