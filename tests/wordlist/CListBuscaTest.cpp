/*
 * Tests for the word list used as a results list. The fake component returns the scripted ids of
 * flexible, reverse and mask searches. The tests check the RetornoBusca and NaoEncontrado signals,
 * the results HTML, the component calls logged in db->chamadas and how rows load. RetornoBusca
 * carries the reported text, the HTML, the last index and one more number. The window height in
 * twips caps how many entries the HTML lists.
 */
#include "ListaFixture.h"

#include "ResourceStrings.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

// The word list of ListaFixture as a results list, with the filters' sum
// box and the window height under the test's control.
class CListBusca : public ListaFixture {
 protected:
  CListBusca() {
    // The two callbacks give the list the filters' sum box state and the window height; tests
    // change somados and alturaTwips between searches.
    lista.DefineBusca({[this] { return somados; }, [this] { return alturaTwips; }});
  }

  QStringList chamadas(const QString& prefixo) const { return db->chamadas.filter(prefixo); }

  bool somados = false;
  double alturaTwips = 7200;
  QSignalSpy retorno{&lista, &CList::RetornoBusca};
  QSignalSpy naoEncontrado{&lista, &CList::NaoEncontrado};
};

// Gives quantos consecutive ids from de; for example, ids(500, 3) is 500, 501, 502.
std::vector<std::int32_t> ids(std::int32_t de, std::int32_t quantos) {
  std::vector<std::int32_t> v;
  for (std::int32_t i = 0; i < quantos; ++i) v.push_back(de + i);
  return v;
}

TEST_F(CListBusca, FlexibleSearchAsksInLowerCaseAndReportsTheWordAsPassed) {
  // Keyed in lower case: the search must ask for casa even though it reports Casa.
  db->resultados[QStringLiteral("flexivel:casa")] = {1500, 1501, 1502};
  lista.ListaPesquisaFlexivel(QStringLiteral("Casa"), QString());
  ASSERT_EQ(retorno.size(), 1);
  EXPECT_EQ(retorno[0][0].toString(), QStringLiteral("Casa"));
  // Three results, so the last index is 2.
  EXPECT_EQ(retorno[0][2].toInt(), 2);
  EXPECT_EQ(retorno[0][3].toInt(), 1);
  EXPECT_EQ(lista.UltimoIndice(), 2);
  EXPECT_EQ(lista.IndiceSelecionado(), -1);
  EXPECT_EQ(lista.ObtemLetraAtual(), QString());
  EXPECT_FALSE(lista.Carregando());
  EXPECT_TRUE(chamadas(QStringLiteral("DefineFiltro")).isEmpty());  // no filter string, no filter calls
  lista.SelecionaItemID(1502);
  EXPECT_EQ(lista.ObtemPoslista(), 1502);
}

TEST_F(CListBusca, ReverseSearchReportsTheTextWithoutItsPlusSigns) {
  db->resultados[QStringLiteral("reversa:amor +paixão")] = {3};
  lista.ListaPesquisaReversa(QStringLiteral("amor +paixão"), QString());
  ASSERT_EQ(retorno.size(), 1);
  EXPECT_EQ(retorno[0][0].toString(), QStringLiteral("amor paixão"));
  EXPECT_EQ(retorno[0][3].toInt(), 3);
  // One result: nothing to scroll.
  EXPECT_EQ(lista.UltimoIndice(), 0);
  EXPECT_EQ(lista.DeslocamentoVisivel(), 0);
  EXPECT_EQ(lista.scroll().ValorMax(), 0);
}

TEST_F(CListBusca, NothingFoundRaisesNaoEncontradoAndEmptiesTheList) {
  db->resultados[QStringLiteral("mascara:a*")] = {1, 2};
  lista.ListaPesquisaMascara(QStringLiteral("a*"), QString());
  // A search that finds nothing after one that found two must still empty the list.
  lista.ListaPesquisaMascara(QStringLiteral("zz*"), QString());
  ASSERT_EQ(naoEncontrado.size(), 1);
  EXPECT_EQ(naoEncontrado[0][0].toString(), QStringLiteral("zz*"));
  EXPECT_EQ(naoEncontrado[0][1].toInt(), 2);
  EXPECT_EQ(lista.UltimoIndice(), -1);
  EXPECT_EQ(lista.ObtemPoslista(), -1);
  EXPECT_FALSE(lista.Carregando());
  EXPECT_FALSE(pesquisando.isVisible());
}

struct CasoFiltro {
  const char* filtro;
  bool somados;
  QStringList esperado;
};

TEST_F(CListBusca, FilterStringsBecomeTheComponentsFilterSequence) {
  const std::vector<CasoFiltro> casos = {
      {"4;7;", false, {"DefineFiltro(0,0)", "DefineFiltro(3,12)", "DefineFiltro(2,15)", "DefineFiltro(1,0)"}},
      {"4;7;", true, {"DefineFiltro(0,0)", "DefineFiltro(3,12)", "DefineFiltro(3,15)", "DefineFiltro(1,0)"}},
      {";5", false, {"DefineFiltro(0,0)", "DefineFiltro(2,13)", "DefineFiltro(1,0)"}},
      {"", true, {}},
  };
  for (const CasoFiltro& caso : casos) {
    db->chamadas.clear();
    somados = caso.somados;
    lista.ListaPesquisaReversa(QStringLiteral("*"), QString::fromLatin1(caso.filtro));
    EXPECT_EQ(chamadas(QStringLiteral("DefineFiltro")), caso.esperado) << caso.filtro;
  }
}

TEST_F(CListBusca, ResultsHtmlIsCappedByTheWindowHeight) {
  db->resultados[QStringLiteral("flexivel:a")] = ids(0, 20);
  const QString nota = LoadResString(124);
  // Pairs of height in twips and expected entries: 7200 gives 7 and 8000 gives 8. Twenty results
  // exceed both, so the HTML ends with resource string 124.
  const std::vector<std::pair<double, int>> casos = {{7200, 7}, {8000, 8}};
  for (const auto& [altura, entradas] : casos) {
    retorno.clear();
    alturaTwips = altura;
    lista.ListaPesquisaFlexivel(QStringLiteral("a"), QString());
    const QString html = retorno[0][1].toString();
    EXPECT_EQ(html.count(QStringLiteral("<span id='T7'>")), entradas) << altura;
    EXPECT_TRUE(html.endsWith(nota)) << altura;
  }
  // Six results fit under the 7-entry cap at 7200, so the note must not appear.
  db->resultados[QStringLiteral("flexivel:a")] = ids(0, 6);
  retorno.clear();
  alturaTwips = 7200;
  lista.ListaPesquisaFlexivel(QStringLiteral("a"), QString());
  EXPECT_FALSE(retorno[0][1].toString().contains(nota));
}

TEST_F(CListBusca, ResultsHtmlLinksEachEntryWithItsSummary) {
  db->resultados[QStringLiteral("flexivel:a")] = {7};
  db->htmls[7] = QStringLiteral("<span id=\"D_ETM\">lat.</span><span id=\"D_N_CG\">s.f.</span>"
                                "<span id=\"D_DEF\">Uma coisa.</span>");
  lista.ListaPesquisaFlexivel(QStringLiteral("a"), QString());
  EXPECT_EQ(retorno[0][1].toString(),
            QStringLiteral("<span id='T7'><a href='goID://7'>a00007</a></span><BR>"
                           "<table width=100% ><tr><td><span id='T8'><a href='goID://7'>lat. s.f. Uma coisa.</a>"
                           "</td></tr></table></span>"));
}

TEST_F(CListBusca, RowsLoadPageByPageFromTheFirstResult) {
  // Pages of 100 over 1000 results start at 0, 100 and so on up to 900.
  db->paginaFixa = 100;
  db->resultados[QStringLiteral("mascara:b*")] = ids(500, 1000);
  lista.ListaPesquisaMascara(QStringLiteral("b*"), QString());
  EXPECT_EQ(lista.UltimoIndice(), 999);
  EXPECT_EQ(chamadas(QStringLiteral("ObtemPagina(0,0)")).size(), 2);  // the HTML's page, then the rows'
  EXPECT_EQ(chamadas(QStringLiteral("ObtemPagina(0,900)")).size(), 1);
  lista.SelecionaItemID(1499);
  EXPECT_EQ(lista.ObtemPoslista(), 1499);
  // Selecting the last result is expected to leave the scroll at the top.
  EXPECT_EQ(lista.scroll().Valor(), 0);
}

// As in the letter list: a result page without its final "|" keeps its
// last pair, and the next page's rows follow it.
TEST_F(CListBusca, APageWithoutItsFinalBarKeepsItsLastPair) {
  db->resultados[QStringLiteral("mascara:x*")] = {1, 2, 3, 4};
  db->paginador = [](std::int16_t, std::int32_t inicio, QString& pagina) {
    pagina = inicio == 0 ? QStringLiteral("w|1|x|2|y|3") : QStringLiteral("z|4|");
    // Returns 3 after the first page, so the second page starts with z|4|.
    return inicio == 0 ? 3 : -1;
  };
  lista.ListaPesquisaMascara(QStringLiteral("x*"), QString());
  ASSERT_TRUE(lista.SelecionaItemID(3));
  EXPECT_EQ(lista.IndiceSelecionado(), 2);
  ASSERT_TRUE(lista.SelecionaItemID(4));
  EXPECT_EQ(lista.IndiceSelecionado(), 3);
}

TEST_F(CListBusca, AnotherBuildDuringTheLoadStopsTheSearchUntouched) {
  db->paginaFixa = 100;
  db->resultados[QStringLiteral("mascara:b*")] = ids(500, 1000);
  // Fires only if the search lets events run while it loads; the Finaliza it calls must stop the
  // load before the next page.
  QTimer::singleShot(0, [this] { lista.Finaliza(); });
  lista.ListaPesquisaMascara(QStringLiteral("b*"), QString());
  EXPECT_FALSE(lista.SelecionaItemID(500));  // no page was stored
  EXPECT_EQ(chamadas(QStringLiteral("ObtemPagina(0,100)")).size(), 0);
}

TEST_F(CListBusca, AFailingComponentEndsTheSearchQuietly) {
  db->resultados[QStringLiteral("flexivel:a")] = {1};
  // Every result-page request throws in Registra; the search must catch this and hide the
  // searching indicator.
  db->falhaEm = QStringLiteral("ObtemPagina(0");
  EXPECT_NO_THROW(lista.ListaPesquisaFlexivel(QStringLiteral("a"), QString()));
  EXPECT_FALSE(lista.Carregando());
  EXPECT_FALSE(pesquisando.isVisible());
}

}  // namespace
