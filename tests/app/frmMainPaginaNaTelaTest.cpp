// The page on screen after a settings dialog's OK, on the sample dictionary:
// an entry with its side box, a results page and a help page each come back
// as they were, in the display model the dialog leaves.

#include "DLLMiniVocabraDB.h"
#include "DadosDeTeste.h"
#include "JanelaTeste.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the browser area and the entry toolbar show.
struct Tela {
  QString endereco;
  QString area;
  QString caixa;  // the side box's visibility
  bool barraVerbete = false;

  friend bool operator==(const Tela&, const Tela&) = default;
};

void PrintTo(const Tela& t, std::ostream* os) {
  *os << t.endereco.toStdString() << " | box " << t.caixa.toStdString() << " | toolbar " << t.barraVerbete << "\n"
      << t.area.left(300).toStdString();
}

class frmMainPaginaNaTela : public JanelaTeste {
 protected:
  void SetUp() override {
    usaPastaNotasPropria();
    Servicos servicos =
        servicosDeTeste([] { return std::make_unique<DLLMiniVocabraDB>(dadosteste::pastaExemplo()); });
    servicos.executaModal = [this](QDialog& dialogo) { confirma(dialogo); };
    janela = std::make_unique<frmMain>(std::move(servicos));
    t.emplace(*janela);
    ASSERT_TRUE(iniciaAtiva(*janela));
  }

  // The "user" of the dialogs: in the general options the display model
  // becomes Dicionário; then OK.
  void confirma(QDialog& dialogo) {
    if (auto* modelo = dialogo.findChild<QComboBox*>(QStringLiteral("ComboApresentacao"))) modelo->setCurrentIndex(2);
    auto* ok = dialogo.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    ok->click();
  }

  Tela tela() const {
    const PageDocument& pagina = t->m_browser.navegador().document();
    return {t->m_browser.navegador().locationURL(), pagina.innerHTML(QStringLiteral("AreaVerbete")).value_or(QString()),
            pagina.styleProperty(QStringLiteral("table1"), QStringLiteral("visibility")).value_or(QString()),
            t->chrome.imgPrinter.isVisible()};
  }

  // Runs `acao` and waits until no page is loading any more.
  ::testing::AssertionResult espera(const std::function<void()>& acao) {
    acao();
    if (!QTest::qWaitFor([this] { return t->m_browser.getEstado() != CBrowser::Estado::CarregandoModelo && !t->lista2.Carregando(); }, 10000))
      return ::testing::AssertionFailure() << "the page never finished loading";
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
};

TEST_F(frmMainPaginaNaTela, EachSettingsOkShowsThePageOnScreenAgainInTheNewModel) {
  const struct {
    const char* dialogo;
    QAction* frmMenu::*item;
    const char* modelo;
  } dialogos[] = {{"entry appearance", &frmMenu::mnu_configuraverbete, "\\f1.htm"},
                  {"general options", &frmMenu::mnu_configuragerais, "\\f3.htm"}};
  // Each page, and what shows that it is on screen.
  const struct {
    const char* pagina;
    std::function<void()> mostra;
    const char* marca;
  } paginas[] = {
      {"entry with its conjugation",
       [this] {
         t->painelBusca.txtEntrada.setText(QStringLiteral("cantar"));
         t->BuscaPalavraDigitada(QStringLiteral("cantar"));
       },
       "<td id=\"ListaConjugacao\"><span id=\"vAlternativa\">"},
      {"results page after that entry",
       [this] {
         t->painelBusca.txtEntrada.setText(QStringLiteral("ca*"));
         t->painelBusca.btBuscar.click();
       },
       "Resultado da busca de palavras iniciadas por"},
      {"help page", [this] { t->menus.mnu_ajudaCredito->trigger(); }, "creditos.htm"},
  };
  for (const auto& d : dialogos) {
    for (const auto& p : paginas) {
      SCOPED_TRACE(std::string(p.pagina) + ", OK in the " + d.dialogo);
      ASSERT_TRUE(espera(p.mostra));
      const Tela antes = tela();
      ASSERT_TRUE((antes.endereco + antes.area).contains(QString::fromUtf8(p.marca))) << ::testing::PrintToString(antes);
      ASSERT_TRUE(espera([&] { (t->menus.*d.item)->trigger(); }));
      Tela depois = tela();
      if (antes.endereco.endsWith(QStringLiteral(".htm")) && !antes.endereco.contains(QStringLiteral("manual"))) {
        EXPECT_TRUE(depois.endereco.endsWith(QString::fromLatin1(d.modelo))) << depois.endereco.toStdString();
        depois.endereco = antes.endereco;
      }
      EXPECT_EQ(depois, antes);
    }
  }
}

}  // namespace
