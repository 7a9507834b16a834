#include "FormasConjugacao.h"
#include "LeituraConjugacao.h"
#include "ValidaConjugacao.h"

#include <gtest/gtest.h>

namespace {

QString dados(const char* regra, const char* formas) {
  return QString::fromUtf8(regra) + QChar(160) + QString::fromUtf8(formas);
}

TEST(LeituraConjugacao, FormsFallIntoTensesAndPersonsAsTheTablesWalkThem) {
  const struct {
    int indice, tempo, pessoa;
  } casos[] = {{0, 1, 0},   {5, 1, 5},   {6, 2, 0},   {53, 9, 5},  {54, 10, 1}, {58, 10, 5},
               {59, 11, 0}, {64, 11, 5}, {65, 12, 5}, {66, 13, 0}, {71, 13, 5}, {72, 14, 0}};
  for (const auto& c : casos) {
    const dicionario::LugarDaForma lugar = dicionario::lugarDaForma(c.indice);
    EXPECT_EQ(lugar.tempo, c.tempo) << c.indice;
    EXPECT_EQ(lugar.pessoa, c.pessoa) << c.indice;
  }
}

TEST(ValidaConjugacao, SoundDataPasses) {
  EXPECT_EQ(dicionario::problemaDaConjugacao(QStringLiteral("amar"), dados("ar", "o;as;a")), QString());
  EXPECT_EQ(dicionario::problemaDaConjugacao(QStringLiteral("agir"), dados("g|ir", "j|o;g|es;/")), QString());
  EXPECT_EQ(dicionario::problemaDaConjugacao(QStringLiteral("ser"), dados("ser", "")), QString());
}

// Under a variation rule every shown form is R|F or "/": only a gerund or
// participle may be left empty (it leaves no row), so the program can always
// build the tables from data that passes.
TEST(ValidaConjugacao, UnderAVariationRuleOnlyNominalFormsMayBeEmpty) {
  const QStringList pessoais(65, QStringLiteral("g|e"));  // the 9 tenses, the imperative and the infinitive
  const QString todas = pessoais.join(u';');
  const struct {
    QString formas;
    bool sao;
  } casos[] = {
      {QStringLiteral(";g|es"), false},
      {QStringLiteral("j|o;;g|e"), false},
      {pessoais.mid(1).join(u';') + u';', false},         // the last personal form empty
      {todas + QStringLiteral(";;g|ido"), true},          // no gerund
      {todas + QStringLiteral(";g|indo;g|ido;;"), true},  // fewer participles
      {QString(), true},                                  // no forms at all
  };
  for (const auto& c : casos) {
    const QString d = QStringLiteral("g|ir") + QChar(160) + c.formas;
    EXPECT_EQ(dicionario::problemaDaConjugacao(QStringLiteral("agir"), d).isEmpty(), c.sao) << c.formas.toStdString();
  }
}

// A personal form always has a row in the tables: left empty it would show
// the bare stem as a form of the verb.
TEST(ValidaConjugacao, APersonalFormIsNeverEmpty) {
  EXPECT_NE(dicionario::problemaDaConjugacao(QStringLiteral("amar"), dados("ar", "o;;a")), QString());
  EXPECT_EQ(dicionario::problemaDaConjugacao(QStringLiteral("amar"), dados("ar", "o;as;a")), QString());
}

// A character 0 in a rule would seem to occur at the end of any verb.
TEST(ValidaConjugacao, ARuleWithACharacterZeroIsRefused) {
  const QChar zero(0);
  const QString regras[] = {QStringLiteral("g|") + zero, zero + QStringLiteral("|ir"), QStringLiteral("i") + zero};
  for (const QString& regra : regras) {
    EXPECT_NE(dicionario::problemaDaConjugacao(QStringLiteral("agir"), regra + QChar(160) + QStringLiteral("/")), QString())
        << regra.toStdString();
  }
}

TEST(FormasConjugacao, PlainAndVariationRulesGiveTheShownForms) {
  EXPECT_EQ(dicionario::formasDaConjugacao(QStringLiteral("amar"), dados("ar", "o;as;/;;o")),
            (QStringList{QStringLiteral("amo"), QStringLiteral("amas")}));
  EXPECT_EQ(dicionario::formasDaConjugacao(QStringLiteral("agir"), dados("g|ir", "j|o;g|es;/;g|/")),
            (QStringList{QStringLiteral("ajo"), QStringLiteral("ages")}));
  EXPECT_EQ(dicionario::formasDaConjugacao(QStringLiteral("ir"), dados("ir", "vou;vais")),
            (QStringList{QStringLiteral("vou"), QStringLiteral("vais")}));
  EXPECT_EQ(dicionario::formasDaConjugacao(QString::fromUtf8("começar"), dados("ç|ar", "c|ei;ç|ou")),
            (QStringList{QString::fromUtf8("comecei"), QString::fromUtf8("começou")}));
}

// The tables show R|F as the template with R, then F; what follows a
// second "|" is not part of the form, for the search either.
TEST(FormasConjugacao, AVariationFormEndsAtItsSecondBar) {
  EXPECT_EQ(dicionario::formasDaConjugacao(QStringLiteral("agir"), dados("g|ir", "j|o|x;g|es|")),
            (QStringList{QStringLiteral("ajo"), QStringLiteral("ages")}));
}

}  // namespace
