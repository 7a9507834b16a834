/*
 * Checks how command links are parsed and how the browser area reacts to them and to page
 * navigation. InterpretaLink turns a URL into a command number, an id and a word. The fixture
 * drives CBrowser through link clicks, the credits page, help pages and template loads, and reads
 * the outcome from its getters, the page it holds and the recorded signals.
 */
#include "BrowserFixture.h"
#include "ComandoLink.h"

namespace {

// The scheme matches whatever its case, and one trailing slash is dropped. The id takes only the
// leading digits, so 12.5 gives 12 and a non-number gives 0, while a number past the int32 range
// stops at 2147483647.
TEST(InterpretaLink, LinkFormsAsWrittenOrWithTheSlashBrowsersAdd) {
  const struct {
    const char* url;
    std::int16_t comando;
    std::int32_t id;
    const char* palavra;
  } cases[] = {
      {"goID://1234", 1, 1234, ""},   {"goid://1234/", 1, 1234, ""},     {"GOID://12.5", 1, 12, ""},
      {"goID://x", 1, 0, ""},         {"goID://99999999999", 1, 2147483647, ""},
      {"goto://casa", 2, 0, "casa"},  {"goto://casa/", 2, 0, "casa"},    {"Goto://ação", 2, 0, "ação"},
      {"goto://", 2, 0, ""},          {"javascript:history.back()", 3, 0, ""},
  };
  for (const auto& c : cases) {
    const std::optional<ComandoLink> link = InterpretaLink(QString::fromUtf8(c.url));
    ASSERT_TRUE(link.has_value()) << c.url;
    EXPECT_EQ(link->comando, c.comando) << c.url;
    EXPECT_EQ(link->id, c.id) << c.url;
    EXPECT_EQ(link->palavra, QString::fromUtf8(c.palavra)) << c.url;
  }
  // No command comes from any other javascript link, from a single slash after the scheme, from
  // other schemes, from relative paths or from the empty string.
  for (const char* url : {"javascript:alert(1)", "goid:/1", "http://goid.com/", "/x/f1.htm", ""}) {
    EXPECT_FALSE(InterpretaLink(QString::fromUtf8(url)).has_value()) << url;
  }
}

class CBrowserLinkTest : public BrowserFixture {
 protected:
  // Each test here starts with the template loaded and an entry holding one id link, so the state
  // is Modelo.
  CBrowserLinkTest() {
    carregaModelo();
    browser.MostraVerbete(QStringLiteral("<a href='goID://1234'>casa</a>"));
  }
};

TEST_F(CBrowserLinkTest, CommandLinksAreCancelledAndRaiseTheCommand) {
  const QString antes = area();
  browser.navegador().FollowLink(QStringLiteral("goID://1234"));
  browser.navegador().FollowLink(QStringLiteral("goto://casa"));
  // The goto link sets command 2 and the word but leaves the id set by the goID link before it.
  EXPECT_EQ(browser.getComandoBrowser(), 2);
  EXPECT_EQ(browser.getIdClicadoLista(), 1234) << "kept until the next id link";
  EXPECT_EQ(browser.getPalavraClicada(), QStringLiteral("casa"));
  // history.back gives command 3 and keeps the word from the goto link.
  browser.navegador().FollowLink(QStringLiteral("javascript:history.back()"));
  EXPECT_EQ(browser.getComandoBrowser(), 3);
  EXPECT_EQ(browser.getPalavraClicada(), QStringLiteral("casa"));

  // One ExecComando is raised per link, carrying the command number as its first argument. Once
  // the engine finishes, the unchanged area, the Modelo state and the empty page history show that
  // each link was cancelled rather than followed.
  ASSERT_EQ(execComando.count(), 3);
  EXPECT_EQ(execComando.at(0).at(0).value<std::int16_t>(), 1);
  EXPECT_EQ(execComando.at(2).at(0).value<std::int16_t>(), 3);
  completa();
  EXPECT_EQ(area(), antes);
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Modelo);
  EXPECT_EQ(histPagina.count(), 0);
}

TEST_F(CBrowserLinkTest, CreditsPageGetsTheVersionBlockAndIsRecordedUnlessAskedWithAQuestionMark) {
  const QString creditos = paths::appPath() + QStringLiteral("\\manual\\creditos.htm");
  browser.MostraPagina(creditos);
  EXPECT_EQ(histPagina.count(), 1);
  completa();
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Pagina);
  EXPECT_EQ(elemento("versoes"), QStringLiteral("<b>Interface 1.0.5</b>"));

  // With a trailing question mark the credits page is not added to the page history again, yet it
  // still gets the version block.
  browser.MostraPagina(creditos + u'?');
  EXPECT_EQ(histPagina.count(), 1);
  completa();
  EXPECT_EQ(elemento("versoes"), QStringLiteral("<b>Interface 1.0.5</b>"));
}

TEST_F(CBrowserLinkTest, ACommandLinkClearsTheCreditsMark) {
  browser.MostraPagina(paths::appPath() + QStringLiteral("\\manual\\creditos.htm"));
  // A command link drops the credits mark, so the page that completes next carries no version
  // block.
  browser.navegador().FollowLink(QStringLiteral("goID://5"));
  completa();
  EXPECT_EQ(elemento("versoes"), QString());
}

TEST_F(CBrowserLinkTest, LinksBetweenHelpPagesAreRecordedAndTemplatesAreNot) {
  mostraAjuda("\\manual\\principal.htm");
  // A relative link is resolved against the help page's folder and recorded under the program
  // folder with forward slashes.
  browser.navegador().FollowLink(QStringLiteral("verbete.htm"));
  ASSERT_EQ(histPagina.count(), 2);
  EXPECT_EQ(histPagina.at(1).at(0).toString(), folders.programDir() + QStringLiteral("/manual/verbete.htm"));
  completa();
  EXPECT_TRUE(browser.navegador().document().toHtml().contains(QStringLiteral("Como ler um verbete")));

  browser.MostraVerbete(QStringLiteral("x"));  // template loading
  // Navigating to a template page while one is loading keeps the state CarregandoModelo and adds
  // nothing to the page history.
  browser.navegador().Navigate(paths::appPath() + QStringLiteral("\\f2.htm"));
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::CarregandoModelo);
  EXPECT_EQ(histPagina.count(), 2);
}

TEST_F(CBrowserLinkTest, AnOrdinaryPageWhileTheTemplateLoadsDropsWhatWasWaiting) {
  browser.MostraVerbete(QStringLiteral("<p>depois</p>"));
  mostraAjuda();  // while the template loads, a link elsewhere
  browser.MostraVerbete(QStringLiteral("<p>espera</p>"));
  // The ordinary page wins: the entry queued while the template loaded is dropped rather than
  // written.
  browser.navegador().Navigate(paths::appPath() + QStringLiteral("\\h.htm"));
  completa();
  EXPECT_EQ(browser.getEstado(), CBrowser::Estado::Pagina);
  EXPECT_FALSE(browser.navegador().document().toHtml().contains(QStringLiteral("espera")));
}

}  // namespace
