#include "ChromeJanela.h"
#include "DuplosChrome.h"
#include "LayoutJanela.h"
#include "ResourceImages.h"
#include "TamanhosJanela.h"

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

namespace {

const QColor kMoldura(140, 162, 199);
const QColor kSeparador(221, 221, 216);
const QColor kFundo(40, 60, 90);

// Ink of text: dark and without the blue of the window's frame and grip.
bool tintaDeTexto(QColor cor) { return qGray(cor.rgb()) < 160 && cor.blue() - cor.red() < 30; }

// The layout of a bare window holding plain controls at the window's
// design places, a chrome, and a background of one colour.
class LayoutJanelaTest : public ::testing::Test {
 protected:
  LayoutJanelaTest() {
    janela.resize(846, 638);
    const std::pair<QWidget*, QRect> lugares[] = {{&btBuscar, {172, 99, 59, 17}},
                                                  {&imgFechar, {33, 100, 55, 16}},
                                                  {&abas[0], {2, 122, 261, 31}},
                                                  {&abas[1], {2, 122, 261, 31}},
                                                  {&imgLetras, {8, 159, 247, 38}},
                                                  {&imgLetraBackBuffer, {8, 159, 247, 38}},
                                                  {&lblDescricaoPesquisa, {14, 161, 236, 25}},
                                                  {&lblFiltros, {14, 188, 236, 15}},
                                                  {&PicLista, {6, 210, 253, 397}},
                                                  {&picLista2, {6, 210, 253, 397}},
                                                  {&imgFundo[0], {846 - 66, 0, 66, 26}},
                                                  {&imgFundo[1], {4, 607, 257, 22}},
                                                  {&imgFundo[2], {4, 532, 257, 97}},
                                                  {&picBuscasAnteriores, {25, 558, 213, 63}},
                                                  {&txtNota, {270, 540, 526, 71}},
                                                  {&txtAnotacoes, {275, 607, 74, 22}},
                                                  {&lblDonoNota, {355, 607, 436, 22}},
                                                  {&picNomeEmpresa, {700, 620, 132, 15}}};
    for (const auto& [controle, lugar] : lugares) controle->setGeometry(lugar);
    lblNomeEmpresa.setText(QStringLiteral("Corvanta Edições"));
    lblNomeEmpresa.adjustSize();
    QImage fundo(846, 638, QImage::Format_RGB32);
    fundo.fill(kFundo);
    layout.defineFundo(fundo);
  }

  // Lays the window out at `tamanho` and renders it.
  QImage dispoe(QSize tamanho, const LayoutJanela::Situacao& situacao) {
    janela.resize(tamanho);
    EXPECT_TRUE(layout.posiciona(situacao));
    return mostrado();
  }

  QImage mostrado() const {
    QImage imagem(janela.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter pintor(&imagem);
    layout.mostra(pintor);
    return imagem;
  }

  QWidget janela;
  QWidget btBuscar{&janela}, imgFechar{&janela}, imgLetras{&janela}, imgLetraBackBuffer{&janela};
  std::array<QWidget, 2> abas{{QWidget(&janela), QWidget(&janela)}};
  QWidget lblDescricaoPesquisa{&janela}, lblFiltros{&janela}, PicLista{&janela}, picLista2{&janela};
  std::array<QWidget, 3> imgFundo{{QWidget(&janela), QWidget(&janela), QWidget(&janela)}};
  QWidget picBuscasAnteriores{&janela}, txtNota{&janela}, txtAnotacoes{&janela}, lblDonoNota{&janela};
  QWidget picNomeEmpresa{&janela};
  QLabel lblNomeEmpresa{&picNomeEmpresa};
  ChromeJanela chrome{{janela, std::make_shared<ArrastoGravado>(), std::make_shared<MenuGravado>(),
                       [] { return false; }, [](std::int16_t n) { return QStringLiteral("BTNVISUAL%1").arg(n); },
                       [](std::int16_t) {}}};
  bool notaVisivel = false;
  QSize browser;  // the last size the browser area was given
  LayoutJanela layout{{janela,
                       QSize(640, 490),
                       {btBuscar,
                        imgFechar,
                        {&abas[0], &abas[1]},
                        imgLetras,
                        imgLetraBackBuffer,
                        lblDescricaoPesquisa,
                        lblFiltros,
                        PicLista,
                        picLista2,
                        {&imgFundo[0], &imgFundo[1], &imgFundo[2]},
                        picBuscasAnteriores,
                        txtNota,
                        txtAnotacoes,
                        lblDonoNota,
                        picNomeEmpresa,
                        lblNomeEmpresa},
                       chrome,
                       [this](std::int16_t X, std::int16_t Y) { browser = QSize(X, Y); },
                       [this] { return notaVisivel; }}};
};

TEST_F(LayoutJanelaTest, BelowTheMinimumTheWindowIsRaisedToIt) {
  janela.resize(500, 400);
  EXPECT_FALSE(layout.posiciona({99, true, false}));  // the resize lays it out again
  EXPECT_EQ(janela.size(), QSize(640, 490));
  EXPECT_EQ(chrome.imgClose.x(), 846 - 22);  // not laid out yet

  janela.resize(500, 700);
  EXPECT_TRUE(layout.posiciona({99, true, false}));
  EXPECT_EQ(janela.size(), QSize(640, 700));
  EXPECT_EQ(chrome.imgClose.x(), 640 - 22);
  EXPECT_EQ(browser, QSize(640, 700));
}

// Until the first activation the browser area takes the whole window even
// with the note box shown.
TEST_F(LayoutJanelaTest, TheNoteBoxTakesTheBottomEdgeOnlyWhileShownAndAllowed) {
  const struct {
    bool visivel, comNota, embaixo;
  } casos[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : casos) {
    notaVisivel = c.visivel;
    txtNota.setGeometry(270, 540, 526, 71);
    dispoe(QSize(1000, 800), {99, c.comNota, false});
    EXPECT_EQ(browser, c.embaixo ? QSize(1000, 800 - 71 - 33) : QSize(1000, 800)) << c.visivel << c.comNota;
    EXPECT_EQ(txtNota.geometry(), c.embaixo ? QRect(270, 800 - 71 - 25, 1000 - 270 - 10, 71) : QRect(270, 540, 526, 71))
        << c.visivel << c.comNota;
    if (c.embaixo) {
      EXPECT_LT(txtAnotacoes.geometry().bottom(), txtNota.y() - 2);
    }
  }
}

// The frame round a shown note box follows the box, and goes with it.
TEST_F(LayoutJanelaTest, TheNoteBoxFramesComeAndGoWithTheBox) {
  notaVisivel = true;
  dispoe(QSize(900, 700), {99, true, false});
  const QRect nota = txtNota.geometry();
  QImage imagem = mostrado();
  EXPECT_EQ(imagem.pixelColor(nota.left() - 2, nota.top() + 10), QColor(180, 180, 180));
  EXPECT_EQ(imagem.pixelColor(nota.left() - 1, nota.top() + 10), QColor(220, 220, 220));
  EXPECT_EQ(imagem.pixelColor(nota.right() + 1, nota.bottom() + 1), QColor(220, 220, 220));

  notaVisivel = false;
  layout.posicionaBrowser(900, 700, true);
  imagem = mostrado();
  EXPECT_EQ(imagem.pixelColor(nota.left() - 2, nota.top() + 10), kFundo);
  EXPECT_EQ(imagem.pixelColor(nota.left() - 1, nota.top() + 10), kFundo);
}

// A table of what is painted over the background, at points of the design:
// the frame, the band over a hidden entry toolbar, the separators of the
// left panel and the white ground of the letter picker, which moves with
// the panel's lower block.
TEST_F(LayoutJanelaTest, TheFrameBandSeparatorsAndLetterGroundArePaintedOverTheBackground) {
  const struct {
    int topo;
    bool semVerbete;
  } casos[] = {{99, true}, {285, false}};
  for (const auto& c : casos) {
    const QImage imagem = dispoe(QSize(846, 638), {c.topo, true, c.semVerbete});
    EXPECT_EQ(imagem.pixelColor(0, 300), kMoldura);
    EXPECT_EQ(imagem.pixelColor(845, 300), kMoldura);
    EXPECT_EQ(imagem.pixelColor(600, 2), kMoldura);
    EXPECT_EQ(imagem.pixelColor(600, 20), c.semVerbete ? kMoldura : kFundo);
    EXPECT_EQ(imagem.pixelColor(380, 20), kFundo);  // the title area is never covered
    EXPECT_EQ(imagem.pixelColor(5, 201), kSeparador);
    EXPECT_EQ(imagem.pixelColor(259, imgFundo[1].y() - 1), kSeparador);
    EXPECT_EQ(imagem.pixelColor(100, c.topo + 50), QColor(Qt::white));
    EXPECT_EQ(btBuscar.y(), c.topo);
    EXPECT_EQ(PicLista.y(), c.topo + 111);
  }
}

TEST_F(LayoutJanelaTest, TheGripIsPaintedOnlyWhileShown) {
  const QImage grip = res::LoadResPicture(QStringLiteral("RESIZE"));
  ASSERT_FALSE(grip.isNull());
  const QRect lugar(846 - 24, 638 - 23, 22, 21);  // clear of the frame
  const auto pintado = [&](const QImage& imagem) {
    for (int y = 0; y < lugar.height(); ++y)
      for (int x = 0; x < lugar.width(); ++x)
        if (imagem.pixelColor(lugar.x() + x, lugar.y() + y) != kFundo) return true;
    return false;
  };
  EXPECT_TRUE(pintado(dispoe(QSize(846, 638), {99, true, false})));
  chrome.mostraGrip(false);
  EXPECT_FALSE(pintado(dispoe(QSize(846, 638), {99, true, false})));
}

class LayoutJanelaNoTamanho : public LayoutJanelaTest, public ::testing::WithParamInterface<QSize> {};

INSTANTIATE_TEST_SUITE_P(MenorEGrande, LayoutJanelaNoTamanho, tamanhosMenorEGrande(), nomeTamanho);

// With the previous searches shown the lists end 26 pixels above them;
// with them hidden (the filter list in their place), at the short strip.
TEST_P(LayoutJanelaNoTamanho, TheListsEndAboveWhatLiesBelowThem) {
  janela.show();
  for (const bool buscas : {true, false}) {
    picBuscasAnteriores.setVisible(buscas);
    dispoe(GetParam(), {buscas ? 99 : 285, true, false});
    const int fim = buscas ? picBuscasAnteriores.y() - 26 : imgFundo[1].y();
    EXPECT_EQ(PicLista.geometry().bottom() + 1, fim) << buscas;
    EXPECT_EQ(picLista2.geometry().bottom() + 1, fim) << buscas;
    EXPECT_TRUE(janela.rect().contains(imgFundo[1].geometry()));
    EXPECT_TRUE(janela.rect().contains(picBuscasAnteriores.geometry()));
  }
}

// The name ends before the grip's corner and shows whole; the grip's corner
// holds no ink of it.
TEST_P(LayoutJanelaNoTamanho, TheMakersNameStaysClearOfTheGrip) {
  notaVisivel = true;
  janela.show();
  dispoe(GetParam(), {99, true, false});
  const QRect nome = picNomeEmpresa.geometry();
  const QRect grip = chrome.ImgResize.geometry();
  ASSERT_TRUE(chrome.ImgResize.isVisible());
  EXPECT_FALSE(nome.intersects(grip));
  EXPECT_TRUE(janela.rect().contains(nome));
  EXPECT_GE(lblNomeEmpresa.width(), lblNomeEmpresa.sizeHint().width());
  const QRect caixaNota = txtNota.geometry().adjusted(-2, -2, 0, 0);  // with its frames
  EXPECT_FALSE(nome.intersects(caixaNota));

  const QImage imagem = janela.grab().toImage();
  EXPECT_TRUE(temTinta(imagem, nome, tintaDeTexto));
  EXPECT_FALSE(temTinta(imagem, grip, tintaDeTexto));
}

}  // namespace
