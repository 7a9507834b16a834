// The component's operations on a small dictionary whose ids are known.

#include "DLLMiniVocabraDB.h"
#include "DadosDeTeste.h"
#include "TabelaChaves.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QChar kNbsp(160);

class DLLMiniVocabraDBTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = std::make_unique<QTemporaryDir>();
    dadosteste::constroi(QString::fromUtf8(dadosteste::kFonte), pasta_->path() + QStringLiteral("/dados"));
  }
  // Deleting the QTemporaryDir removes the built folder once the last test has run.
  static void TearDownTestSuite() { pasta_.reset(); }

  // ASSERT in SetUp stops the test, so no check runs against data that failed to open.
  void SetUp() override { ASSERT_TRUE(db_.AbreDados()); }

  // The ids of the current result set, read page by page.
  QList<int> resultados() {
    // Reads result-set pages (mode 0) from offset 0 until ObtemPagina returns -1. The do-while
    // reads at least one page, so an empty set yields one empty page and no ids.
    QList<int> ids;
    QString pagina;
    std::int32_t inicio = 0;
    do {
      inicio = db_.ObtemPagina(0, inicio, pagina);
      // Pages are "word|id|word|id|", so the trailing '|' leaves an empty last item. For example,
      // "ação|1|agir|2|" splits into [ação, 1, agir, 2, ""], and the odd indices 1 and 3 hold the
      // ids.
      const QStringList itens = pagina.split(u'|');
      for (qsizetype i = 1; i < itens.size(); i += 2) ids.append(itens[i].toInt());
    } while (inicio != -1);
    return ids;
  }

  // Mode 0 of PesquisaMascara replaces the result set, so later calls to resultados() read this
  // search's matches.
  int total(const char* padrao) {
    QString buffer;
    return db_.PesquisaMascara(QString::fromUtf8(padrao), buffer, 0);
  }

  // Its return count and start are dropped; the matches are read back through the result set
  // instead.
  QList<int> reversa(const char* texto) {
    QString buffer;
    std::int32_t inicio = 0;
    db_.PesquisaReversa(QString::fromUtf8(texto), buffer, 0, 0, inicio);
    return resultados();
  }

  static std::unique_ptr<QTemporaryDir> pasta_;
  // A new instance per test, so page size, result set and filters never carry over between tests.
  DLLMiniVocabraDB db_{pasta_->path() + QStringLiteral("/dados")};
};

// Definition of the static member that SetUpTestSuite fills and TearDownTestSuite resets.
std::unique_ptr<QTemporaryDir> DLLMiniVocabraDBTest::pasta_;

// A page size of 100 exceeds the 12 entries, so one mode-1 call returns the whole list and -1. It
// does so with no letter search made first.
TEST_F(DLLMiniVocabraDBTest, IdsAreAlphabeticalPositionsBySearchKeyThenHomographNumber) {
  db_.DefineTamanhoPagina(100);
  QString pagina;
  EXPECT_EQ(db_.ObtemPagina(1, 0, pagina), -1);
  EXPECT_EQ(pagina, QString::fromUtf8("Ñandu|0|ação|1|agir|2|amar|3|bonito|4|cantar|5|casa|6|casamento|7|"
                                      "manga\u00a01|8|manga\u00a02|9|pé-de-moleque|10|zebra|11|"));
}

// Matching ignores case and accents ("CASA", "acao" and "Ação" all find their entry), and a prefix
// finds the first entry that starts with it. "x" and "zz" have no such entry, and "" and "--" fold
// to nothing, so each gives -1.
TEST_F(DLLMiniVocabraDBTest, PositionIsTheFirstEntryWhoseKeyStartsWithTheText) {
  const std::pair<const char*, int> casos[] = {
      {"casa", 6}, {"CASA", 6}, {"cas", 6}, {"casam", 7}, {"manga", 8}, {"acao", 1}, {"Ação", 1},
      {"pe-de", 10}, {"ñ", 0}, {"x", -1}, {"zz", -1}, {"", -1}, {"--", -1},
  };
  for (const auto& [texto, id] : casos) EXPECT_EQ(db_.ObtemPosicaoPalavra(QString::fromUtf8(texto)), id) << texto;
}

TEST_F(DLLMiniVocabraDBTest, LetterListPagesTheLetterOnlyAndLeavesTheResultSetAlone) {
  total("*");
  db_.DefineTamanhoPagina(2);
  QString buffer;
  QString pagina;
  EXPECT_EQ(db_.ObtemPosicaoPalavra(QStringLiteral("c")), 5);
  EXPECT_EQ(db_.PesquisaMascara(QStringLiteral("c*"), buffer, 1), 3);
  // Mode 1 returns the id that follows the page, not an offset. Here "c" starts at id 5, two
  // entries are read, and 5 + 2 = 7.
  EXPECT_EQ(db_.ObtemPagina(1, 0, pagina), 7);  // a start below the letter reads from its first entry
  EXPECT_EQ(pagina, QStringLiteral("cantar|5|casa|6|"));
  // Id 7 is the last "c" entry, so this page ends the letter with -1.
  EXPECT_EQ(db_.ObtemPagina(1, 7, pagina), -1);
  EXPECT_EQ(pagina, QStringLiteral("casamento|7|"));
  // A start past the letter's last id gives an empty page, not entries of the next letter.
  EXPECT_EQ(db_.ObtemPagina(1, 8, pagina), -1);
  EXPECT_EQ(pagina, QString());
  EXPECT_EQ(db_.ObtemTotalResultados(), 12);
  // A letter with no entries pages nothing.
  EXPECT_EQ(db_.PesquisaMascara(QStringLiteral("y*"), buffer, 1), 0);
  EXPECT_EQ(db_.ObtemPagina(1, 0, pagina), -1);
  EXPECT_EQ(pagina, QString());
  // A letter that folds to nothing has no position and no entries.
  EXPECT_EQ(db_.ObtemPosicaoPalavra(QStringLiteral("-")), -1);
  EXPECT_EQ(db_.PesquisaMascara(QStringLiteral("-*"), buffer, 1), 0);
  EXPECT_EQ(db_.ObtemPagina(1, 0, pagina), -1);
  EXPECT_EQ(pagina, QString());
  EXPECT_EQ(db_.ObtemTotalResultados(), 12);
}

// '*' matches any run of characters in the folded key, and the homograph number is not part of the
// key. So "*a" finds both manga entries (8 and 9), while "ca*to" finds casamento but not cantar.
TEST_F(DLLMiniVocabraDBTest, MaskMatchesSearchKeysAndMakesTheResultSet) {
  const std::pair<const char*, QList<int>> casos[] = {
      {"ca*", {5, 6, 7}}, {"*a", {6, 8, 9, 11}}, {"*ção", {1}}, {"a*r", {2, 3}}, {"c*a", {6}},
      {"ca*to", {7}}, {"m*a*a", {8, 9}}, {"casa", {6}}, {"CASA", {6}}, {"pé-de*", {10}}, {"", {}}, {"--", {}},
  };
  for (const auto& [padrao, ids] : casos) {
    // For each pattern, the count returned, the stored total and the ids read back must all agree.
    EXPECT_EQ(total(padrao), ids.size()) << padrao;
    EXPECT_EQ(db_.ObtemTotalResultados(), ids.size()) << padrao;
    EXPECT_EQ(resultados(), ids) << padrao;
  }
  EXPECT_EQ(total("*"), 12);
  // Repeated '*' matches the same as a single one.
  EXPECT_EQ(total("**"), 12);
}

// total("a*") gives the three-entry set {1, 2, 3}. In mode 0 the returned start is an offset into
// that set, so the first page returns 2 and offset 2 holds amar.
TEST_F(DLLMiniVocabraDBTest, ResultPagesHaveThePageSizeAndEndWithMinusOne) {
  total("a*");  // ação, agir, amar
  db_.DefineTamanhoPagina(2);
  QString pagina;
  EXPECT_EQ(db_.ObtemPagina(0, 0, pagina), 2);
  EXPECT_EQ(pagina, QString::fromUtf8("ação|1|agir|2|"));
  EXPECT_EQ(db_.ObtemPagina(0, 2, pagina), -1);
  EXPECT_EQ(pagina, QStringLiteral("amar|3|"));
  EXPECT_EQ(db_.ObtemPagina(0, 3, pagina), -1);
  EXPECT_EQ(pagina, QString());
  EXPECT_EQ(db_.ObtemPagina(0, -5, pagina), 2);  // a negative start is the first page
  // An unknown mode gives -1 and an empty page.
  EXPECT_EQ(db_.ObtemPagina(7, 0, pagina), -1);
  EXPECT_EQ(pagina, QString());
  db_.DefineTamanhoPagina(0);  // ignored
  // Page size is still 2 after the zero, so the first page again ends at offset 2.
  EXPECT_EQ(db_.ObtemPagina(0, 0, pagina), 2);
}

// The flexible search ignores the homograph number and case. It finds every homograph and also
// finds inflected or conjugated forms through the entry that lists them. "canto" reaches cantar
// only because cantar uses amar's conjugation table.
TEST_F(DLLMiniVocabraDBTest, FlexibleSearchFindsAllHomographsAndTheEntriesListingTheForm) {
  const std::pair<QString, QList<int>> casos[] = {
      {QStringLiteral("manga"), {8, 9}},
      {QStringLiteral("manga") + kNbsp + u'2', {8, 9}},
      {QStringLiteral("casas"), {6}},
      {QStringLiteral("Bonita"), {4}},
      {QString::fromUtf8("ação"), {1}},
      {QStringLiteral("ama"), {3}},    // a conjugated form of amar
      {QStringLiteral("canto"), {5}},  // cantar shares amar's conjugation
      {QString::fromUtf8("ajo"), {2}},  // agir's variation rule
      {QStringLiteral("xyz"), {}},
      {QStringLiteral("."), {}},
  };
  for (const auto& [palavra, ids] : casos) {
    QString buffer;
    // The count and the result set left behind must agree, including zero for "xyz" and ".".
    EXPECT_EQ(db_.PesquisaFlexivel(palavra, 0, buffer), ids.size()) << palavra.toStdString();
    EXPECT_EQ(resultados(), ids) << palavra.toStdString();
  }
}

// The list leaves out the queried word itself: "casa" gives casas and casinha, while "casas" gives
// casa and casinha, each tagged with entry id 6. A word with no other forms gives -1 and clears
// the list.
TEST_F(DLLMiniVocabraDBTest, FormsListTheOtherFormsOfTheEntriesTheWordNames) {
  QString lista;
  EXPECT_EQ(db_.ObtemFormas(QStringLiteral("casa"), lista), 2);
  EXPECT_EQ(lista, QStringLiteral("casas|6|casinha|6|"));
  EXPECT_EQ(db_.ObtemFormas(QStringLiteral("casas"), lista), 2);
  EXPECT_EQ(lista, QStringLiteral("casa|6|casinha|6|"));
  EXPECT_EQ(db_.ObtemFormas(QStringLiteral("amar"), lista), 6);
  EXPECT_TRUE(lista.startsWith(QStringLiteral("amo|3|amas|3|ama|3|")));
  EXPECT_EQ(db_.ObtemFormas(QStringLiteral("zebra"), lista), -1);
  EXPECT_EQ(lista, QString());
}

// Only whole words of entry text count, not the headword. "acao" finds agir's entry (2), not ação
// (1), and "amo" does not match "amor". A '+' word must also occur, as "doce +ferreiro" giving
// nothing shows. A '*' in a word matches like a mask.
TEST_F(DLLMiniVocabraDBTest, ReverseSearchFindsWholeWordsOfTheText) {
  const std::pair<const char*, QList<int>> casos[] = {
      {"amor", {3}}, {"AMOR", {3}}, {"acao", {2}}, {"casa", {6}},  // the etymology counts, the headword not
      {"casa +ferreiro", {6}}, {"casa ferreiro", {6}}, {"doce", {8, 10}}, {"doce +amendoim", {10}},
      {"doce +ferreiro", {}}, {"+amor", {3}}, {"casamento", {}}, {"amo", {}},
      {"amar*", {8}}, {"*ção", {1, 2, 6}}, {"a*o", {1, 2}}, {"pra*", {2}}, {"doce +p*", {8}},
      {"*", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {"*  +*", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {".", {}}, {"", {}},
  };
  // reversa returns the result set, so each case checks the ids and their order, not the count.
  for (const auto& [texto, ids] : casos) EXPECT_EQ(reversa(texto), ids) << texto;
}

TEST_F(DLLMiniVocabraDBTest, ReverseSearchGivesStartZero) {
  QString buffer;
  std::int32_t inicio = 5;
  // The start is reset to 0 even though it came in as 5; the return value is the match count.
  EXPECT_EQ(db_.PesquisaReversa(QStringLiteral("amor"), buffer, 0, 0, inicio), 1);
  EXPECT_EQ(inicio, 0);
}

// Each case starts from the full set of 12 and applies its steps in order; the expected ids show
// what each step does. Op 3 with 19 keeps the nouns, two op-3 steps add up to {2, 3, 4, 5}, and op
// 2 with 22 narrows to {10}. The unknown op 9 changes nothing.
TEST_F(DLLMiniVocabraDBTest, FiltersNarrowTheResultSetOnce) {
  // Values are the filter codes plus 8: 11 noun, 13 verb, 14 slang, 1 adjective.
  using Passos = std::vector<std::pair<int, int>>;
  const std::pair<Passos, QList<int>> casos[] = {
      {{{0, 0}, {3, 19}, {1, 0}}, {0, 1, 6, 7, 8, 9, 10, 11}},
      {{{0, 0}, {3, 21}, {3, 9}, {1, 0}}, {2, 3, 4, 5}},
      {{{0, 0}, {3, 19}, {2, 22}, {1, 0}}, {10}},
      {{{0, 0}, {2, 22}, {1, 0}}, {10}},  // an intersection as the first step narrows the whole set
      {{{0, 0}, {3, 21}, {2, 9}, {1, 0}}, {}},
      {{{0, 0}, {1, 0}}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {{{0, 0}, {3, 16}, {1, 0}}, {}},  // value 16 (code 8) names no class
      {{{0, 0}, {3, 19}, {9, 0}, {1, 0}}, {0, 1, 6, 7, 8, 9, 10, 11}},
  };
  for (const auto& [passos, ids] : casos) {
    // Refills the set to all 12, so each case's filters apply to the whole dictionary.
    total("*");
    // The casts match the int16 parameters of DefineFiltro.
    for (const auto& [op, valor] : passos) db_.DefineFiltro(static_cast<std::int16_t>(op), static_cast<std::int16_t>(valor));
    EXPECT_EQ(db_.ObtemTotalResultados(), ids.size());
    EXPECT_EQ(resultados(), ids);
  }
  // The filter applied once, so a new search is not narrowed by it.
  EXPECT_EQ(total("*"), 12);  // the next search is not filtered
  EXPECT_EQ(db_.ObtemTotalResultados(), 12);
}

TEST_F(DLLMiniVocabraDBTest, EntryHtmlNeedsTheEntrysKey) {
  QString html;
  EXPECT_EQ(db_.ObtemVerbete(9, html, modMain::ChaveVerbete(9)), QStringLiteral("manga") + kNbsp + u'2');
  EXPECT_EQ(html, QString::fromUtf8(
                      "<span id=\"D_TIT\">manga</span><span id=\"D_SUP_TIT\">2</span><BR>"
                      "<span id=\"D_N_CG\"><a href=\"goto://s.f.\">s.f.</a></span><BR>"
                      "<span id=\"D_DEF\"><a href=\"goto://Parte\">Parte</a> <a href=\"goto://da\">da</a> "
                      "<a href=\"goto://roupa\">roupa</a> <a href=\"goto://que\">que</a> "
                      "<a href=\"goto://cobre\">cobre</a> <a href=\"goto://o\">o</a> "
                      "<a href=\"goto://braço\">braço</a>.</span>"));
  // Zero, off-by-one, negated and arbitrary keys must each fail. The title still comes back, but
  // the HTML is empty.
  const std::int32_t errada[] = {0, modMain::ChaveVerbete(9) + 1, -modMain::ChaveVerbete(9), 123456};
  for (const std::int32_t chave : errada) {
    EXPECT_EQ(db_.ObtemVerbete(9, html, chave), QStringLiteral("manga") + kNbsp + u'2') << chave;
    EXPECT_EQ(html, QString()) << chave;
  }
  // Ids outside 0..11 give no title and no HTML, even with the key made for that same id.
  for (const std::int32_t id : {-1, 12, 1 << 30}) {
    EXPECT_EQ(db_.ObtemVerbete(id, html, modMain::ChaveVerbete(id)), QString()) << id;
    EXPECT_EQ(html, QString());
  }
}

TEST_F(DLLMiniVocabraDBTest, EntryHtmlHasOneSpanPerElement) {
  QString html;
  EXPECT_EQ(db_.ObtemVerbete(6, html, modMain::ChaveVerbete(6)), QStringLiteral("casa"));
  const char* partes[] = {
      "<span id=\"D_TIT\">casa</span> <span id=\"D_ETM\"><a href=\"goto://do\">do</a> "
      "<a href=\"goto://lat.\">lat.</a> <a href=\"goto://casa\">casa</a></span><BR>",
      "<BR><span id=\"D_N_DEF\">1.</span> <span id=\"D_DEF\"><a href=\"goto://Construção\">Construção</a>",
      "<BR><span id=\"D_N_DEF\">2.</span> <span id=\"D_RUB\"><a href=\"goto://Fig\">Fig</a>.</span> <span id=\"D_DEF\">",
      "<BR><span id=\"D_TIT_LOC\"><a href=\"goto://casa\">casa</a> <a href=\"goto://de\">de</a> "
      "<a href=\"goto://ferreiro\">ferreiro</a></span> <span id=\"D_LOC\">",
      "<BR><span id=\"D_ACH\"><a href=\"goto://Palavra\">Palavra</a>",
  };
  // On failure, prints the missing part and the whole HTML.
  for (const char* parte : partes) EXPECT_TRUE(html.contains(QString::fromUtf8(parte))) << parte << "\n" << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("D_SUP_TIT")));
}

TEST_F(DLLMiniVocabraDBTest, ConjugationOfTheEntryThatHasIt) {
  // Conjugation is looked up by id; agir (2) and cantar (5) have one, and casa and the
  // out-of-range ids do not.
  EXPECT_TRUE(db_.TemConjugacao(2));
  EXPECT_TRUE(db_.TemConjugacao(5));
  for (const int id : {6, -1, 12}) EXPECT_FALSE(db_.TemConjugacao(id)) << id;
  const QString amar = QStringLiteral("ar") + kNbsp + QStringLiteral("o;as;a;amos;ais;am");
  EXPECT_EQ(db_.ObtemConjugacao(QStringLiteral("amar")), amar);
  // cantar returns exactly amar's string, since it shares amar's table.
  EXPECT_EQ(db_.ObtemConjugacao(QStringLiteral("cantar")), amar);
  // Lookup by word ignores case. agir's string has a different shape from amar's, with '|' inside
  // each item.
  EXPECT_EQ(db_.ObtemConjugacao(QStringLiteral("AGIR")),
            QStringLiteral("g|ir") + kNbsp + QStringLiteral("j|o;g|es;g|e;g|imos;g|is;g|em"));
  EXPECT_EQ(db_.ObtemConjugacao(QStringLiteral("casa")), QString());
  // Neither a non-verb nor an empty word has a conjugation.
  EXPECT_EQ(db_.ObtemConjugacao(QString()), QString());
}

TEST_F(DLLMiniVocabraDBTest, AbbreviationMeaningsEndWithAHiddenCharacter) {
  // The lookup trims spaces and ignores case but needs the period, so "lat" finds nothing. Each
  // meaning ends with '|', as in "verbo|veja|".
  const std::pair<const char*, const char*> casos[] = {
      {"lat.", "latim|"}, {"v.", "verbo|veja|"}, {" lat. ", "latim|"}, {"LAT.", "latim|"},
      {"lat", ""}, {"casa.", ""}, {"", ""},
  };
  for (const auto& [palavra, esperado] : casos) {
    EXPECT_EQ(db_.ExpandeAbreviatura(QString::fromUtf8(palavra)), QString::fromUtf8(esperado)) << palavra;
  }
}

TEST_F(DLLMiniVocabraDBTest, InfoGivesTheVersionTextAndTheCompanyLabel) {
  // Two fields joined by '|'.
  EXPECT_EQ(db_.ObtemInfoDados(), QString::fromUtf8("Dicionário de teste|Testes Ltda."));
}

// A query without AbreDados opens the data first, so "zebra" still gets id 11.
TEST_F(DLLMiniVocabraDBTest, OperationsBeforeAbreDadosOpenTheDataFirst) {
  DLLMiniVocabraDB novo(pasta_->path() + QStringLiteral("/dados"));
  EXPECT_EQ(novo.ObtemPosicaoPalavra(QStringLiteral("zebra")), 11);
}

TEST_F(DLLMiniVocabraDBTest, TheDataFolderMayBeAWindowsStylePath) {
  QString caminho = pasta_->path() + QStringLiteral("/dados");
  // Every '/' becomes '\\', so the constructor must accept backslash separators.
  caminho.replace(u'/', u'\\');
  DLLMiniVocabraDB windows(caminho);
  EXPECT_TRUE(windows.AbreDados());
}

}  // namespace
