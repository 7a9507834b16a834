#include "DLLMiniVocabraDB.h"
#include "DadosDeTeste.h"
#include "DesbloqueiaFifo.h"
#include "JanelaTeste.h"
#include "ResourceStrings.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The note box of the main window over the sample dictionary, with the
// notes in a folder of the test's own.
class frmMainNotas : public JanelaTeste {
 protected:
  frmMainNotas() { usaPastaNotasPropria(); }

  std::unique_ptr<frmMain> janela() {
    const QString dados = dadosteste::pastaExemplo();
    return criaJanela([dados] { return std::make_unique<DLLMiniVocabraDB>(dados); });
  }

  // What an input method hands the box when the user has composed `texto`.
  static void compoe(QWidget* caixa, const QString& texto) {
    QInputMethodEvent evento;
    evento.setCommitString(texto);
    QCoreApplication::sendEvent(caixa, &evento);
  }

  static void fecha(frmMain& janela) {
    janela.Form_QueryUnload();
    janela.Form_Unload();
  }

  // The entry "casa" on screen with a note typed whose folder is then
  // removed, so that it cannot be saved.
  ::testing::AssertionResult notaSemLugar(frmMain& w) {
    if (auto r = iniciaAtiva(w); !r) return r;
    if (auto r = digita(w, QStringLiteral("casa"), QStringLiteral("casa")); !r) return r;
    w.ComandoMenu(QStringLiteral("nota"));
    frmMainTeste(w).txtNota->setPlainText(QStringLiteral("sem lugar"));
    if (!QDir(world.notesDir()).removeRecursively()) return ::testing::AssertionFailure() << "the folder stayed";
    return ::testing::AssertionSuccess();
  }

  static QString pergunta() {
    return QStringLiteral("A anotação deste verbete não pôde ser gravada. Se o programa for fechado agora, ela será "
                          "perdida. Deseja fechar assim mesmo?");
  }
  QString recusado(const char* nome) const {
    return QStringLiteral("O arquivo %1/%2 da pasta de anotações não é um arquivo comum")
        .arg(world.notesDir(), QLatin1String(nome));
  }
};

TEST_F(frmMainNotas, ANoteInAnyScriptComesBackAfterTheProgramStartsAgain) {
  const QString nota = QStringLiteral("— € 日本 Привет 😀");
  {
    auto w = janela();
    frmMainTeste t(*w);
    ASSERT_TRUE(iniciaAtiva(*w));
    ASSERT_TRUE(digita(*w, QStringLiteral("casa"), QStringLiteral("casa")));
    w->ComandoMenu(QStringLiteral("nota"));
    ASSERT_TRUE(t.m_Notas.EhVisivel());
    t.txtNota->setFocus();
    QTest::keyClicks(t.txtNota, QStringLiteral("nota: "));
    compoe(t.txtNota, nota);
    ASSERT_TRUE(digita(*w, QStringLiteral("bola"), QStringLiteral("bola")));
    EXPECT_FALSE(t.m_Notas.EhVisivel());
    fecha(*w);
  }
  const QStringList arquivos = QDir(world.notesDir()).entryList({QStringLiteral("id*.txt")});
  ASSERT_EQ(arquivos.size(), 1);
  EXPECT_EQ(world.read(QStringLiteral("notas/") + arquivos[0]),
            (QStringLiteral("nota: ") + nota + QStringLiteral("\r\n")).toUtf8());

  auto w = janela();
  frmMainTeste t(*w);
  ASSERT_TRUE(iniciaAtiva(*w));
  ASSERT_TRUE(digita(*w, QStringLiteral("casa"), QStringLiteral("casa")));
  EXPECT_TRUE(t.m_Notas.EhVisivel());
  EXPECT_EQ(t.txtNota->toPlainText(), QStringLiteral("nota: ") + nota + u'\n');
  EXPECT_TRUE(dialogs.prompts().isEmpty()) << qPrintable(dialogs.prompts().join(u'\n'));
}

TEST_F(frmMainNotas, APipeForTheBitmapLetsTheProgramStartAndNamesIt) {
  const DesbloqueiaFifo fifo(world.notesDir() + QStringLiteral("/notas.dat"));
  ASSERT_TRUE(fifo.criada());
  auto w = janela();
  ASSERT_TRUE(iniciaAtiva(*w));
  ASSERT_TRUE(digita(*w, QStringLiteral("casa"), QStringLiteral("casa")));
  EXPECT_FALSE(fifo.precisouDesbloquear());
  ASSERT_EQ(dialogs.prompts().size(), 1);
  EXPECT_TRUE(dialogs.prompts()[0].startsWith(recusado("notas.dat"))) << qPrintable(dialogs.prompts()[0]);
  EXPECT_TRUE(splashEscondido) << "the message at start was under the splash";
}

TEST_F(frmMainNotas, APipeForANoteLetsItsEntryShowAndNamesIt) {
  std::int32_t id = -1;
  {
    auto w = janela();
    frmMainTeste t(*w);
    ASSERT_TRUE(iniciaAtiva(*w));
    ASSERT_TRUE(digita(*w, QStringLiteral("casa"), QStringLiteral("casa")));
    id = t.lista.ObtemPoslista();
    w->ComandoMenu(QStringLiteral("nota"));
    t.txtNota->setPlainText(QStringLiteral("casa"));
    fecha(*w);  // saves the note and its mark
  }
  const QString arquivo = world.notesDir() + QStringLiteral("/id%1.txt").arg(id, 6, 10, QLatin1Char('0'));
  ASSERT_TRUE(QFile::remove(arquivo));
  const DesbloqueiaFifo fifo(arquivo);
  ASSERT_TRUE(fifo.criada());
  auto w = janela();
  frmMainTeste t(*w);
  ASSERT_TRUE(iniciaAtiva(*w));
  ASSERT_TRUE(digita(*w, QStringLiteral("casa"), QStringLiteral("casa")));
  EXPECT_FALSE(fifo.precisouDesbloquear());
  EXPECT_FALSE(t.m_Notas.EhVisivel());
  ASSERT_EQ(dialogs.prompts().size(), 1);
  EXPECT_TRUE(dialogs.prompts()[0].startsWith(
      QStringLiteral("O arquivo %1 da pasta de anotações não é um arquivo comum").arg(arquivo)));
}

// Closing the window is the last chance to save the open note: one that
// cannot be saved (its folder gone) keeps the window open on a No, with the
// note in its box, and is given up only on a Yes.
TEST_F(frmMainNotas, ClosingWithANoteThatCannotBeSavedAsksBeforeLosingIt) {
  auto w = janela();
  frmMainTeste t(*w);
  ASSERT_TRUE(notaSemLugar(*w));

  dialogs.answer(dlg::vbNo);
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(t.m_Notas.EhVisivel());
  EXPECT_EQ(t.txtNota->toPlainText(), QStringLiteral("sem lugar"));
  ASSERT_EQ(dialogs.prompts(), QStringList{pergunta()});

  QDir().mkpath(world.notesDir());  // the folder is back: the close saves it
  EXPECT_TRUE(w->close());
  EXPECT_EQ(dialogs.prompts(), QStringList{pergunta()});
  EXPECT_EQ(QDir(world.notesDir()).entryList({QStringLiteral("id*.txt")}).size(), 1);
}

TEST_F(frmMainNotas, ClosingWithANoteThatCannotBeSavedClosesOnAYes) {
  auto w = janela();
  ASSERT_TRUE(notaSemLugar(*w));
  dialogs.answer(dlg::vbYes);
  EXPECT_TRUE(w->close());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(dialogs.prompts(), QStringList{pergunta()});  // the Yes was the last word: no second box
}

// The session's end asks nothing and waits on no box, not even the close's
// question when the session ends while it is open (its loop left, it
// answers as a box closed without a button). A note that cannot be saved is
// kept in a file of its own in the user's data folder, which the next start
// names, once.
class FimDeSessaoComNota : public frmMainNotas, public ::testing::WithParamInterface<bool> {};

TEST_P(FimDeSessaoComNota, KeepsTheNoteInAFileOfItsOwnThatTheNextStartNames) {
  const bool comPergunta = GetParam();
  {
    auto w = janela();
    ASSERT_TRUE(notaSemLugar(*w));
    if (comPergunta) {
      dialogs.answerWith([&w] {
        w->FechaFimDeSessao();
        return dlg::vbNo;
      });
      w->close();
    } else {
      w->FechaFimDeSessao();
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(dialogs.prompts(), comPergunta ? QStringList{pergunta()} : QStringList());
  }
  const QDir dados(world.dataHome() + QStringLiteral("/minivocabra"));
  const QStringList guardadas = dados.entryList({QStringLiteral(".anotacao-id*.txt")}, QDir::Files | QDir::Hidden);
  ASSERT_EQ(guardadas.size(), 1) << qPrintable(dados.entryList(QDir::AllEntries | QDir::Hidden).join(u' '));
  QFile guardada(dados.filePath(guardadas[0]));
  ASSERT_TRUE(guardada.open(QIODevice::ReadOnly));
  EXPECT_EQ(guardada.readAll(), QByteArray("sem lugar\r\n"));

  QDir().mkpath(world.notesDir());
  const QString arquivo = dados.filePath(guardadas[0].mid(1));
  const QString aviso = LoadResString(920).replace(QStringLiteral("%1"), arquivo);
  for (const int inicio : {1, 2}) {
    auto w = janela();
    ASSERT_TRUE(iniciaAtiva(*w));
    EXPECT_EQ(dialogs.prompts().count(aviso), 1) << inicio << qPrintable(dialogs.prompts().join(u'\n'));
    EXPECT_TRUE(QFile::exists(arquivo));
  }
}

INSTANTIATE_TEST_SUITE_P(, FimDeSessaoComNota, ::testing::Bool(),
                         [](const auto& caso) { return caso.param ? "WhileTheCloseAsks" : "WithNoBoxOpen"; });

// The stored notes folder missing at start (a drive not yet mounted): told
// as missing, as is a note saved meanwhile, which stays in its box, named
// while another entry is on screen. Once the folder is back, that note is
// saved there and the notes already there show.
TEST_F(frmMainNotas, ANotesFolderMissingAtStartIsUsedOnceItIsBack) {
  {
    auto w = janela();
    frmMainTeste t(*w);
    ASSERT_TRUE(iniciaAtiva(*w));
    ASSERT_TRUE(digita(*w, QStringLiteral("bola"), QStringLiteral("bola")));
    w->ComandoMenu(QStringLiteral("nota"));
    t.txtNota->setPlainText(QStringLiteral("de antes"));
    fecha(*w);
  }
  const QString fora = world.root() + QStringLiteral("/desmontada");
  ASSERT_TRUE(QDir().rename(world.notesDir(), fora));

  auto w = janela();
  frmMainTeste t(*w);
  ASSERT_TRUE(iniciaAtiva(*w));
  ASSERT_EQ(dialogs.prompts().size(), 1);
  EXPECT_TRUE(dialogs.prompts()[0].startsWith(QStringLiteral("O diretório de notas %1 não foi encontrado.")
                                                  .arg(world.notesDir())));
  ASSERT_TRUE(digita(*w, QStringLiteral("casa"), QStringLiteral("casa")));
  w->ComandoMenu(QStringLiteral("nota"));
  t.txtNota->setPlainText(QStringLiteral("esperando"));
  ASSERT_TRUE(digita(*w, QStringLiteral("abelha"), QStringLiteral("abelha")));
  ASSERT_EQ(dialogs.prompts().size(), 2);
  EXPECT_TRUE(dialogs.prompts()[1].startsWith(
      QStringLiteral("Não foi possível gravar a anotação: o diretório de notas %1 não foi encontrado.")
          .arg(world.notesDir())));
  EXPECT_EQ(t.txtNota->toPlainText(), QStringLiteral("esperando"));
  EXPECT_TRUE(t.lblDonoNota->isVisible());
  EXPECT_EQ(t.lblDonoNota->text(), QStringLiteral("Anotação de “casa”, ainda não gravada"));

  ASSERT_TRUE(QDir().rename(fora, world.notesDir()));
  ASSERT_TRUE(digita(*w, QStringLiteral("bola"), QStringLiteral("bola")));
  EXPECT_EQ(t.txtNota->toPlainText(), QStringLiteral("de antes\n"));
  EXPECT_TRUE(t.m_Notas.EhVisivel());
  EXPECT_FALSE(t.lblDonoNota->isVisible());
  EXPECT_EQ(QDir(world.notesDir()).entryList({QStringLiteral("id*.txt")}).size(), 2);
  EXPECT_EQ(dialogs.prompts().size(), 2) << qPrintable(dialogs.prompts().join(u'\n'));
}

}  // namespace
