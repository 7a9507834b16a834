// The examples the help pages give, on the sample dictionary that the build
// makes: each search is run as a user runs it, typed in the search panel and
// sent with Buscar, and finds the words the page promises. The examples are
// rows of tables that are checked against the pages' text, so that a page and
// its table cannot part.

#include "DLLMiniVocabraDB.h"
#include "DadosDeTeste.h"
#include "JanelaTeste.h"
#include "NormalizaPalavra.h"
#include "TabelaChaves.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The box of the advanced panel that the example ticks; none: typed in the
// search field alone.
enum class Caixa { Nenhuma, Iniciadas, Terminadas };

struct Busca {
  const char* pagina;  // under the program folder
  const char* trecho;  // the page's text that gives the example
  const char* texto;   // the example, as the page writes it and the user types it
  Caixa caixa;
  std::vector<const char*> achados;  // among what the search finds
};

void PrintTo(const Busca& busca, std::ostream* os) { *os << busca.texto; }

const char kSufixos[] = "terminadas em ção ou mente, os alunos observam como se formam substantivos e advérbios";

const Busca kBuscas[] = {
    {"manual/manual.htm", "des*ar encontra desatar e desenhar", "des*ar", Caixa::Nenhuma, {"desatar", "desenhar"}},
    {"manual/professor.htm", "palavras iniciadas por um mesmo radical, como terr", "terr", Caixa::Iniciadas,
     {"terra", "terreno", "terrestre"}},
    {"manual/professor.htm", kSufixos, "ção", Caixa::Terminadas, {"ação", "canção", "proteção"}},
    {"manual/professor.htm", kSufixos, "mente", Caixa::Terminadas, {"felizmente", "rapidamente"}},
};

// What a page names that entries of the sample show: the abbreviations in
// that span of some entry mean each of `significados`.
struct Nomeado {
  const char* pagina;
  const char* trecho;
  const char* span;
  std::vector<const char*> significados;
};

const Nomeado kNomeados[] = {
    {"manual/verbete.htm", "como Botânica ou Música", "D_RUB", {"botânica", "música"}},
    {"manual/professor.htm", "tantas palavras de origem latina, árabe ou tupi", "D_ETM", {"latim", "árabe", "tupi"}},
};

const QString kPrograma = QStringLiteral(MINIVOCABRA_BUILD_PROGRAM_DIR);

// The help pages: the start page and those of the manual.
QStringList paginasDeAjuda() {
  QStringList paginas{QStringLiteral("h.htm")};
  for (const QString& nome : QDir(kPrograma + QStringLiteral("/manual")).entryList({QStringLiteral("*.htm")}))
    paginas.append(QStringLiteral("manual/") + nome);
  return paginas;
}

QString html(const QString& pagina) {
  QFile arquivo(kPrograma + u'/' + pagina);
  return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// The page's text as a reader sees it: no tags, blanks run together.
QString texto(const QString& pagina) {
  static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
  return html(pagina).remove(marca).simplified();
}

// The texts of the page's spans of `classe`.
QStringList spans(const QString& pagina, const QString& classe) {
  const QRegularExpression span(QStringLiteral("<span class=\"%1\">([^<]*)</span>").arg(classe));
  QStringList textos;
  for (const auto& achado : span.globalMatch(html(pagina))) textos.append(achado.captured(1));
  return textos;
}

bool mesmaPagina(const char* pagina, const QString& outra) { return QString::fromUtf8(pagina) == outra; }

TEST(ExemplosDaAjuda, TheTablesHoldEveryExampleOfThePagesAsThePagesWriteIt) {
  const QStringList paginas = paginasDeAjuda();
  ASSERT_TRUE(paginas.contains(QStringLiteral("manual/manual.htm"))) << kPrograma.toStdString();
  for (const QString& pagina : paginas) {
    for (const QString& exemplo : spans(pagina, QStringLiteral("exemplo"))) {
      const bool naTabela = std::any_of(std::begin(kBuscas), std::end(kBuscas), [&](const Busca& b) {
        return mesmaPagina(b.pagina, pagina) && QString::fromUtf8(b.texto) == exemplo;
      });
      EXPECT_TRUE(naTabela) << pagina.toStdString() << ": " << exemplo.toStdString();
    }
    for (const QString& rubrica : spans(pagina, QStringLiteral("rubrica"))) {
      const bool naTabela = std::any_of(std::begin(kNomeados), std::end(kNomeados), [&](const Nomeado& n) {
        return mesmaPagina(n.pagina, pagina) &&
               std::any_of(n.significados.begin(), n.significados.end(),
                           [&](const char* s) { return QString::fromUtf8(s) == rubrica.toLower(); });
      });
      EXPECT_TRUE(naTabela) << pagina.toStdString() << ": " << rubrica.toStdString();
    }
  }
  for (const Busca& b : kBuscas) {
    EXPECT_TRUE(texto(QString::fromUtf8(b.pagina)).contains(QString::fromUtf8(b.trecho))) << b.trecho;
    EXPECT_TRUE(spans(QString::fromUtf8(b.pagina), QStringLiteral("exemplo")).contains(QString::fromUtf8(b.texto)))
        << b.texto;
  }
  for (const Nomeado& n : kNomeados)
    EXPECT_TRUE(texto(QString::fromUtf8(n.pagina)).contains(QString::fromUtf8(n.trecho))) << n.trecho;
}

TEST(ExemplosDaAjuda, TheSampleShowsTheRubricsAndOriginsThePagesName) {
  DLLMiniVocabraDB db(dadosteste::pastaExemplo());
  ASSERT_TRUE(db.AbreDados());
  QString buffer;
  const std::int32_t total = db.PesquisaMascara(QStringLiteral("*"), buffer, 0);
  static const QRegularExpression abreviatura(QStringLiteral("goto://([^\"]+\\.)\""));
  for (const Nomeado& n : kNomeados) {
    const QRegularExpression span(QStringLiteral("<span id=\"%1\">(.*?)</span>").arg(QString::fromUtf8(n.span)));
    QSet<QString> significados;  // of the abbreviations in that span of every entry
    for (std::int32_t id = 0; id < total; ++id) {
      QString verbete;
      db.ObtemVerbete(id, verbete, modMain::ChaveVerbete(id));
      for (const auto& parte : span.globalMatch(verbete)) {
        for (const auto& abrev : abreviatura.globalMatch(parte.captured(1))) {
          QString palavra = abrev.captured(1);
          for (const QString& s : db.ExpandeAbreviatura(palavra).split(u'|', Qt::SkipEmptyParts))
            significados.insert(s);
        }
      }
    }
    for (const char* s : n.significados)
      EXPECT_TRUE(significados.contains(QString::fromUtf8(s))) << n.span << ": " << s;
  }
}

// The searches, each in a window of its own over the sample.
class frmMainExemplosDaAjuda : public JanelaTeste, public ::testing::WithParamInterface<Busca> {
 protected:
  // The words of the results list, without their homograph numbers.
  static QStringList resultados(const CList& lista) {
    QStringList palavras;
    for (std::int32_t i = 0; i <= lista.UltimoIndice(); i += 17) {
      const QString pagina = lista.getTextPos(static_cast<std::int16_t>(i));
      for (const QString& p : pagina.split(QStringLiteral("<br>"), Qt::SkipEmptyParts))
        palavras.append(modMain::CortaEmNbsp(p));
    }
    return palavras;
  }
};

TEST_P(frmMainExemplosDaAjuda, TheSearchFindsWhatThePageSays) {
  const Busca& busca = GetParam();
  auto janela = criaJanela([] { return std::make_unique<DLLMiniVocabraDB>(dadosteste::pastaExemplo()); });
  frmMainTeste t(*janela);
  ASSERT_TRUE(iniciaAtiva(*janela));
  QSignalSpy achou(&t.lista2, &CList::RetornoBusca);
  QSignalSpy nada(&t.lista2, &CList::NaoEncontrado);

  if (busca.caixa != Caixa::Nenhuma) {
    emit t.painelBusca.imgAvancada.Click();
    t.painelBusca.chkAvancada[busca.caixa == Caixa::Iniciadas ? 0 : 1].click();
  }
  t.painelBusca.txtEntrada.setText(QString::fromUtf8(busca.texto));
  t.painelBusca.btBuscar.click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return achou.count() + nada.count() > 0 && !t.lista2.Carregando(); }, 10000));
  ASSERT_EQ(nada.count(), 0) << t.painelBusca.lblDescricaoPesquisa.text().toStdString();

  const QStringList achados = resultados(t.lista2);
  for (const char* palavra : busca.achados)
    EXPECT_TRUE(achados.contains(QString::fromUtf8(palavra))) << palavra << ": " << achados.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ajuda, frmMainExemplosDaAjuda, ::testing::ValuesIn(kBuscas),
                         [](const auto& info) { return "Exemplo" + std::to_string(info.index); });

}  // namespace
