/*
 * Drives the main window's reading path (typing, Enter, keys on the list and on the search field,
 * and requests for entries) and checks which component calls it makes and what ends up on screen.
 * The frmMainLeitura fixture runs over a fake dictionary that logs every call in chamadas, and
 * inicia clears that log, so tests assert only on calls they cause themselves. The frmMainPedido
 * fixture runs over a nice mock whose position look-up answers -1 by default, and each test
 * scripts its entries with verbete or ON_CALL. Both fixtures reach the window's internals through
 * the frmMainTeste wrapper in t, which is emplaced only once the window exists.
 */
#include "FakeMiniVocabraDB.h"
#include "JanelaTeste.h"
#include "MockMiniVocabraDB.h"
#include "TabelaChaves.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::AnyNumber;
using ::testing::DoAll;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

// The main window over a small scripted dictionary, started and shown.
class frmMainLeitura : public JanelaTeste {
 protected:
  // Must run first in each test. componente is a raw pointer into the component that the window
  // owns, so it is valid only while janela lives. Clearing the log last drops the calls made
  // during start-up.
  void inicia(std::vector<QString> palavras) {
    janela = criaJanela([this, palavras] {
      auto db = std::make_unique<FakeMiniVocabraDB>(palavras);
      componente = db.get();
      return db;
    });
    t.emplace(*janela);
    ASSERT_TRUE(iniciaAtiva(*janela));
    componente->chamadas.clear();
  }
  // Keeps only the position look-ups, in call order, such as "ObtemPosicaoPalavra(casa)".
  QStringList posicoesPedidas() const { return componente->chamadas.filter(QStringLiteral("ObtemPosicaoPalavra(")); }
  // Sends the key to whichever widget holds the focus, so every caller sets the focus first.
  void tecla(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }

  FakeMiniVocabraDB* componente = nullptr;
  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
};

// The list is sorted, so the ids are 0 abelha, 1 amigo, 2 bola, 3 casa, 4 casaco and 5 dado, and
// the letter "a" holds ids 0 and 1.
const std::vector<QString> kPalavras = {QStringLiteral("abelha"), QStringLiteral("amigo"), QStringLiteral("bola"),
                                        QStringLiteral("casa"),   QStringLiteral("casaco"), QStringLiteral("dado")};

TEST_F(frmMainLeitura, FastTypingRunsOneLookUp350msAfterTheLastKey) {
  inicia(kPalavras);
  t->painelBusca.txtEntrada.setFocus();
  // A 60 ms gap between keys is always below 350 ms, so no look-up can fall between two keys.
  QTest::keyClicks(&t->painelBusca.txtEntrada, QStringLiteral("casa"), Qt::NoModifier, 60);
  // No look-up may come sooner than 350 ms after the last key: wait for one
  // for less than that, then for as long as it takes.
  EXPECT_FALSE(QTest::qWaitFor([this] { return !posicoesPedidas().isEmpty(); }, 250));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !posicoesPedidas().isEmpty(); }, 20000));
  EXPECT_EQ(posicoesPedidas().first(), QStringLiteral("ObtemPosicaoPalavra(casa)"));
  // This filter also matches a look-up of "cas", so a count of one proves that no shorter prefix
  // was looked up on the way.
  EXPECT_EQ(componente->chamadas.filter(QStringLiteral("ObtemPosicaoPalavra(cas")).size(), 1);
  EXPECT_EQ(t->lista.ObtemPoslista(), 3);
}

TEST_F(frmMainLeitura, ATextWithoutPositionTriesItsPrefixesDownToTwoLetters) {
  inicia(kPalavras);
  // The blanks are trimmed first. The fake knows none of these texts, so the look-up drops one
  // letter at a time and stops at two letters: "x" alone is never asked for.
  t->BuscaPalavraDigitada(QStringLiteral(" xyzw "));
  EXPECT_EQ(posicoesPedidas(), QStringList({QStringLiteral("ObtemPosicaoPalavra(xyzw)"),
                                            QStringLiteral("ObtemPosicaoPalavra(xyz)"),
                                            QStringLiteral("ObtemPosicaoPalavra(xy)")}));
  // The wait picture goes even when nothing was found.
  EXPECT_FALSE(t->picAguarde->isVisible());
}

TEST_F(frmMainLeitura, BlanksOnlyReportTheListSelectionWithoutAskingForAPosition) {
  inicia(kPalavras);
  t->BuscaPalavraDigitada(QStringLiteral("   "));
  EXPECT_TRUE(posicoesPedidas().isEmpty());
}

TEST_F(frmMainLeitura, AnEntryOfAnotherLetterMovesTheLetterPickerAndTheList) {
  inicia(kPalavras);
  ASSERT_EQ(t->lista.ObtemLetraAtual(), QStringLiteral("a"));
  QString palavra;
  // palavra is an out-parameter that receives the headword of id 2.
  t->MostraVerbeteID(2, palavra, true, true);
  EXPECT_EQ(palavra, QStringLiteral("bola"));
  EXPECT_EQ(t->m_EscolheLetra.LetraSelecionada(), QChar('B'));
  EXPECT_EQ(t->lista.ObtemLetraAtual(), QStringLiteral("b"));
  const CHistorico& historico = t->m_Historico;
  // Steps are counted from 1, so Passo(Quantidade()) is the newest step.
  EXPECT_EQ(historico.Passo(historico.Quantidade()).getTitulo(), QStringLiteral("bola"));  // after the start page
  EXPECT_EQ(t->m_Buscas.Quantidade(), 1);
}

TEST_F(frmMainLeitura, EnterShowsAnExactEntryAtOnceAndMovesTheFocusToTheList) {
  inicia(kPalavras);
  t->painelBusca.txtEntrada.setFocus();
  // The text is in upper case: the look-up receives it exactly as typed, and the fake still maps
  // it to id 3.
  t->painelBusca.txtEntrada.setText(QStringLiteral("CASA"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(componente->chamadas.first(), QStringLiteral("ObtemPosicaoPalavra(CASA)"));
  EXPECT_EQ(t->lista.ObtemPoslista(), 3);
  EXPECT_EQ(QApplication::focusWidget(), t->PicLista);
  // A disabled search timer means that no delayed look-up follows the one that Enter made.
  EXPECT_FALSE(t->tmrBusca->Enabled());
}

// The headword of the entry found decides, and the entry shown is the one
// fetched for that.
TEST_F(frmMainLeitura, EnterLooksAnExactEntryUpAndFetchesItOnce) {
  inicia(kPalavras);
  // Gives id 3 a page of its own, so the browser check below proves that this fetch is the one on
  // screen.
  componente->htmls[3] = QStringLiteral("<b>casa</b>");
  t->painelBusca.txtEntrada.setFocus();
  t->painelBusca.txtEntrada.setText(QStringLiteral("casa"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(componente->chamadas.filter(QStringLiteral("ObtemPosicaoPalavra(casa)")),
            QStringList{QStringLiteral("ObtemPosicaoPalavra(casa)")});  // then the list of "c" is asked for
  EXPECT_EQ(componente->chamadas.filter(QStringLiteral("ObtemVerbete(")), QStringList{QStringLiteral("ObtemVerbete(3)")});
  EXPECT_EQ(t->m_browser.getHTML(), QStringLiteral("<b>casa</b>"));
}

TEST_F(frmMainLeitura, EnterWithAnEmptyFieldDoesNothing) {
  inicia(kPalavras);
  t->painelBusca.txtEntrada.setFocus();
  tecla(Qt::Key_Return);
  // Not even a position look-up is made: an empty field sends nothing to the component.
  EXPECT_TRUE(componente->chamadas.isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), &t->painelBusca.txtEntrada);
}

TEST_F(frmMainLeitura, LettersTypedOnTheListGoToTheSearchField) {
  inicia(kPalavras);
  struct Caso {
    bool caps;
    Qt::KeyboardModifiers mods;
    QString esperado;
  };
  // Caps Lock and Shift cancel each other out, so the letter is upper case only when exactly one
  // of them is on.
  const Caso casos[] = {{false, Qt::NoModifier, QStringLiteral("k")},
                        {false, Qt::ShiftModifier, QStringLiteral("K")},
                        {true, Qt::NoModifier, QStringLiteral("K")},
                        {true, Qt::ShiftModifier, QStringLiteral("k")}};
  for (const Caso& c : casos) {
    tela.caps = c.caps;
    t->PicLista->setFocus();
    tecla(Qt::Key_K, c.mods);
    // The text is the single letter each time, so each key replaces the field's text instead of
    // adding to it.
    EXPECT_EQ(t->painelBusca.txtEntrada.text(), c.esperado);
    EXPECT_EQ(QApplication::focusWidget(), &t->painelBusca.txtEntrada);
    EXPECT_EQ(t->painelBusca.txtEntrada.cursorPosition(), 1);
  }
  t->PicLista->setFocus();
  // F5 moves the focus to the field without typing anything, which leaves the field empty.
  tecla(Qt::Key_F5);
  EXPECT_EQ(t->painelBusca.txtEntrada.text(), QString());
  EXPECT_EQ(QApplication::focusWidget(), &t->painelBusca.txtEntrada);
  t->painelBusca.txtEntrada.setText(QStringLiteral("x"));
  t->PicLista->setFocus();
  // A digit is not forwarded, so both the text and the focus stay where they were.
  tecla(Qt::Key_5);
  EXPECT_EQ(t->painelBusca.txtEntrada.text(), QStringLiteral("x"));
  EXPECT_EQ(QApplication::focusWidget(), t->PicLista);
}

// Keys with Ctrl or Alt are commands (copy, select all, the menus): the
// focused control keeps them, and the search field its text.
TEST_F(frmMainLeitura, KeysWithCtrlOrAltAreNotTypedIntoTheSearchField) {
  inicia(kPalavras);
  t->painelBusca.txtEntrada.setText(QStringLiteral("casa"));
  for (const auto& [key, mods] : {std::pair{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
                                  {Qt::Key_K, Qt::AltModifier}, {Qt::Key_F5, Qt::ControlModifier}}) {
    t->PicLista->setFocus();
    tecla(key, mods);
    // Streaming the key puts its number into the failure message.
    EXPECT_EQ(t->painelBusca.txtEntrada.text(), QStringLiteral("casa")) << key;
    EXPECT_EQ(QApplication::focusWidget(), t->PicLista) << key;
  }
}

TEST_F(frmMainLeitura, UpAndDownInTheSearchFieldMoveTheList) {
  inicia(kPalavras);
  // Selects id 0, "abelha", so that Down has a next row to move to.
  t->lista.SelecionaItem(0);  // the list holds the two words of "a"
  t->painelBusca.txtEntrada.setFocus();
  t->painelBusca.txtEntrada.setText(QStringLiteral("ab"));
  // With the cursor inside the text, the checks show that Down is taken by the list and leaves the
  // cursor where it is.
  t->painelBusca.txtEntrada.setCursorPosition(1);
  tecla(Qt::Key_Down);
  EXPECT_EQ(t->lista.ObtemPoslista(), 1);
  EXPECT_EQ(t->painelBusca.txtEntrada.cursorPosition(), 1);
  EXPECT_TRUE(t->tmrLista->Enabled());  // the release shows the entry 200 ms later
  EXPECT_FALSE(t->tmrBusca->Enabled());
  // Left stays with the field: the cursor moves, and no search timer starts.
  tecla(Qt::Key_Left);
  EXPECT_EQ(t->painelBusca.txtEntrada.cursorPosition(), 0);
  EXPECT_FALSE(t->tmrBusca->Enabled());
}

// Over a mock component: what a request does, call by call.
class frmMainPedido : public JanelaTeste {
 protected:
  frmMainPedido() {
    // The callback receives the mock when the window opens it. db points into that mock, which the
    // window owns.
    janela = criaJanela(componenteQueAbre([this](Componente& componente) {
      db = &componente;
      ON_CALL(*db, ObtemPosicaoPalavra(_)).WillByDefault(Return(-1));
    }));
    t.emplace(*janela);
    EXPECT_TRUE(janela->Form_Load());
    t->selecionaLista(2);  // the results list: no letter list to sync
  }
  void verbete(std::int32_t id, const QString& titulo, const QString& html) {
    // SetArgReferee<1> writes html into the second argument, the out-parameter that carries the
    // page, and the value returned is the headword.
    ON_CALL(*db, ObtemVerbete(id, _, _)).WillByDefault(DoAll(SetArgReferee<1>(html), Return(titulo)));
  }

  NiceMock<MockMiniVocabraDB>* db = nullptr;
  std::unique_ptr<frmMain> janela;
  std::optional<frmMainTeste> t;
};

TEST_F(frmMainPedido, ANewerRequestLeavesOnlyItsOwnEffects) {
  verbete(2, QStringLiteral("lua"), QStringLiteral("<b>lua</b>"));
  // The fetch of id 1 queues a request for id 2 on a zero-delay timer, which fires only when the
  // event loop runs. The assertions then require that the overtaken request for id 1 leaves no
  // history step, page or search behind.
  ON_CALL(*db, ObtemVerbete(1, _, _)).WillByDefault(Invoke([this](std::int32_t, QString& html, std::int32_t) {
    html = QStringLiteral("<b>sol</b>");
    QTimer::singleShot(0, janela.get(), [this] {
      QString palavra;
      t->MostraVerbeteID(2, palavra, true, true);
    });
    return QStringLiteral("sol");
  }));
  QString palavra;
  t->MostraVerbeteID(1, palavra, true, true);
  ASSERT_EQ(t->m_Historico.Quantidade(), 1);
  EXPECT_EQ(t->m_Historico.Passo(1).getTitulo(), QStringLiteral("lua"));
  EXPECT_EQ(t->m_browser.getHTML(), QStringLiteral("<b>lua</b>"));
  EXPECT_EQ(t->m_Buscas.Quantidade(), 1);
}

TEST_F(frmMainPedido, ARunTimeErrorReplacesTheComponent) {
  ON_CALL(*db, ObtemVerbete(7, _, _)).WillByDefault(Invoke([](std::int32_t, QString&, std::int32_t) -> QString {
    throw std::runtime_error("falha");
  }));
  // The pointer is kept only to compare addresses: after the failure, Pesquisa must return a
  // different component.
  const IMiniVocabraDB* antigo = &t->Pesquisa();
  QString palavra;
  t->MostraVerbeteID(7, palavra, true, true);
  EXPECT_NE(&t->Pesquisa(), antigo);
  EXPECT_EQ(t->m_Historico.Quantidade(), 0);
}

// No page is coming after a failure, so the wait picture goes at once.
TEST_F(frmMainPedido, AFailingComponentTakesTheWaitPictureAway) {
  ON_CALL(*db, ObtemVerbete(_, _, _)).WillByDefault(::testing::Throw(std::runtime_error("component gone")));
  QString palavra;
  t->MostraVerbeteID(5, palavra, true, true);
  EXPECT_TRUE(t->picAguarde->isHidden());
}

TEST_F(frmMainPedido, TheKeyOfTheEntryGoesWithTheRequest) {
  // EXPECT_CALL requires exactly one call with id 3000 and ChaveVerbete(0) as its key.
  EXPECT_CALL(*db, ObtemVerbete(3000, _, modMain::ChaveVerbete(0))).WillOnce(Return(QStringLiteral("x")));
  QString palavra;
  t->MostraVerbeteID(3000, palavra, false, false);
}

TEST_F(frmMainPedido, ANegativeIdHidesTheWaitPicture) {
  // The picture is shown first, so the check below proves that the negative id hides it.
  t->picAguarde->show();
  QString palavra;
  t->MostraVerbeteID(-1, palavra, true, true);
  // isVisibleTo judges the picture against its parent alone, whether or not the window itself is
  // on screen.
  EXPECT_FALSE(t->picAguarde->isVisibleTo(t->picRecortaBrowser));
  EXPECT_EQ(t->m_Historico.Quantidade(), 0);
}

}  // namespace
