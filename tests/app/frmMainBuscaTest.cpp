/*
 * Tests the main window's search panel, layout, link handling and clicked-word handling over a
 * small scripted dictionary. The fixture builds the window through criaJanela with a
 * FakeMiniVocabraDB, keeps a raw pointer to that fake, wraps the window in frmMainTeste for access
 * to its parts, activates it, and then empties the fake's call log. It also spies on
 * CBrowser::Historico so each page sent to the history can be read back. Tests drive the panel
 * through busca or the manejaPainel helpers, then check the fake's calls, widget visibility and
 * positions, and the captured pages. Derived fixtures write settings before calling the base
 * SetUp.
 */
#include "FakeMiniVocabraDB.h"
#include "JanelaTeste.h"
#include "ManejaPainel.h"
#include "ResourceImages.h"
#include "ResourceStrings.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The six words the fake dictionary holds, in alphabetical order; "casa" and "casaco" share a
// prefix.
const std::vector<QString> kPalavras = {QStringLiteral("abelha"), QStringLiteral("amigo"), QStringLiteral("bola"),
                                        QStringLiteral("casa"),   QStringLiteral("casaco"), QStringLiteral("dado")};

// The main window over a small scripted dictionary, started and shown; the
// pages it builds are caught as they go to the history.
class frmMainBusca : public JanelaTeste {
 protected:
  void SetUp() override {
    // The raw pointer is taken before the unique_ptr is returned, because once ownership moves out
    // the fixture can no longer reach the fake through it.
    janela = criaJanela([this] {
      auto db = std::make_unique<FakeMiniVocabraDB>(kPalavras);
      componente = db.get();
      return db;
    });
    // frmMainTeste needs a reference to a window that already exists, so it sits in an optional
    // and is built only after criaJanela returns.
    t.emplace(*janela);
    ASSERT_TRUE(iniciaAtiva(*janela));
    // Start-up calls are dropped here, so chamadas sees only what the test itself causes.
    componente->chamadas.clear();
    // The spy is made after activation, so pages built during start-up are not among those
    // captured.
    paginas = std::make_unique<QSignalSpy>(&t->m_browser, &CBrowser::Historico);
  }

  // Each captured emission holds the page as its argument 0; with nothing captured this returns an
  // empty QString.
  QString ultimaPagina() const { return paginas->isEmpty() ? QString() : paginas->last()[0].toString(); }
  // QStringList::filter keeps every call whose text contains the prefix, case-sensitively, so
  // "Pesquisa" also matches "PesquisaMascara(...)" and "PesquisaFlexivel(...)".
  QStringList chamadas(const char* prefixo) const { return componente->chamadas.filter(QString::fromUtf8(prefixo)); }
  void busca(const QString& texto) {
    t->painelBusca.txtEntrada.setText(texto);
    t->painelBusca.btBuscar.click();
  }
  void abreAvancada(bool filtroLigado) { manejaPainel::abreAvancada(t->painelBusca, filtroLigado); }
  void marcaFiltros(std::initializer_list<int> itens) { manejaPainel::marcaFiltros(t->painelBusca, itens); }
  void marcaOpcoes(std::initializer_list<int> caixas) { manejaPainel::marcaOpcoes(t->painelBusca, caixas); }

  FakeMiniVocabraDB* componente = nullptr;
  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
  std::unique_ptr<QSignalSpy> paginas;
};

TEST_F(frmMainBusca, AMaskInTheSimplePanelListsItsResultsWithPageAndCaption) {
  componente->resultados[QStringLiteral("mascara:ca*o")] = {4};
  busca(QStringLiteral("ca*o"));
  EXPECT_EQ(chamadas("PesquisaMascara(ca*o,0)").size(), 1);
  EXPECT_TRUE(chamadas("DefineFiltro").isEmpty());
  EXPECT_TRUE(t->picLista2->isVisible());
  EXPECT_TRUE(t->abasLista.imgBtSelLista[1].isVisible());
  EXPECT_FALSE(t->PicLista->isVisible());
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("goID://4")));
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("1 verbete")));
  EXPECT_EQ(t->painelBusca.lblDescricaoPesquisa.text(),
            QStringLiteral("Resultado da busca de palavras iniciadas por “ca” e  terminadas em “o”  (1 verbete)."));
  EXPECT_TRUE(t->painelBusca.lblFiltros.text().isEmpty());
}

// The stop-word pages leave no entry on screen: the note being edited is
// saved and its box closed, as for every other page.
TEST_F(frmMainBusca, TheStopWordPagesSaveTheOpenNoteAndCloseItsBox) {
  // Advanced panel with the filter off and option box 2 ticked; both queries below run under these
  // settings.
  abreAvancada(false);
  marcaOpcoes({2});
  // The notes folder comes from the settings, so the test can find the file the window saves.
  const QString pasta = t->config.LeReg(QStringLiteral("DirNotas"), QString());
  // Each query is paired with a text its page must contain.
  const std::pair<const char*, const char*> casos[] = {{"de", "\"de\""}, {"a b", "apenas uma letra"}};
  std::int32_t id = 2;
  for (const auto& [consulta, pagina] : casos) {
    // A different entry id on each pass (2, then 3) gives each saved note its own file.
    t->m_Notas.VerificaVerbete(id);
    t->m_Notas.setVisible(true);
    t->txtNota->setPlainText(QStringLiteral("nota de %1").arg(id));
    busca(QString::fromUtf8(consulta));
    EXPECT_TRUE(ultimaPagina().contains(QString::fromUtf8(pagina))) << consulta;
    EXPECT_FALSE(t->m_Notas.EhVisivel()) << consulta;
    // Ids are padded to six digits: id 2 gives "id000002.txt".
    QFile nota(pasta + QStringLiteral("/id%1.txt").arg(id, 6, 10, QLatin1Char('0')));
    ASSERT_TRUE(nota.open(QIODevice::ReadOnly)) << consulta;
    // The note is saved with a CRLF line end and compared as Latin-1 bytes.
    EXPECT_EQ(nota.readAll(), QStringLiteral("nota de %1\r\n").arg(id).toLatin1());
    ++id;
  }
  // Neither query reaches the dictionary, because any search call would contain "Pesquisa".
  EXPECT_TRUE(chamadas("Pesquisa").isEmpty());
}

}  // namespace

namespace {

using frmMainLayout = frmMainBusca;

// Each dimension is clamped on its own: 500x400 becomes 640x490, while 500x700 keeps its height of
// 700 and only the width rises to 640.
TEST_F(frmMainLayout, TheWindowKeepsItsMinimumSize) {
  janela->resize(500, 400);
  EXPECT_EQ(janela->size(), QSize(640, 490));
  janela->resize(500, 700);
  EXPECT_EQ(janela->size(), QSize(640, 700));
}

// At 640 wide the five buttons sit 29 pixels apart from x 420; at 701 and 1000 the note, printer
// and close buttons keep fixed distances from the right edge, and the third model button stays at
// x 505.
TEST_F(frmMainLayout, TheToolbarSharesANarrowWidthAndKeepsItsSpacingOnAWideOne) {
  janela->resize(640, 600);
  const std::array<QWidget*, 5> botoes = {&t->chrome.btVisual[0], &t->chrome.btVisual[1], &t->chrome.btVisual[2],
                                          &t->chrome.imgPrinter, &t->chrome.imgNota};
  const std::array<int, 5> estreita = {420, 449, 478, 507, 536};
  for (std::size_t i = 0; i < botoes.size(); ++i) EXPECT_EQ(botoes[i]->x(), estreita[i]) << i;
  for (int largura : {701, 1000}) {
    janela->resize(largura, 600);
    EXPECT_EQ(t->chrome.imgNota.x(), largura - 123);
    EXPECT_EQ(t->chrome.imgPrinter.x(), largura - 163);
    EXPECT_EQ(t->chrome.btVisual[2].x(), 505);
    EXPECT_EQ(t->chrome.imgClose.x(), largura - 22);
  }
}

// With the filter on, the advanced panel puts the search button at y 285 and the list 111 pixels
// lower.
TEST_F(frmMainLayout, ThePanelShapesMoveTheLowerBlockAndShareTheSpaceBelow) {
  abreAvancada(true);
  EXPECT_EQ(t->painelBusca.btBuscar.y(), 285);
  EXPECT_EQ(t->PicLista->y(), 285 + 111);
  EXPECT_TRUE(t->painelBusca.lstFiltros.isVisible());
  EXPECT_FALSE(t->picBuscasAnteriores->isVisible());
  // The list's foot meets the top of the lower background.
  EXPECT_EQ(t->PicLista->y() + t->PicLista->height(), t->imgFundo[1]->y());
  t->painelBusca.cmbFiltro.setCurrentIndex(0);
  // setCurrentIndex does not emit activated, so the signal is sent by hand to make the window
  // react to the choice.
  emit t->painelBusca.cmbFiltro.activated(t->painelBusca.cmbFiltro.currentIndex());
  EXPECT_EQ(t->painelBusca.btBuscar.y(), 180);
  EXPECT_TRUE(t->picBuscasAnteriores->isVisible());
  // With the previous searches shown, the list ends 26 pixels above them.
  EXPECT_EQ(t->PicLista->y() + t->PicLista->height(), t->picBuscasAnteriores->y() - 26);
  emit t->painelBusca.imgFechar.Click();
  // Closing the advanced panel returns the button to the simple panel's y of 100.
  EXPECT_EQ(t->painelBusca.btBuscar.y(), 100);
  EXPECT_TRUE(t->painelBusca.imgAvancada.isVisible());
  EXPECT_FALSE(t->painelBusca.cmbFiltro.isVisible());
}

TEST_F(frmMainLayout, ABandCoversTheToolbarWhileNoEntryIsShown) {
  janela->resize(846, 638);
  const QImage tela = janela->grab().toImage();
  // At 846x638 the toolbar point (600, 20) takes the band's colour.
  EXPECT_EQ(tela.pixelColor(600, 20), QColor(140, 162, 199));
  EXPECT_NE(tela.pixelColor(380, 20), QColor(140, 162, 199));  // the title area stays
}

// A maximised window is larger than the design: the title band, the frame
// under it and the left panel go on to its edges.
TEST_F(frmMainLayout, TheBackgroundGoesOnBeyondTheDesignSize) {
  // 1200x900 is larger than the background picture, so points past it are compared with the
  // picture's last column (845) and with a row inside it (600).
  janela->resize(1200, 900);
  const QImage tela = janela->grab().toImage();
  const QImage fundo = res::LoadResPicture(QStringLiteral("FUNDO_MINI"));
  EXPECT_EQ(tela.pixelColor(1100, 46), fundo.pixelColor(845, 46));  // the frame band under the title
  EXPECT_EQ(tela.pixelColor(1100, 42), fundo.pixelColor(845, 42));   // the title band's foot
  EXPECT_EQ(tela.pixelColor(3, 800), fundo.pixelColor(3, 600));       // the left panel
  EXPECT_EQ(tela.pixelColor(700, 700), QColor(Qt::white));            // the page area
}

// Every results caption, with a short query and a four-digit count, keeps
// its last line inside the caption's box.
TEST_F(frmMainLayout, EveryResultsCaptionFitsItsBox) {
  // The caption is measured with the label's own font and current size, with its box placed at the
  // origin.
  const QFontMetrics medida(t->painelBusca.lblDescricaoPesquisa.font());
  const QRect caixa(QPoint(0, 0), t->painelBusca.lblDescricaoPesquisa.size());
  // The resource ids of the results captions; each one's placeholders are filled with a short word
  // pair and a four-digit count.
  for (int id : {301, 302, 303, 304, 305, 306, 307, 308, 310, 351, 352, 353, 354, 355, 356, 357, 358}) {
    const QString legenda = LoadResString(id)
                                .replace(QStringLiteral("%numVerbetes"), QStringLiteral("1234 verbetes"))
                                .replace(QStringLiteral("%1"), QStringLiteral("casa"))
                                .replace(QStringLiteral("%2"), QStringLiteral("mento"));
    // With word wrap, the height of the text's bounding box must not exceed the label's height.
    EXPECT_LE(medida.boundingRect(caixa, Qt::TextWordWrap, legenda).height(), caixa.height()) << id;
  }
}

using frmMainLink = frmMainBusca;

// A link to an id that names no entry changes nothing on screen, records
// nothing, and takes the wait picture away.
TEST_F(frmMainLink, AnIdWithNoEntryShowsNothingAndClearsTheWaitPicture) {
  // Counts taken before the link, so the test can show that none of them change.
  const std::size_t mensagens = dialogs.calls().size();
  const int passos = t->m_Historico.Quantidade();
  const std::int32_t selecionado = t->lista.ObtemPoslista();
  // The spy waits on the command timer, for up to 20 seconds at the wait below.
  QSignalSpy comando(t->tmrComandoBrowser, &VbTimer::Timer);  // heard after the window has run the command
  // This id has more digits than a std::int32_t can hold and matches no entry in the fake.
  t->m_browser.navegador().FollowLink(QStringLiteral("goID://99999999999"));
  ASSERT_TRUE(comando.wait(20000));
  EXPECT_FALSE(t->picAguarde->isVisible());
  EXPECT_FALSE(t->chrome.imgPrinter.isVisible());  // no entry toolbar
  EXPECT_EQ(t->m_Historico.Quantidade(), passos);
  EXPECT_EQ(dialogs.calls().size(), mensagens);
  EXPECT_EQ(t->lista.ObtemLetraAtual(), QStringLiteral("a"));
  EXPECT_EQ(t->lista.ObtemPoslista(), selecionado);
}

using frmMainPalavraClicada = frmMainBusca;

// The tip beside the pointer, where the window is on the screen; no search.
TEST_F(frmMainPalavraClicada, AnAbbreviationShowsItsMeaningsBelowThePointer) {
  // The meanings are separated by '|' and end with '#'; the tip shows them one to a line.
  componente->abreviaturas[QStringLiteral("s.f.")] = QStringLiteral("substantivo|feminino#");
  // The pointer is placed 400 by 300 pixels into the window, in screen coordinates.
  const QPoint origem = janela->mapToGlobal(QPoint(0, 0));
  tela.cursor = origem + QPoint(400, 300);
  QString palavra = QStringLiteral("s.f.");
  t->TrataPalavraClicada(palavra);
  TipAbreviatura& tip = t->tipAbreviatura;
  ASSERT_TRUE(tip.picTipAbrev.isVisible());
  EXPECT_EQ(tip.txtTipAbrev.text(), QStringLiteral("substantivo\nfeminino"));
  // The tip sits at the pointer's position relative to the window frame's top-left corner, 7
  // pixels lower.
  EXPECT_EQ(tip.picTipAbrev.pos(), tela.cursor - janela->frameGeometry().topLeft() + QPoint(0, 7));
  EXPECT_TRUE(chamadas("PesquisaFlexivel").isEmpty());
}

// "TempoTip" is read strictly: a text that is no number keeps the default.
class frmMainTempoTip : public frmMainPalavraClicada {
 protected:
  void SetUp() override {
    // The value is written before the base SetUp, so the window reads it as it starts.
    setHive(reg::HKEY_CURRENT_USER, "TempoTip", "abc");
    frmMainPalavraClicada::SetUp();
  }
};

// Six ticks leave the tip open, and the seventh closes it.
TEST_F(frmMainTempoTip, ATipTimeThatIsNoNumberKeepsTheDefaultSixTicks) {
  componente->abreviaturas[QStringLiteral("s.f.")] = QStringLiteral("substantivo feminino#");
  QString palavra = QStringLiteral("s.f.");
  t->TrataPalavraClicada(palavra);
  TipAbreviatura& tip = t->tipAbreviatura;
  for (int tique = 0; tique < 6; ++tique) emit tip.tmrTip.Timer();
  EXPECT_TRUE(tip.picTipAbrev.isVisible());
  emit tip.tmrTip.Timer();
  EXPECT_FALSE(tip.picTipAbrev.isVisible());
}

TEST_F(frmMainPalavraClicada, OtherWordsAreCleanedAndSearchedWithoutFilters) {
  const struct {
    const char* clicada;
    const char* buscada;
  } casos[] = {{"casa,", "casa"}, {"casa,%20de", "casa,"}, {"bola.", "bola"}, {"dado", "dado"}};
  for (const auto& caso : casos) {
    // The log is cleared for each case, so exactly one flexible search is expected each time.
    componente->chamadas.clear();
    QString palavra = QString::fromUtf8(caso.clicada);
    t->TrataPalavraClicada(palavra);
    EXPECT_EQ(chamadas("PesquisaFlexivel"), QStringList{QStringLiteral("PesquisaFlexivel(%1)").arg(caso.buscada)})
        << caso.clicada;
  }
}

TEST_F(frmMainPalavraClicada, AFoundWordFillsTheResultsListWithNoFilterText) {
  // The filter is on with item 0 marked, yet the clicked word is searched with no DefineFiltro
  // call and its page carries no "Filtro:" text.
  abreAvancada(true);
  marcaFiltros({0});
  componente->resultados[QStringLiteral("flexivel:casa")] = {3};
  QString palavra = QStringLiteral("casa");
  t->TrataPalavraClicada(palavra);
  EXPECT_TRUE(chamadas("DefineFiltro").isEmpty());
  EXPECT_TRUE(t->picLista2->isVisible());
  EXPECT_FALSE(ultimaPagina().contains(QStringLiteral("Filtro:")));
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("goID://3")));
  EXPECT_TRUE(t->painelBusca.lblFiltros.text().isEmpty());
}

TEST_F(frmMainPalavraClicada, AWordNotFoundLeavesTheScreenAsItWas) {
  // An unfound word adds no page, and the first list stays on screen.
  const qsizetype antes = paginas->size();
  QString palavra = QStringLiteral("xyz");
  t->TrataPalavraClicada(palavra);
  EXPECT_EQ(paginas->size(), antes);
  EXPECT_TRUE(t->PicLista->isVisible());
}

}  // namespace

namespace {

TEST_F(frmMainLayout, ALetterTypedElsewhereGoesToTheFirstFieldOfThePair) {
  abreAvancada(false);
  // Options 0 and 1 give the panel its pair of fields; a letter typed on the search button goes to
  // the first field, and the focus moves there.
  marcaOpcoes({0, 1});
  t->painelBusca.btBuscar.setFocus();
  QTest::keyClick(&t->painelBusca.btBuscar, Qt::Key_M);
  EXPECT_EQ(t->painelBusca.txtEntrada1.text(), QStringLiteral("m"));
  EXPECT_EQ(QApplication::focusWidget(), &t->painelBusca.txtEntrada1);
}

}  // namespace

namespace {

// A window whose last run closed with the advanced panel open.
class frmMainModoAvancado : public frmMainBusca {
 protected:
  void SetUp() override {
    // A saved "ModoBusca" of "1" makes the first activation open the advanced panel, with the
    // button at the same y of 180 as in the advanced layout with the filter off.
    setHive(reg::HKEY_CURRENT_USER, "ModoBusca", "1");
    frmMainBusca::SetUp();
  }
};

TEST_F(frmMainModoAvancado, TheAdvancedPanelReopensAtTheFirstActivation) {
  EXPECT_TRUE(t->painelBusca.cmbFiltro.isVisible());
  EXPECT_FALSE(t->painelBusca.imgAvancada.isVisible());
  EXPECT_EQ(t->painelBusca.btBuscar.y(), 180);
}

}  // namespace
