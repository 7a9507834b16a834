/*
 * Drives CBrowser through the fixture without a real view. It covers entries written into the
 * template's area, side lists, list pages, display model switches, button names and the layout of
 * the area and its notices. Each is checked through getters, the written HTML and the recorded
 * signals: carregado counts each reported write into the area, while historico and histPagina hold
 * the pages recorded. The last test reads the side box and separator from the resource strings the
 * pages are built from.
 */
#include "BrowserFixture.h"
#include "ResourceStrings.h"

#include <QRegularExpression>

namespace {

// getHTML gives this back exactly as passed once it has been written.
const QString kEntrada = QStringLiteral("<span id=\"D_TIT\">casa</span> <span id=\"D_DEF\">Casa azul.</span>");

using CBrowserTest = BrowserFixture;

TEST_F(CBrowserTest, StartUpLoadsTheTemplateThenShowsTheStartPage) {
  ASSERT_NE(browser.visao(), nullptr);
  // Before any Tamanho call the view already sits 2 pixels up and left of its clip.
  EXPECT_EQ(browser.visao()->geometry(), QRect(-2, -2, 514, 554));
  EXPECT_EQ(browser.getArquivoModelo(), QStringLiteral("\\f1.htm"));
  EXPECT_EQ(browser.navegador().readyState(), WebBrowser::ReadyState::Uninitialized);

  // Model 1 uses template \f2.htm, so the state stays CarregandoModelo until the engine completes.
  browser.AlteraModelo(1);
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::CarregandoModelo);
  completa();
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Modelo);
  EXPECT_TRUE(browser.navegador().locationURL().endsWith(QStringLiteral("\\f2.htm")));
  EXPECT_EQ(carregado.count(), 0) << "nothing was waiting";

  const QString inicio = paths::appPath() + QStringLiteral("\\h.htm");
  // MostraPagina switches to Pagina at once and records the full path in histPagina.
  browser.MostraPagina(inicio);
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Pagina);
  ASSERT_EQ(histPagina.count(), 1);
  EXPECT_EQ(histPagina.at(0).at(0).toString(), inicio);
  completa();
  EXPECT_EQ(carregado.count(), 0) << "never for MostraPagina";
}

TEST_F(CBrowserTest, EntryWhileAHelpPageIsShownLoadsTheTemplateFirst) {
  carregaModelo();
  mostraAjuda();
  // The search word and the highlight are set while a help page is up and take effect only when
  // the entry is written into the loaded template.
  browser.PalavraBusca(QStringLiteral("azul"), QString(), QString());
  browser.MarcaPalavra(true);
  browser.DefineCorPalavraEncontrada(65535, 0);

  browser.MostraVerbete(kEntrada);
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::CarregandoModelo);
  EXPECT_EQ(carregado.count(), 0);
  completa();
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Modelo);
  EXPECT_EQ(carregado.count(), 1);
  const QString html = area();
  EXPECT_TRUE(html.startsWith(QStringLiteral("<table"))) << "the side box comes first";
  EXPECT_EQ(visibilidade(), QStringLiteral("hidden"));
  EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"background-color:#ffff00;color:#000000;\">azul</span>")));
  EXPECT_EQ(browser.getHTML(), kEntrada);
}

TEST_F(CBrowserTest, OnlyTheLastOfTwoEntriesBeforeTheTemplateLoadsIsWritten) {
  // Both entries arrive before the template loads; the second replaces the first, and only one
  // write is reported.
  browser.MostraVerbete(QStringLiteral("<p>primeiro</p>"));
  browser.MostraVerbete(QStringLiteral("<p>segundo</p>"));
  completa();
  EXPECT_EQ(carregado.count(), 1);
  EXPECT_FALSE(area().contains(QStringLiteral("primeiro")));
  EXPECT_TRUE(area().contains(QStringLiteral("segundo")));
}

TEST_F(CBrowserTest, SideListsWaitForTheTemplateAndAreShownWhenItLoads) {
  browser.MostraVerbete(kEntrada);
  // The alternatives are stored before the template exists and are written into ListaAlternativas,
  // inside a vAlternativa span, once it loads.
  browser.ListaAlternativas(QStringLiteral("<a href='goID://7'>casa 2</a>"), QString());
  browser.MostrarListaAlternativa(true);  // nothing to show yet: ignored
  EXPECT_EQ(browser.getAlternativas(), QStringLiteral("<a href='goID://7'>casa 2</a>"));
  completa();
  EXPECT_EQ(elemento("ListaAlternativas"),
            QStringLiteral("<span id=\"vAlternativa\"><a href=\"goID://7\">casa 2</a></span>"));
  EXPECT_EQ(visibilidade(), QStringLiteral("visible"));
  EXPECT_FALSE(elemento("ListaEspaco").contains(QStringLiteral("Linha.gif"))) << "one list: the plain spacer";
  EXPECT_EQ(elemento("ListaConjugacao"), QString());

  browser.MostraVerbete(kEntrada);
  // With both alternatives and a conjugation, ListaEspaco gets the Linha.gif separator. Writing
  // the lists leaves the box hidden until MostrarListaAlternativa(true) is called.
  browser.ListaAlternativas(QStringLiteral("alt"), QStringLiteral("<table><tr><td>amo</td></tr></table>"));
  EXPECT_TRUE(elemento("ListaEspaco").contains(QStringLiteral("Linha.gif"))) << "both: the separator";
  EXPECT_TRUE(elemento("ListaConjugacao").contains(QStringLiteral("amo")));
  EXPECT_EQ(visibilidade(), QStringLiteral("hidden")) << "the caller shows the box";
  browser.MostrarListaAlternativa(true);
  EXPECT_EQ(visibilidade(), QStringLiteral("visible"));
}

TEST_F(CBrowserTest, SideListsAreIgnoredWithoutATemplateAndBlankListsWriteNothing) {
  mostraAjuda();
  // With a help page shown there is no template, so the lists are not even stored.
  browser.ListaAlternativas(QStringLiteral("alt"), QStringLiteral("conj"));
  EXPECT_EQ(browser.getAlternativas(), QString());

  browser.MostraVerbete(kEntrada);
  completa();
  // A list made only of blanks writes nothing into the area.
  browser.ListaAlternativas(QStringLiteral("   "), QString());
  EXPECT_EQ(elemento("ListaAlternativas"), QString());
}

TEST_F(CBrowserTest, ListPageEscapesOnlyTheSearchWords) {
  carregaModelo();
  browser.MostraVerbete(kEntrada);
  const QString valor = QStringLiteral("<b> x");
  // The arguments alternate between placeholder name and value. The value for 1 goes into T5
  // HTML-escaped, with the blank as &nbsp;, while the value for filtros goes into T4 as given, so
  // its markup passes through.
  browser.MostraLista(201, {QStringLiteral("1"), valor, QStringLiteral("filtros"), valor,
                            QStringLiteral("numVerbetes"), QStringLiteral("3 verbetes"),
                            QStringLiteral("listaVerbetes"), QStringLiteral("<a href='goID://1'>a</a>")});
  ASSERT_EQ(historico.count(), 1);
  const QString pagina = historico.at(0).at(0).toString();
  EXPECT_TRUE(pagina.contains(QStringLiteral("<span id=\"T5\">&lt;b&gt;&nbsp;x</span>")));
  EXPECT_TRUE(pagina.contains(QStringLiteral("<span id=\"T4\"><b> x</span>")));
  EXPECT_TRUE(pagina.contains(QStringLiteral("background='simples.gif'")));
  EXPECT_TRUE(pagina.contains(QStringLiteral("background='duplo.gif'")));
  EXPECT_FALSE(pagina.contains(QRegularExpression(QStringLiteral("%\\w")))) << "every placeholder replaced";

  // There are two writes, first the entry and then the list page, and getHTML still gives the
  // entry.
  EXPECT_EQ(carregado.count(), 2);
  EXPECT_EQ(browser.getHTML(), kEntrada) << "the last entry stays for copying";
  EXPECT_FALSE(area().contains(QStringLiteral("table1"))) << "no side box on a list page";
  EXPECT_TRUE(area().contains(QStringLiteral("3 verbetes")));
}

TEST_F(CBrowserTest, ListPageWaitingForTheTemplateIsKeptAndWrittenWithTheBox) {
  browser.PalavraBusca(QStringLiteral("verbetes"), QString(), QString());
  browser.MarcaPalavra(true);
  // Shown before the template loads, the list page itself is what getHTML holds; it is then
  // written with the side box but without highlighting.
  browser.MostraLista(117, {});
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::CarregandoModelo);
  EXPECT_EQ(browser.getHTML(), historico.at(0).at(0).toString());
  completa();
  EXPECT_EQ(carregado.count(), 1);
  EXPECT_TRUE(area().startsWith(QStringLiteral("<table")));
  EXPECT_FALSE(area().contains(QStringLiteral("background-color"))) << "list pages are not highlighted";
}

TEST_F(CBrowserTest, ModelSwitchWritesTheEntryAgainInTheNewTemplate) {
  carregaModelo();
  browser.MostraVerbete(kEntrada);
  // Model 2 uses \f3.htm, and the entry is written again into the new template as a second write.
  browser.AlteraModelo(2);
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::CarregandoModelo);
  completa();
  EXPECT_TRUE(browser.navegador().locationURL().endsWith(QStringLiteral("\\f3.htm")));
  EXPECT_TRUE(area().contains(QStringLiteral("Casa azul.")));
  EXPECT_EQ(carregado.count(), 2);

  // Model 5 keeps \f3.htm yet still reloads and rewrites the entry, making three writes so far; no
  // button name is marked selected.
  browser.AlteraModelo(5);
  completa();
  EXPECT_TRUE(browser.navegador().locationURL().endsWith(QStringLiteral("\\f3.htm"))) << "same template";
  EXPECT_EQ(browser.getCodModelo(), 5);
  EXPECT_EQ(carregado.count(), 3);
  for (std::int16_t b = 1; b <= 3; ++b) EXPECT_EQ(browser.ObtemVisualNome(b), QStringLiteral("BTNVISUAL%1").arg(b));
}

// A list page comes back as it was written (here without the side box), not
// the entry shown before it, which stays for copying.
TEST_F(CBrowserTest, ModelSwitchWritesAListPageAgainAsItWas) {
  carregaModelo();
  browser.MostraVerbete(kEntrada);
  browser.ListaAlternativas(QStringLiteral("alt"), QStringLiteral("conj"));
  // The list page shown before the switch comes back exactly as it was, with no new history
  // record; the three writes are the entry, the list and the rewrite.
  browser.MostraLista(117, {});
  const QString lista = area();
  browser.AlteraModelo(1);
  completa();
  EXPECT_TRUE(browser.navegador().locationURL().endsWith(QStringLiteral("\\f2.htm")));
  EXPECT_EQ(area(), lista);
  EXPECT_EQ(carregado.count(), 3);
  EXPECT_EQ(historico.count(), 1) << "shown again, not recorded again";
  EXPECT_EQ(browser.getHTML(), kEntrada);
}

TEST_F(CBrowserTest, ModelSwitchOverAnOrdinaryPageOnlyChangesTheTemplate) {
  carregaModelo();
  mostraAjuda();
  const QString pagina = browser.navegador().locationURL();
  // Over a help page the switch changes only the template file: the model code stays 0, the state
  // stays Pagina and the location is unchanged.
  browser.AlteraModelo(1);
  completa();
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Pagina);
  EXPECT_EQ(browser.getCodModelo(), 0);
  EXPECT_EQ(browser.getArquivoModelo(), QStringLiteral("\\f2.htm"));
  EXPECT_EQ(browser.navegador().locationURL(), pagina);
}

TEST_F(CBrowserTest, VisualButtonNames) {
  // Each case fits one rule: the button marked SELECIONADO is usando when it is nonzero, else
  // modelo plus one. For example, usando 0 with modelo 1 marks button 2.
  const struct {
    std::int16_t usando, modelo, botao;
    const char* nome;
  } cases[] = {
      {0, 1, 2, "BTNVISUAL2SELECIONADO"}, {0, 1, 3, "BTNVISUAL3"}, {2, 0, 1, "BTNVISUAL1"},
      {2, 0, 2, "BTNVISUAL2SELECIONADO"}, {0, 0, 1, "BTNVISUAL1SELECIONADO"},
  };
  for (const auto& c : cases) {
    browser.AlteraModelo(c.modelo);
    browser.setUsandoBotoes(c.usando);
    EXPECT_EQ(browser.ObtemVisualNome(c.botao), QString::fromUtf8(c.nome)) << c.usando << " " << c.modelo;
  }
}

TEST_F(CBrowserTest, LayoutClipsTheViewBorderAndCentresTheNotices) {
  // The clip keeps its top-left corner. At 800x600 it becomes 800-180-10=610 wide and
  // 600-60-23=517 high, and the view overhangs it by 2 pixels on each side, giving 614x521 at
  // (-2,-2).
  recorte->setGeometry(180, 60, 10, 10);
  browser.Tamanho(800, 600);
  EXPECT_EQ(recorte->geometry(), QRect(180, 60, 610, 517));
  EXPECT_EQ(browser.visao()->geometry(), QRect(-2, -2, 614, 521));
  EXPECT_EQ(aguarde->pos(), QPoint(255, 238));  // 238.5: halves go to the even integer
  EXPECT_EQ(pesquisando->pos(), QPoint(275, 248));
  // 733-180-10 gives 543, and each notice's x falls on a half that rounds to the even integer.
  browser.Tamanho(733, 600);  // a box 543 wide
  EXPECT_EQ(aguarde->x(), 222);  // 221.5
  EXPECT_EQ(pesquisando->x(), 242);  // 241.5

  // 100-180-10 is negative, so both sides clamp to 0.
  browser.Tamanho(100, 50);  // smaller than the box's place: nothing negative
  EXPECT_EQ(recorte->size(), QSize(0, 0));
}

TEST_F(CBrowserTest, AMissingAreaInTheTemplateStillReportsTheWriting) {
  // Here the template has no entry area; the write is still reported once and the state still
  // reaches Modelo.
  folders.write(QStringLiteral("program/f1.htm"), "<html><body>sem area</body></html>");
  browser.MostraVerbete(kEntrada);
  completa();
  EXPECT_EQ(carregado.count(), 1);
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Modelo);
}

TEST_F(CBrowserTest, MakersSiteOpensOutsideWithoutChangingTheState) {
  carregaModelo();
  // The makers' site is passed once to the external opener, and neither the state nor the page
  // history changes.
  browser.AbreWeb();
  ASSERT_EQ(abertos.size(), 1u);
  EXPECT_EQ(abertos[0], QUrl(CBrowser::kSiteFabricante));
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Modelo);
  EXPECT_EQ(histPagina.count(), 0);
}

TEST(ResourceStrings, SideBoxAndSeparatorHoldTheElementsThePagesWriteTo) {
  // Resource string 400 is the side box: it holds each element id the pages write to, starts
  // hidden, and carries the box colour and right alignment.
  const QString caixa = LoadResString(400);
  for (const char* id : {"id=\"table1\"", "id=\"ListaAlternativas\"", "id=\"ListaEspaco\"", "id=\"ListaConjugacao\"",
                         "style=\"visibility:hidden;\"", "bgcolor=\"#F6F6EE\"", "align=\"right\""}) {
    EXPECT_TRUE(caixa.contains(QString::fromUtf8(id))) << id;
  }
  EXPECT_TRUE(LoadResString(600).contains(QStringLiteral("background=\"Linha.gif\"><img src=\"Linha.gif\">")));
}

}  // namespace
