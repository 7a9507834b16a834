#include "AbasLista.h"
#include "ClienteX.h"
#include "FakeMiniVocabraDB.h"
#include "JanelaTeste.h"
#include "Numbers.h"
#include "ResourceImages.h"
#include "Twips.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The words: 80 of "a" (ids 0-79), then "abelha" (80), "amigo" (81), "bola"
// (82) and "zebra" (83). The search "a*" finds the 82 words of "a".
std::unique_ptr<IMiniVocabraDB> Dicionario() {
  std::vector<QString> palavras = FakeMiniVocabraDB::Alfabeto({{'a', 80}});
  for (const char* p : {"abelha", "amigo", "bola", "zebra"}) palavras.push_back(QString::fromLatin1(p));
  auto db = std::make_unique<FakeMiniVocabraDB>(std::move(palavras));
  db->registraChamadas = false;
  for (std::int32_t id = 0; id <= 81; ++id) db->resultados[QStringLiteral("mascara:a*")].push_back(id);
  return db;
}
constexpr std::int32_t kAbelha = 80;
constexpr std::int32_t kZebra = 83;

// The thumb's bitmap as the list paints it, over its white.
QImage BarraPintada() {
  const QImage bitmap = res::LoadResPicture(101);
  QImage pintada(bitmap.size(), QImage::Format_RGB32);
  pintada.fill(Qt::white);
  QPainter(&pintada).drawImage(0, 0, bitmap);
  return pintada;
}

// The top of `lista`'s thumb in `imagem` of its surface: the row where the
// thumb bitmap's left part is drawn (the tip box covers the right part during
// a drag); -1 when it is nowhere.
int TopoDaBarra(const CList& lista, const QImage& imagem) {
  static const QImage barra = BarraPintada();
  constexpr int kColunas = 12;
  const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
  const int x0 = lista.imagemScroll(1)->x();
  for (int y = 0; y + barra.height() <= rgb.height(); ++y) {
    bool igual = true;
    for (int dy = 0; igual && dy < barra.height(); ++dy)
      for (int dx = 0; igual && dx < kColunas; ++dx) igual = rgb.pixel(x0 + dx, y + dy) == barra.pixel(dx, dy);
    if (igual) return y;
  }
  return -1;
}

// Where the thumb is drawn: the same on the screen and in the surface's own
// image (the screen may still show the frame before); -1 when they differ.
int BarraNaTela(const CList& lista, const PictureBox& fundo) {
  const int naTela = TopoDaBarra(lista, ClienteX::naTela(&fundo));
  return naTela == TopoDaBarra(lista, fundo.surface().image()) ? naTela : -1;
}

// Where the scroll bar's value puts the thumb's top.
int BarraNoValor(const CList& lista) {
  const ImageControl& cima = *lista.imagemScroll(2);
  const CScroll& scroll = lista.scroll();
  return num::roundEven(cima.y() + cima.height() + scroll.Curso() * scroll.Valor() / scroll.ValorMax());
}

// The real main window on the test's own desktop, shown in the normal state
// and active, with the letter "a" listed.
class ListasNoDesktop : public JanelaTeste {
 protected:
  void SetUp() override {
    janela = criaJanela(Dicionario);
    t.emplace(*janela);
    ASSERT_TRUE(mostraNormal(*janela));
  }

  // Waits until the word list holds the letter of `id` with `id` selected.
  ::testing::AssertionResult listaEm(const QString& letra, std::int32_t id) {
    if (QTest::qWaitFor([&] {
          return t->lista.ObtemLetraAtual().toLower() == letra && t->lista.ObtemPoslista() == id &&
                 !t->tmrListaCarga->Enabled() && !t->tmrBusca->Enabled();
        }, 5000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the list shows \"" << t->lista.ObtemLetraAtual().toStdString()
                                         << "\" at " << t->lista.ObtemPoslista() << ", the field holds \""
                                         << t->painelBusca.txtEntrada.text().toStdString() << "\"";
  }

  // Waits until the scroll bar's value is `valor` and the screen shows the
  // thumb where that value puts it.
  static ::testing::AssertionResult barraEm(const CList& lista, const PictureBox& fundo, std::int32_t valor) {
    int naTela = -1;
    if (QTest::qWaitFor([&] {
          naTela = BarraNaTela(lista, fundo);
          return lista.scroll().Valor() == valor && naTela == BarraNoValor(lista);
        }, 3000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the value is " << lista.scroll().Valor() << ", wanted " << valor
                                         << "; the thumb is drawn at " << naTela << ", the value puts it at "
                                         << BarraNoValor(lista);
  }

  // The word list at its first row, with the thumb drawn there.
  ::testing::AssertionResult listaNoTopo() {
    t->lista.scroll().setValor(0);
    t->lista.Repaint();
    return barraEm(t->lista, *t->PicLista, 0);
  }

  // Scrolls `alvo` (the list itself or its scroll bar) three notches down and
  // back up with the pointer over `ponto` of `alvo`.
  void rodaSobre(CList& lista, QWidget& alvo, QPoint ponto) {
    const std::int32_t linhas = 3 * QApplication::wheelScrollLines();
    ASSERT_GT(lista.scroll().ValorMax(), linhas);
    lista.scroll().setValor(0);
    lista.Repaint();
    const int barra = lista.imagemScroll(1)->y();
    x.movePonteiro(alvo.mapToGlobal(ponto));
    x.roda(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista.scroll().Valor() == linhas; }, 3000)) << lista.scroll().Valor();
    EXPECT_GT(lista.imagemScroll(1)->y(), barra);  // the thumb follows
    x.roda(-3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista.scroll().Valor() == 0; }, 3000)) << lista.scroll().Valor();
    EXPECT_EQ(lista.imagemScroll(1)->y(), barra);
  }

  // The same over the rows, the thumb and the track of `lista`.
  void rodaSobreListaEBarra(CList& lista, PictureBox& fundo) {
    rodaSobre(lista, fundo, QPoint(60, fundo.height() / 2));
    ImageControl& barra = *lista.imagemScroll(1);
    rodaSobre(lista, barra, QPoint(barra.width() / 2, barra.height() / 2));
    ImageControl& trilho = *lista.imagemScroll(4);
    rodaSobre(lista, trilho, QPoint(trilho.width() / 2, trilho.height() * 3 / 4));
  }

  ClienteX x;
  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
};

// Where a click lands: on a row, on the scroll bar's track, on the letter
// "A" of the picker; the point is in the control's pixels.
struct Clique {
  const char* nome;
  std::function<VbControl*(frmMain&)> controle;
  std::function<QPoint(frmMain&, const VbControl&)> ponto;
};

void PrintTo(const Clique& c, std::ostream* os) { *os << c.nome; }

class CliqueNaLista : public ListasNoDesktop, public ::testing::WithParamInterface<Clique> {};

// The word typed after a click on a list is a new search, not the end of
// the word typed before.
TEST_P(CliqueNaLista, TypingAWordAfterAClickStartsANewSearch) {
  t->painelBusca.txtEntrada.setFocus();
  x.digita("abelha");
  ASSERT_TRUE(listaEm(QStringLiteral("a"), kAbelha));
  VbControl& controle = *GetParam().controle(*janela);
  QSignalSpy solturas(&controle, &VbControl::MouseUp);
  x.clica(controle.mapToGlobal(GetParam().ponto(*janela, controle)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return solturas.count() == 1 && !t->tmrLista->Enabled(); }, 3000));
  EXPECT_EQ(QApplication::focusWidget(), t->PicLista);
  x.digita("zebra");
  EXPECT_TRUE(listaEm(QStringLiteral("z"), kZebra));
  EXPECT_EQ(t->painelBusca.txtEntrada.text(), QStringLiteral("zebra"));
  EXPECT_EQ(QApplication::focusWidget(), &t->painelBusca.txtEntrada);
}

INSTANTIATE_TEST_SUITE_P(
    Alvos, CliqueNaLista,
    ::testing::Values(
        Clique{"a row", [](frmMain& j) { return frmMainTeste(j).PicLista; },
               [](frmMain& j, const VbControl&) {
                 return QPoint(60, static_cast<int>(10 + 2.5 * frmMainTeste(j).lista.AlturaLinha()));
               }},
        Clique{"the scroll bar", [](frmMain& j) { return frmMainTeste(j).lista.imagemScroll(4); },
               [](frmMain&, const VbControl& c) { return QPoint(c.width() / 2, c.height() * 3 / 4); }},
        Clique{"the letter picker", [](frmMain& j) { return frmMainTeste(j).imgLetras; },
               [](frmMain&, const VbControl&) { return QPoint(9, 9); }}));

// The list tabs switch the list that holds the focus.
TEST_F(ListasNoDesktop, TypingAWordAfterSwitchingListsStartsANewSearch) {
  t->painelBusca.txtEntrada.setFocus();
  x.digita("abelha");
  ASSERT_TRUE(listaEm(QStringLiteral("a"), kAbelha));
  QSignalSpy itens(&t->lista, qOverload<const QString&, std::int32_t>(&CList::SelecionaItem));
  x.clica(t->PicLista->mapToGlobal(QPoint(60, static_cast<int>(10 + 2.5 * t->lista.AlturaLinha()))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return itens.count() == 1 && !t->tmrLista->Enabled(); }, 3000));
  EXPECT_EQ(QApplication::focusWidget(), t->PicLista);
  const int divisa = static_cast<int>(AbasLista::DivisaAbasTwips / twips::perPixelX());
  x.clica(t->abasLista.imgBtSelLista[0].mapToGlobal(QPoint(divisa + 2, 15)));
  ASSERT_TRUE(QTest::qWaitFor([this] { return t->picLista2->isVisible(); }, 3000));
  EXPECT_EQ(QApplication::focusWidget(), t->picLista2);
  x.clica(t->abasLista.imgBtSelLista[1].mapToGlobal(QPoint(divisa - 2, 15)));
  ASSERT_TRUE(QTest::qWaitFor([this] { return t->PicLista->isVisible(); }, 3000));
  EXPECT_EQ(QApplication::focusWidget(), t->PicLista);
  x.digita("zebra");
  EXPECT_TRUE(listaEm(QStringLiteral("z"), kZebra));
  EXPECT_EQ(t->painelBusca.txtEntrada.text(), QStringLiteral("zebra"));
}

TEST_F(ListasNoDesktop, TheWheelScrollsTheWordListOverItsRowsAndItsScrollBar) {
  rodaSobreListaEBarra(t->lista, *t->PicLista);
}

struct Passo {
  const char* nome;
  std::function<void()> faz;
  std::int32_t valor;
};

// Each step is drawn before the next is taken: the thumb is never left where
// the value was.
TEST_F(ListasNoDesktop, AfterTheWheelTheArrowsAndTheTrackTheThumbIsDrawnWhereTheValueIs) {
  CList& lista = t->lista;
  PictureBox& fundo = *t->PicLista;
  const std::int32_t entalhe = QApplication::wheelScrollLines();
  const std::int32_t pagina = lista.scroll().TamPagina();
  ASSERT_GT(lista.scroll().ValorMax(), entalhe + pagina);
  ASSERT_TRUE(listaNoTopo());
  const auto clicaEm = [&](int imagem, int y) {
    const ImageControl& img = *lista.imagemScroll(imagem);
    x.clica(img.mapToGlobal(QPoint(img.width() / 2, y)));
  };
  const ImageControl& cima = *lista.imagemScroll(2);
  const ImageControl& barra = *lista.imagemScroll(1);
  const ImageControl& baixo = *lista.imagemScroll(3);
  const Passo passos[] = {
      {"the wheel down", [&] { x.roda(1); }, entalhe},
      {"the wheel down again", [&] { x.roda(1); }, 2 * entalhe},
      {"the wheel up", [&] { x.roda(-1); }, entalhe},
      {"the down arrow", [&] { clicaEm(3, 8); }, entalhe + 1},
      {"the up arrow", [&] { clicaEm(2, 8); }, entalhe},
      {"the track below the thumb", [&] { clicaEm(4, (barra.geometry().bottom() + baixo.y()) / 2); },
       entalhe + pagina},
      {"the track above the thumb", [&] { clicaEm(4, (cima.height() + barra.y()) / 2); }, entalhe},
  };
  x.movePonteiro(fundo.mapToGlobal(QPoint(60, fundo.height() / 2)));
  for (const Passo& passo : passos) {
    passo.faz();
    EXPECT_TRUE(barraEm(lista, fundo, passo.valor)) << passo.nome;
  }
}

// The thumb pressed where the screen shows it is dragged with the pointer,
// and comes to rest where its value puts it.
TEST_F(ListasNoDesktop, TheThumbPressedWhereItIsDrawnFollowsThePointer) {
  CList& lista = t->lista;
  PictureBox& fundo = *t->PicLista;
  const CScroll& scroll = lista.scroll();
  ASSERT_TRUE(listaNoTopo());
  x.movePonteiro(fundo.mapToGlobal(QPoint(60, fundo.height() / 2)));
  x.roda(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return scroll.Valor() == QApplication::wheelScrollLines(); }, 3000));
  int topo = -1;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (topo = BarraNaTela(lista, fundo)) >= 0; }, 3000));
  const int borda = lista.imagemScroll(2)->height();
  const double linha = scroll.Curso() / scroll.ValorMax();  // the pixels of one row of travel
  ASSERT_LT(topo + 80, borda + scroll.Curso());
  const QPoint pega = fundo.mapToGlobal(QPoint(lista.imagemScroll(1)->x() + 6, topo + 12));
  x.movePonteiro(pega);
  x.botao(true);
  int naTela = -1;
  for (int desce : {5, 20, 45, 80}) {
    x.movePonteiro(pega + QPoint(0, desce));
    // The thumb stands where its value is, the nearest to the pointer.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      naTela = BarraNaTela(lista, fundo);
      return naTela == BarraNoValor(lista) && std::abs(naTela - (topo + desce)) <= linha / 2 + 1;
    }, 3000)) << desce << " pixels down, the thumb is drawn at " << naTela << " for " << topo + desce;
  }
  x.botao(false);
  EXPECT_NEAR(scroll.Valor(), (topo + 80 - borda) / linha, 1);
  EXPECT_TRUE(barraEm(lista, fundo, scroll.Valor()));
}

TEST_F(ListasNoDesktop, TheWheelScrollsTheResultsListOverItsRowsAndItsScrollBar) {
  t->painelBusca.txtEntrada.setFocus();
  t->painelBusca.txtEntrada.setText(QStringLiteral("a*"));
  x.teclas({XK_Return});
  ASSERT_TRUE(QTest::qWaitFor(
      [this] {
        return t->picLista2->isVisible() && t->lista2.UltimoIndice() == 81 && !t->lista2.Carregando();
      },
      5000));
  rodaSobreListaEBarra(t->lista2, *t->picLista2);
}

}  // namespace
