/*
 * Tests the search executor that sits between the search panel, the two word lists, the browser
 * and the note box. Each test sets the panel, the scripted dictionary's results or its failure,
 * then runs a search. It checks the dictionary calls the fake recorded, the last page sent to the
 * history, the caption and filter labels, and the list numbers and toolbar states the executor
 * reported back. The fixture wires lista2's RetornoBusca and NaoEncontrado signals into the
 * executor, so results come back to the executor the same way they do in the program.
 */
#include "ExecutorBusca.h"

#include "BrowserFixture.h"
#include "CList.h"
#include "CNotas.h"
#include "FakeMiniVocabraDB.h"
#include "ManejaPainel.h"
#include "PainelBusca.h"
#include "PictureBox.h"
#include "ScriptedDialogs.h"
#include "VbTimer.h"

#include <QDir>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The fake dictionary's six words, in alphabetical order; the searches below use casa and bola.
const std::vector<QString> kPalavras = {QStringLiteral("abelha"), QStringLiteral("amigo"), QStringLiteral("bola"),
                                        QStringLiteral("casa"),   QStringLiteral("casaco"), QStringLiteral("dado")};

// The executor over a search panel, the two word lists on a small scripted
// dictionary, a browser in a window of plain widgets and a note box, wired
// as the main window wires them. The pages it shows are caught as they go
// to the history; what it asks of the window is recorded.
class ExecutorBuscaTest : public BrowserFixture {
 protected:
  // 846 x 638 is the window size; the 638 reappears in the height callback given to lista2 below.
  ExecutorBuscaTest() {
    janela->resize(846, 638);
    janela->show();  // typing alone searches only while the word list is shown
    aguarde->hide();
    // Both lists share the one fake dictionary, so every query either makes lands in db->chamadas.
    lista.Inicializa(PicLista, db, nullptr);
    lista2.Inicializa(picLista2, db, nullptr);
    // The first callback reads whether the executor's current search is summed, so lista2 follows
    // the sum box; the second returns the window's 638-pixel height times 15.
    lista2.DefineBusca({[this] { return executor.buscaLista().somados; }, [] { return 638.0 * 15; }});
    // lista2 is the context object, so the connection is dropped if the list goes before the
    // executor.
    QObject::connect(&lista2, &CList::RetornoBusca, &lista2,
                     [this](const QString& palavra, const QString& strLista, std::int32_t tam, std::int16_t tipo) {
                       executor.RetornoBusca(palavra, strLista, tam, tipo);
                     });
    QObject::connect(&lista2, &CList::NaoEncontrado, &lista2, [this](const QString& palavra, std::int16_t tipo) {
      executor.NaoEncontrado(palavra, tipo);
    });
    // The notes folder must exist before the note box is given it.
    QDir().mkpath(folders.notesDir());
    notas.Inicializa(txtNota, folders.notesDir(), indicador);
    // Setting up the lists already queried the fake; clearing the record leaves each test only the
    // calls its own search makes.
    db->chamadas.clear();
  }

  // Empty before any page is recorded; otherwise the first field of the last history entry, the
  // page's text.
  QString ultimaPagina() const { return historico.isEmpty() ? QString() : historico.last()[0].toString(); }
  // Matches by substring, so "Pesquisa" catches both PesquisaFlexivel and PesquisaReversa.
  QStringList chamadas(const char* prefixo) const { return db->chamadas.filter(QString::fromUtf8(prefixo)); }
  // Runs the search at once, as if the typing timer had fired.
  void busca(const QString& texto) {
    painel.txtEntrada.setText(texto);
    executor.ExecutaBusca();
  }
  void abreAvancada(bool filtroLigado) { manejaPainel::abreAvancada(painel, filtroLigado); }
  void marcaFiltros(std::initializer_list<int> itens) { manejaPainel::marcaFiltros(painel, itens); }
  void marcaOpcoes(std::initializer_list<int> caixas) { manejaPainel::marcaOpcoes(painel, caixas); }
  // An entry on screen with its note box open.
  void abreNota(std::int32_t id) {
    notas.VerificaVerbete(id);
    notas.setVisible(true);
  }

  std::shared_ptr<FakeMiniVocabraDB> db = std::make_shared<FakeMiniVocabraDB>(kPalavras);
  PainelBusca painel{*janela, {[](bool) {}, [] {}}};
  PictureBox PicLista{janela.get()};
  PictureBox picLista2{janela.get()};
  QPlainTextEdit txtNota{janela.get()};
  QWidget indicador{janela.get()};
  CList lista;
  CList lista2;
  ScriptedDialogs dialogos;
  CNotas notas{dialogos};
  VbTimer tmrBusca{nullptr, 350};
  std::vector<std::int16_t> listasMostradas;
  std::vector<bool> barras;  // each AtualizaBotoesVerbete: true hides the entry toolbar
  // The last callback looks the phrase's forms up in the fake only so that the call is recorded
  // and can be made to fail, then returns the phrase unchanged.
  ExecutorBusca executor{{painel, lista, lista2, browser, notas, PicLista, *aguarde, tmrBusca,
                          [this](std::int16_t num) { listasMostradas.push_back(num); },
                          [this](bool semVerbete) { barras.push_back(semVerbete); },
                          [this](const QString& frase) {
                            QString formas;
                            db->ObtemFormas(frase, formas);
                            return frase;
                          }}};
};

TEST_F(ExecutorBuscaTest, BlanksOnlyShowTheHintPageAndAskNothing) {
  // The timer is switched on first so the test can see the blank search switch it off.
  tmrBusca.setEnabled(true);
  busca(QStringLiteral("  "));
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("Para procurar um verbete")));
  EXPECT_TRUE(chamadas("Pesquisa").isEmpty());
  EXPECT_FALSE(tmrBusca.Enabled());
  // One toolbar update, hiding the entry toolbar.
  EXPECT_EQ(barras, std::vector<bool>{true});
}

TEST_F(ExecutorBuscaTest, AFlexibleSearchThatFindsNothingShowsTheNotFoundPage) {
  // "xyz" has no scripted results, so the flexible query finds nothing.
  busca(QStringLiteral("xyz"));
  EXPECT_EQ(chamadas("PesquisaFlexivel"), QStringList{QStringLiteral("PesquisaFlexivel(xyz)")});
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("Não foi encontrado o verbete")));
  EXPECT_EQ(painel.lblDescricaoPesquisa.text(), QStringLiteral("Não foi encontrado o verbete “xyz”."));
  EXPECT_FALSE(aguarde->isVisible());
  EXPECT_TRUE(listasMostradas.empty());  // the results list is not switched to
}

TEST_F(ExecutorBuscaTest, FoundEntriesShowTheResultsListWithPageAndCaption) {
  // Two results are scripted for the flexible query of "casa", so the caption counts 2 verbetes
  // and the page links entry 4.
  db->resultados[QStringLiteral("flexivel:casa")] = {3, 4};
  abreNota(2);
  busca(QStringLiteral("casa"));
  EXPECT_EQ(listasMostradas, std::vector<std::int16_t>{2});
  EXPECT_FALSE(notas.EhVisivel());  // no entry on screen
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("goID://4")));
  EXPECT_EQ(painel.lblDescricaoPesquisa.text(), QStringLiteral("Resultado da busca por “casa” (2 verbetes)."));
  EXPECT_EQ(executor.buscaLista(), (BuscaLista{BuscaLista::Tipo::Flexivel, QStringLiteral("casa"), QString(), false}));
}

TEST_F(ExecutorBuscaTest, HostileTextStaysTextInPageAndCaption) {
  // The markup must reach the page escaped, and the caption label shows it as text, not rich text.
  busca(QStringLiteral("<img src=x onerror=alert(1)>"));
  EXPECT_FALSE(ultimaPagina().contains(QStringLiteral("<img")));
  EXPECT_EQ(painel.lblDescricaoPesquisa.textFormat(), Qt::PlainText);
}

// Which caption each kind of search gets, found and not found; a mask with
// two "*" gets none, and the caption stays.
TEST_F(ExecutorBuscaTest, EachKindOfSearchHasItsCaption) {
  const struct {
    const char* palavra;
    std::int16_t tipo;
    const char* achou;
    const char* nada;
  } casos[] = {
      {"casa", 1, "Resultado da busca por “casa” (3 verbetes).", "Não foi encontrado o verbete “casa”."},
      {"ca*", 2, "Resultado da busca de palavras iniciadas por “ca”  (3 verbetes).",
       "Não foi encontrado nenhum verbete iniciado por “ca”."},
      {"*sa", 3, "Palavras terminadas por “sa” no texto do verbete  (3 verbetes).",
       "Nenhum verbete encontrado: palavra terminada por “sa” no texto do verbete."},
      {"*", 3, "Resultado da aplicação do filtro  (3 verbetes).",
       "Resultado da aplicação do filtro  (nenhum verbete)."},
      {"a*b*c", 2, "antes", "antes"},
  };
  for (const auto& caso : casos) {
    const QString palavra = QString::fromUtf8(caso.palavra);
    // The label is reset before each call so that a caption left unchanged still reads "antes".
    painel.lblDescricaoPesquisa.setText(QStringLiteral("antes"));
    // Every case passes tam 2 and expects "3 verbetes", so the count in the caption is one more
    // than tam.
    executor.RetornoBusca(palavra, QString(), 2, caso.tipo);
    EXPECT_EQ(painel.lblDescricaoPesquisa.text(), QString::fromUtf8(caso.achou)) << caso.palavra;
    painel.lblDescricaoPesquisa.setText(QStringLiteral("antes"));
    executor.NaoEncontrado(palavra, caso.tipo);
    EXPECT_EQ(painel.lblDescricaoPesquisa.text(), QString::fromUtf8(caso.nada)) << caso.palavra;
  }
  // Zero and one both take the singular.
  EXPECT_EQ(ExecutorBusca::FormataNumVerbetes(0), QStringLiteral("0 verbete"));
  EXPECT_EQ(ExecutorBusca::FormataNumVerbetes(1), QStringLiteral("1 verbete"));
}

// Crossed, and summed while the sum box is ticked.
TEST_F(ExecutorBuscaTest, FiltersAloneRunTheFilterOnlyQuery) {
  abreAvancada(true);
  // Rows are counted from 0, so rows 3 and 6 give codes 4 and 7.
  marcaFiltros({3, 6});  // codes 4 and 7
  EXPECT_FALSE(executor.VerificaBusca());
  for (const bool somados : {false, true}) {
    // Box 3 of the advanced options is the sum box.
    painel.chkAvancada[3].setChecked(somados);
    db->chamadas.clear();
    // Empty text with filters ticked runs the filter-only query, a reverse search of "*".
    busca(QString());
    EXPECT_EQ(chamadas("PesquisaReversa(*)").size(), 1);
    // Only the third DefineFiltro call differs between crossed and summed: its first argument is 2
    // when crossed and 3 when summed.
    const QString segundo = somados ? QStringLiteral("DefineFiltro(3,15)") : QStringLiteral("DefineFiltro(2,15)");
    EXPECT_EQ(chamadas("DefineFiltro"), QStringList({"DefineFiltro(0,0)", "DefineFiltro(3,12)", segundo,
                                                     "DefineFiltro(1,0)"}));
    EXPECT_EQ(executor.buscaLista().somados, somados);
    // The fake holds no results for the filter query, so the page and the caption both say nothing
    // was found.
    EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("nenhum verbete")));
    EXPECT_EQ(painel.lblDescricaoPesquisa.text(),
              QStringLiteral("Resultado da aplicação do filtro  (nenhum verbete)."));
    EXPECT_TRUE(painel.lblFiltros.text().startsWith(QStringLiteral("Filtro: Conjunção")));
  }
}

TEST_F(ExecutorBuscaTest, TheAdvancedPanelWithNothingTickedSearchesAsTheSimpleOne) {
  abreAvancada(false);
  // With the filter off and no box ticked, the panel searches like the simple one: a flexible
  // query of the typed word.
  EXPECT_TRUE(executor.VerificaBusca());
  busca(QStringLiteral("casa"));
  EXPECT_EQ(chamadas("PesquisaFlexivel(casa)").size(), 1);
  // Hiding PicLista puts the results list on screen, and VerificaBusca then gives false.
  PicLista.hide();  // the results list is shown
  EXPECT_FALSE(executor.VerificaBusca());
}

// The refusal pages leave no entry on screen: the note box closes.
TEST_F(ExecutorBuscaTest, OneLetterInTheEntriesTextIsRefused) {
  abreAvancada(false);
  // All three option boxes are ticked, with one letter in each entry box.
  marcaOpcoes({0, 1, 2});
  painel.txtEntrada1.setText(QStringLiteral("a"));
  painel.txtEntrada2.setText(QStringLiteral("b"));
  abreNota(2);
  executor.ExecutaBusca();
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("apenas uma letra")));
  EXPECT_FALSE(notas.EhVisivel());
  // The refusal comes before any dictionary query.
  EXPECT_TRUE(chamadas("Pesquisa").isEmpty());
}

TEST_F(ExecutorBuscaTest, StartsWithInTheEntriesTextDropsTheStarsAndAppendsOne) {
  abreAvancada(false);
  marcaOpcoes({0, 2});
  busca(QStringLiteral("ca*sa*"));
  // "ca*sa*" is sent as "casa*": the typed stars are removed and one star goes at the end.
  EXPECT_EQ(chamadas("PesquisaReversa(casa*)").size(), 1);
  QString palavra, iniciada, terminada;
  lista2.getPalavraBusca(palavra, iniciada, terminada);
  // lista2 keeps the text as typed, stars included, as its "starts with" word.
  EXPECT_EQ(iniciada, QStringLiteral("ca*sa*"));
}

TEST_F(ExecutorBuscaTest, AFullTextQueryJoinsItsWordsWithPlus) {
  abreAvancada(false);
  marcaOpcoes({2});
  busca(QStringLiteral("amor paixão"));
  // The words are joined as "amor +paixão": a plus goes before the second word.
  EXPECT_EQ(chamadas("PesquisaReversa(amor +paixão)").size(), 1);
}

TEST_F(ExecutorBuscaTest, AFailingComponentEndsTheSearchQuietly) {
  abreAvancada(false);
  marcaOpcoes({2});
  // The form lookup in the executor's phrase callback is made to fail.
  db->falhaEm = QStringLiteral("ObtemFormas");
  EXPECT_NO_THROW(busca(QStringLiteral("amor paixão")));
  // Even after the failure the wait box is hidden again.
  EXPECT_FALSE(aguarde->isVisible());
}

TEST_F(ExecutorBuscaTest, AWideFilterCaptionIsCutAndItsTooltipHoldsAll) {
  abreAvancada(true);
  // All seven filters give a caption too wide for the label.
  marcaFiltros({0, 1, 2, 3, 4, 5, 6});
  busca(QString());
  EXPECT_TRUE(painel.lblFiltros.text().endsWith(QStringLiteral(" ...")));
  EXPECT_EQ(painel.lblFiltros.toolTip(), painel.DescreveFiltros());
}

// A clicked word is searched with no filters, and neither its page nor the
// caption above the results list describes any.
TEST_F(ExecutorBuscaTest, AClickedWordIsSearchedWithoutFilters) {
  abreAvancada(true);
  marcaFiltros({0});
  db->resultados[QStringLiteral("flexivel:casa")] = {3};
  // A caption is left in place beforehand so the test can see the clicked-word search clear it.
  painel.lblFiltros.setText(QStringLiteral("Filtro: Adjetivo"));
  executor.BuscaPalavraClicada(QStringLiteral("casa"));
  EXPECT_TRUE(chamadas("DefineFiltro").isEmpty());
  EXPECT_FALSE(ultimaPagina().contains(QStringLiteral("Filtro:")));
  EXPECT_TRUE(ultimaPagina().contains(QStringLiteral("goID://3")));
  EXPECT_TRUE(painel.lblFiltros.text().isEmpty());
  EXPECT_FALSE(executor.VerificaBusca());  // the filters count again once it has run
}

// A list page of the history brings its captions back; the results list
// runs its search again only when it holds another one.
TEST_F(ExecutorBuscaTest, RestoringAListPageRunsItsSearchOnlyWhenTheListHoldsAnother) {
  // An empty record gives the caption used when no search has run yet.
  executor.restauraResultados({});  // recorded before any search
  EXPECT_EQ(painel.lblDescricaoPesquisa.text(), QStringLiteral("Nenhuma pesquisa foi realizada."));
  db->resultados[QStringLiteral("flexivel:casa")] = {3, 4};
  busca(QStringLiteral("casa"));
  const ResultadosLista casa = executor.resultadosAtuais();
  // A second search leaves the results list holding "bola", so restoring "casa" has to query
  // again.
  busca(QStringLiteral("bola"));
  db->chamadas.clear();
  executor.restauraResultados(casa);
  EXPECT_EQ(painel.lblDescricaoPesquisa.text(), casa.legenda);
  EXPECT_EQ(executor.buscaLista(), casa.busca);
  EXPECT_EQ(chamadas("PesquisaFlexivel"), QStringList{QStringLiteral("PesquisaFlexivel(casa)")});
  db->chamadas.clear();
  painel.lblDescricaoPesquisa.clear();
  // The list now holds "casa" again, so the second restore puts back only the caption and sends no
  // query.
  executor.restauraResultados(casa);
  EXPECT_EQ(painel.lblDescricaoPesquisa.text(), casa.legenda);
  EXPECT_TRUE(chamadas("Pesquisa").isEmpty());
}

}  // namespace
