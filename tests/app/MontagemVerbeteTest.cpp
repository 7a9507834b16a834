/*
 * Tests MontagemVerbete's static helpers: how raw headwords are trimmed and cut, which letter a
 * word is listed under, and, over a mock component, the alternatives box, the forms of a phrase
 * and the conjugation lookup. Each mock expectation scripts one query: SetArgReferee fills the
 * page string passed by reference, and Return gives the count or status. Because NiceMock is used,
 * calls with no expectation run quietly.
 */
#include "MontagemVerbete.h"

#include "MockMiniVocabraDB.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

// The no-break space that separates a headword from its homograph number in the component's pages.
const QString kNbsp(QChar(160));

TEST(limpaVerbete, WordAndTitleOfARawHeadword) {
  const QString longo = QStringLiteral(" pneumoultramicroscopicossilicovulcanoconiose");
  // The cut takes 39 characters, counting the leading blank, and trimming then leaves 38.
  EXPECT_EQ(MontagemVerbete::limpaVerbete1(longo), QStringLiteral("pneumoultramicroscopicossilicovulcanoc"));
  EXPECT_EQ(MontagemVerbete::limpaVerbete1(longo).size(), 38);
  EXPECT_EQ(MontagemVerbete::limpaVerbete(QStringLiteral("manga") + kNbsp + u'2'), QStringLiteral("manga"));
  EXPECT_EQ(MontagemVerbete::limpaVerbete1(QStringLiteral("manga") + kNbsp + u'2'),
            QStringLiteral("manga") + kNbsp + u'2');
  // limpaVerbete, unlike limpaVerbete1, also drops the homograph mark, the dots and the colon.
  EXPECT_EQ(MontagemVerbete::limpaVerbete(QStringLiteral(" a.C.: ")), QStringLiteral("aC"));
}

// Only blanks are trimmed: a homograph mark at the 39-character cut stays.
TEST(limpaVerbete, TrimsBlanksOnly) {
  const QString corte = QString(38, u'a') + kNbsp;
  EXPECT_EQ(MontagemVerbete::limpaVerbete1(corte + u'2'), corte);
  // Only the plain space counts as a blank: the trailing no-break space here and the leading tab
  // below both stay.
  EXPECT_EQ(MontagemVerbete::limpaVerbete1(QStringLiteral(" :") + kNbsp), QStringLiteral(":") + kNbsp);
  EXPECT_EQ(MontagemVerbete::limpaVerbete1(QStringLiteral("\tcasa ")), QStringLiteral("\tcasa"));
}

// A word starting with a hyphen takes its letter from the key, lowercased. Any other word takes
// its own first letter lowercased, with its accent kept, so "ábaco" under key "a" gives "á".
TEST(letraDaLista, TheWordsOwnLetterOrItsKeysForASeparator) {
  const struct {
    const char* palavra;
    const char* letraChave;
    const char* letra;
  } casos[] = {{"Casa", "c", "c"}, {"ábaco", "a", "á"}, {"-logia", "l", "l"}, {"-Logia", "L", "l"}};
  for (const auto& c : casos) {
    EXPECT_EQ(MontagemVerbete::letraDaLista(QString::fromUtf8(c.palavra), QString::fromUtf8(c.letraChave)),
              QString::fromUtf8(c.letra))
        << c.palavra;
  }
}

// Over a mock component, with no window.
class MontagemVerbeteTest : public ::testing::Test {
 protected:
  NiceMock<MockMiniVocabraDB> db;
};

TEST_F(MontagemVerbeteTest, AlternativesLinkTheOtherEntriesWithRaisedHomographs) {
  // Three matches. The page lists "manga 1" as id 40, the entry shown, so it gets no link. "manga
  // 2" shows its number raised, and "mangas", having none, shows no sup.
  EXPECT_CALL(db, PesquisaFlexivel(QStringLiteral("manga"), 0, _)).WillOnce(Return(3));
  EXPECT_CALL(db, ObtemPagina(0, 0, _))
      .WillOnce(DoAll(SetArgReferee<2>(QStringLiteral("manga") + kNbsp + QStringLiteral("1|40|manga") + kNbsp +
                                       QStringLiteral("2|41|mangas|42|")),
                      Return(-1)));
  EXPECT_EQ(MontagemVerbete::MontaAlternativas(db, QStringLiteral("manga"), 40),
            QStringLiteral("<table  border=0 cellspacing=0 cellpadding=0><tr><td><span id='vAlternativas'>"
                           "<a href='goID://41'>manga<sup>2</sup></a><BR>"
                           "<a href='goID://42'>mangas</a><BR>"
                           "</span></td></tr></table>"));
}

TEST_F(MontagemVerbeteTest, NoBoxForASingleEntryOrNone) {
  // With one match the page is still read, but it holds only the shown entry, so no box is made.
  // With no match the page is not read, since ObtemPagina is expected just once.
  EXPECT_CALL(db, PesquisaFlexivel(_, 0, _)).WillOnce(Return(1)).WillOnce(Return(0));
  EXPECT_CALL(db, ObtemPagina(0, 0, _)).WillOnce(DoAll(SetArgReferee<2>(QStringLiteral("casa|7|")), Return(-1)));
  EXPECT_EQ(MontagemVerbete::MontaAlternativas(db, QStringLiteral("casa"), 7), QString());
  EXPECT_EQ(MontagemVerbete::MontaAlternativas(db, QStringLiteral("xyz"), 7), QString());
}

TEST_F(MontagemVerbeteTest, PhraseFormsFollowEachWord) {
  EXPECT_CALL(db, ObtemFormas(QStringLiteral("casa"), _))
      .WillOnce(DoAll(SetArgReferee<1>(QStringLiteral("casas|7|casinha") + kNbsp + QStringLiteral("2|8|")), Return(2)));
  EXPECT_CALL(db, ObtemFormas(QStringLiteral("azul"), _)).WillOnce(Return(-1));
  EXPECT_EQ(MontagemVerbete::ExpandeFormasFrase(db, QStringLiteral("casa azul")),
            QStringLiteral("casa casas casinha azul"));
}

// The alternatives box and the forms of a phrase read the component's pages
// as the word lists do: a word and the id after it, the last "|" optional,
// ids as 32-bit numbers; the links carry the ids as the page wrote them.
const QString kAbreAlternativas =
    QStringLiteral("<table  border=0 cellspacing=0 cellpadding=0><tr><td><span id='vAlternativas'>");
const QString kFechaAlternativas = QStringLiteral("</span></td></tr></table>");

// Sets both expectations afresh on each call, so every test here scripts a single page for
// "manga".
QString Alternativas(NiceMock<MockMiniVocabraDB>& db, const QString& pagina, std::int32_t ID) {
  EXPECT_CALL(db, PesquisaFlexivel(QStringLiteral("manga"), 0, _)).WillOnce(Return(3));
  EXPECT_CALL(db, ObtemPagina(0, 0, _)).WillOnce(DoAll(SetArgReferee<2>(pagina), Return(-1)));
  return MontagemVerbete::MontaAlternativas(db, QStringLiteral("manga"), ID);
}

TEST_F(MontagemVerbeteTest, AlternativesKeepALastPairWithoutItsFinalBar) {
  EXPECT_EQ(Alternativas(db, QStringLiteral("manga|40|mangas|41|mangaba|42"), 40),
            kAbreAlternativas + QStringLiteral("<a href='goID://41'>mangas</a><BR><a href='goID://42'>mangaba</a><BR>") +
                kFechaAlternativas);
  EXPECT_EQ(Alternativas(db, QStringLiteral("manga|40|mangas|41"), 40),
            kAbreAlternativas + QStringLiteral("<a href='goID://41'>mangas</a><BR>") + kFechaAlternativas);
}

TEST_F(MontagemVerbeteTest, AlternativesReadIdsAsWholeNumbers) {
  // " 41" is entry 41, the one shown, so it gets no link; "042" links as
  // written; "42.0" is no id, and the page is read no further.
  EXPECT_EQ(Alternativas(db, QStringLiteral("manga|40|manga1| 41|mangas|042|mangaba|42.0|manga2|43|"), 41),
            kAbreAlternativas +
                QStringLiteral("<a href='goID://40'>manga</a><BR><a href='goID://042'>mangas</a><BR>") +
                kFechaAlternativas);
}

TEST_F(MontagemVerbeteTest, PhraseFormsKeepALastPairWithoutItsFinalBar) {
  EXPECT_CALL(db, ObtemFormas(QStringLiteral("casa"), _))
      .WillOnce(DoAll(SetArgReferee<1>(QStringLiteral("casas|7|casinha|8")), Return(2)));
  EXPECT_EQ(MontagemVerbete::ExpandeFormasFrase(db, QStringLiteral("casa")), QStringLiteral("casa casas casinha"));
}

TEST_F(MontagemVerbeteTest, AnEntryWithoutConjugationAsksForNone) {
  EXPECT_CALL(db, TemConjugacao(5)).WillOnce(Return(false));
  // Times(0) proves that a false TemConjugacao stops the lookup before any conjugation is asked
  // for.
  EXPECT_CALL(db, ObtemConjugacao(_)).Times(0);
  EXPECT_EQ(MontagemVerbete::montaConjugacaoVerbete(db, 5, QStringLiteral("casa")), QString());
}

TEST_F(MontagemVerbeteTest, AHyphenatedVerbIsAskedForAgainWithoutItsPronoun) {
  EXPECT_CALL(db, TemConjugacao(5)).WillOnce(Return(true));
  {
    // The full hyphenated form is asked first. A reply of only the no-break space counts as none,
    // and only then is the verb asked for again without "-se".
    InSequence ordem;
    EXPECT_CALL(db, ObtemConjugacao(QStringLiteral("lembrar-se"))).WillOnce(Return(kNbsp));
    // The reply "ar", no-break space, "o" is enough to put "lembro" in the built table.
    EXPECT_CALL(db, ObtemConjugacao(QStringLiteral("lembrar")))
        .WillOnce(Return(QStringLiteral("ar") + kNbsp + u'o'));
  }
  EXPECT_TRUE(MontagemVerbete::montaConjugacaoVerbete(db, 5, QStringLiteral("lembrar-se")).contains(u"lembro"));
}

}  // namespace
