/*
 * Tests the headword cleaners and the two ways the main window reads a mocked component's pages.
 * MontaAlternativas builds the alternatives box from one flexible search and one page of
 * "word|id|" pairs. ExpandeFormasFrase follows each word of a phrase with the forms ObtemFormas
 * lists. Tests on the ComComponente fixture reach the mock through its raw pointer, and each
 * expectation fixes which calls the window makes and how many.
 */
#include "JanelaTeste.h"
#include "MockMiniVocabraDB.h"

#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

// U+00A0 separates a headword from its homograph number in the component's pages, as in "manga",
// kNbsp, "2".
const QString kNbsp(QChar(160));

TEST(limpaVerbete, WordAndTitleOfARawHeadword) {
  const QString longo = QStringLiteral(" pneumoultramicroscopicossilicovulcanoconiose");
  // The input is a blank plus 44 letters; the first 39 characters are kept, then the leading blank
  // is trimmed, leaving 38.
  EXPECT_EQ(frmMainTeste::limpaVerbete1(longo), QStringLiteral("pneumoultramicroscopicossilicovulcanoc"));
  EXPECT_EQ(frmMainTeste::limpaVerbete1(longo).size(), 38);
  EXPECT_EQ(frmMainTeste::limpaVerbete(QStringLiteral("manga") + kNbsp + u'2'), QStringLiteral("manga"));
  EXPECT_EQ(frmMainTeste::limpaVerbete1(QStringLiteral("manga") + kNbsp + u'2'), QStringLiteral("manga") + kNbsp + u'2');
  EXPECT_EQ(frmMainTeste::limpaVerbete(QStringLiteral(" a.C.: ")), QStringLiteral("aC"));
}

// Only blanks are trimmed: a homograph mark at the 39-character cut stays.
TEST(limpaVerbete, TrimsBlanksOnly) {
  // Here the 39 characters kept end in the non-breaking space, and that space survives the trim.
  const QString corte = QString(38, u'a') + kNbsp;
  EXPECT_EQ(frmMainTeste::limpaVerbete1(corte + u'2'), corte);
  EXPECT_EQ(frmMainTeste::limpaVerbete1(QStringLiteral(" :") + kNbsp), QStringLiteral(":") + kNbsp);
  EXPECT_EQ(frmMainTeste::limpaVerbete1(QStringLiteral("\tcasa ")), QStringLiteral("\tcasa"));
}

// Builds a window over a NiceMock component whose raw address it keeps in db, then runs Pesquisa
// before any test body.
class ComComponente : public JanelaTeste {
 protected:
  ComComponente() {
    janela = criaJanela([this] {
      auto p = std::make_unique<NiceMock<MockMiniVocabraDB>>();
      db = p.get();
      return p;
    });
    t.emplace(*janela);
    t->Pesquisa();
  }

  // The pointer does not own the mock, which went to the window through criaJanela's factory.
  NiceMock<MockMiniVocabraDB>* db = nullptr;
  std::unique_ptr<frmMain> janela;
  // It is optional because frmMainTeste needs the window, which exists only once criaJanela has
  // returned.
  std::optional<frmMainTeste> t;
};

TEST_F(ComComponente, AlternativesLinkTheOtherEntriesWithRaisedHomographs) {
  EXPECT_CALL(*db, PesquisaFlexivel(QStringLiteral("manga"), 0, _)).WillOnce(Return(3));
  EXPECT_CALL(*db, ObtemPagina(0, 0, _))
      .WillOnce(DoAll(SetArgReferee<2>(QStringLiteral("manga") + kNbsp + QStringLiteral("1|40|manga") + kNbsp +
                                       QStringLiteral("2|41|mangas|42|")),
                      Return(-1)));
  // The pairs are (manga 1, 40), (manga 2, 41) and (mangas, 42). Id 40 is the entry shown, so it
  // gets no link. The mark after the non-breaking space on 41 becomes a superscript 2.
  EXPECT_EQ(t->MontaAlternativas(QStringLiteral("manga"), 40),
            QStringLiteral("<table  border=0 cellspacing=0 cellpadding=0><tr><td><span id='vAlternativas'>"
                           "<a href='goID://41'>manga<sup>2</sup></a><BR>"
                           "<a href='goID://42'>mangas</a><BR>"
                           "</span></td></tr></table>"));
}

// No page is coming after a failure, so the wait picture goes at once.
TEST_F(ComComponente, AFailingComponentTakesTheWaitPictureAway) {
  // MostraVerbeteID must keep the exception inside, or the test would end with an error before its
  // check.
  ON_CALL(*db, ObtemVerbete(_, _, _)).WillByDefault(::testing::Throw(std::runtime_error("component gone")));
  QString palavra;
  t->MostraVerbeteID(5, palavra, true, true);
  EXPECT_TRUE(t->picAguarde->isHidden());
}

TEST_F(ComComponente, NoBoxForASingleEntryOrNone) {
  // Because ObtemPagina is expected exactly once, the second search, with a count of 0, must read
  // no page. The single entry, 7, is the one shown, so it yields no box.
  EXPECT_CALL(*db, PesquisaFlexivel(_, 0, _)).WillOnce(Return(1)).WillOnce(Return(0));
  EXPECT_CALL(*db, ObtemPagina(0, 0, _)).WillOnce(DoAll(SetArgReferee<2>(QStringLiteral("casa|7|")), Return(-1)));
  EXPECT_EQ(t->MontaAlternativas(QStringLiteral("casa"), 7), QString());
  EXPECT_EQ(t->MontaAlternativas(QStringLiteral("xyz"), 7), QString());
}

TEST_F(ComComponente, PhraseFormsFollowEachWord) {
  EXPECT_CALL(*db, ObtemFormas(QStringLiteral("casa"), _))
      .WillOnce(DoAll(SetArgReferee<1>(QStringLiteral("casas|7|casinha") + kNbsp + QStringLiteral("2|8|")), Return(2)));
  EXPECT_CALL(*db, ObtemFormas(QStringLiteral("azul"), _)).WillOnce(Return(-1));
  EXPECT_EQ(t->ExpandeFormasFrase(QStringLiteral("casa azul")), QStringLiteral("casa casas casinha azul"));
}

// The alternatives box and the forms of a phrase read the component's pages
// as the word lists do: a word and the id after it, the last "|" optional,
// ids as 32-bit numbers; the links carry the ids as the page wrote them.
const QString kAbreAlternativas =
    QStringLiteral("<table  border=0 cellspacing=0 cellpadding=0><tr><td><span id='vAlternativas'>");
const QString kFechaAlternativas = QStringLiteral("</span></td></tr></table>");

// Expects one search for "manga" and one page holding `pagina`, then builds a fresh frmMainTeste
// over the same window.
QString Alternativas(frmMain& janela, NiceMock<MockMiniVocabraDB>& db, const QString& pagina, std::int32_t ID) {
  EXPECT_CALL(db, PesquisaFlexivel(QStringLiteral("manga"), 0, _)).WillOnce(Return(3));
  EXPECT_CALL(db, ObtemPagina(0, 0, _)).WillOnce(DoAll(SetArgReferee<2>(pagina), Return(-1)));
  return frmMainTeste(janela).MontaAlternativas(QStringLiteral("manga"), ID);
}

TEST_F(ComComponente, AlternativesKeepALastPairWithoutItsFinalBar) {
  EXPECT_EQ(Alternativas(*janela, *db, QStringLiteral("manga|40|mangas|41|mangaba|42"), 40),
            kAbreAlternativas + QStringLiteral("<a href='goID://41'>mangas</a><BR><a href='goID://42'>mangaba</a><BR>") +
                kFechaAlternativas);
  EXPECT_EQ(Alternativas(*janela, *db, QStringLiteral("manga|40|mangas|41"), 40),
            kAbreAlternativas + QStringLiteral("<a href='goID://41'>mangas</a><BR>") + kFechaAlternativas);
}

TEST_F(ComComponente, AlternativesReadIdsAsWholeNumbers) {
  // " 41" is entry 41, the one shown, so it gets no link; "042" links as
  // written; "42.0" is no id, and the page is read no further.
  EXPECT_EQ(Alternativas(*janela, *db, QStringLiteral("manga|40|manga1| 41|mangas|042|mangaba|42.0|manga2|43|"), 41),
            kAbreAlternativas +
                QStringLiteral("<a href='goID://40'>manga</a><BR><a href='goID://042'>mangas</a><BR>") +
                kFechaAlternativas);
}

TEST_F(ComComponente, PhraseFormsKeepALastPairWithoutItsFinalBar) {
  EXPECT_CALL(*db, ObtemFormas(QStringLiteral("casa"), _))
      .WillOnce(DoAll(SetArgReferee<1>(QStringLiteral("casas|7|casinha|8")), Return(2)));
  EXPECT_EQ(t->ExpandeFormasFrase(QStringLiteral("casa")), QStringLiteral("casa casas casinha"));
}

}  // namespace
