#include "TravaNotas.h"

#include "DesbloqueiaFifo.h"
#include "FailingFileWriter.h"
#include "NotasFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

class NotasPasta : public NotasFixture {
 protected:
  bool ehFifo(const QString& nome) const {
    struct stat info {};
    return ::lstat(QFile::encodeName(em(nome)).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
  }
  QString recusado(const QString& nome) const {
    return QStringLiteral("O arquivo %1 da pasta de anotações não é um arquivo comum").arg(em(nome));
  }

  // Starts `comando` (the second program and its arguments, after any that
  // runs it), which saves `quantas` notes from the id `primeiro` on, `passo`
  // apart, once it has loaded the folder and been told to go on.
  static std::unique_ptr<QProcess> auxiliar(QStringList comando, const QString& pasta, int primeiro, int passo,
                                            int quantas) {
    auto processo = std::make_unique<QProcess>();
    comando << pasta << QString::number(primeiro) << QString::number(passo) << QString::number(quantas);
    processo->start(comando.takeFirst(), comando);
    return processo;
  }
  // Waits for `processo` to load the folder.
  static ::testing::AssertionResult carregou(QProcess& processo) {
    if (!processo.waitForStarted(30000)) return ::testing::AssertionFailure() << "the helper never started";
    while (!processo.canReadLine()) {
      if (!processo.waitForReadyRead(30000))
        return ::testing::AssertionFailure() << "the helper never loaded the folder: "
                                             << processo.readAllStandardError().toStdString();
    }
    if (processo.readLine().trimmed() != "pronto") return ::testing::AssertionFailure() << "the helper said else";
    return ::testing::AssertionSuccess();
  }
  // Lets `processo` save its notes and waits for its end.
  static void termina(QProcess& processo) {
    processo.write("\n");
    processo.closeWriteChannel();
    ASSERT_TRUE(processo.waitForFinished(120000));
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
  }
};

TEST_F(NotasPasta, ANoteKeepsEveryCharacterAndAnOlderNoteStillReads) {
  const QString texto = QStringLiteral("— € 日本 Привет 😀\nação");
  {
    Programa antes(mundo.notesDir());
    antes.notas.LeArquivo();
    antes.anota(42, texto);
    EXPECT_TRUE(antes.dialogos.prompts().isEmpty());
  }
  EXPECT_EQ(le(QStringLiteral("id000042.txt")), QStringLiteral("— € 日本 Привет 😀\r\nação\r\n").toUtf8());
  grava(QStringLiteral("id000043.txt"), "a\xe7\xe3o \x80 \x96 \xe9\r\n");  // Windows-1252
  grava(QStringLiteral("notas.dat"), bitmap({42, 43}));

  Programa depois(mundo.notesDir());
  depois.notas.LeArquivo();
  depois.notas.VerificaVerbete(42);
  EXPECT_EQ(depois.caixa.toPlainText(), texto + u'\n');
  depois.notas.VerificaVerbete(43);
  EXPECT_EQ(depois.caixa.toPlainText(), QStringLiteral("ação € – é\n"));
}

// The note stays in the box, open, with its entry while another entry is on
// screen; the next display change saves it where it belongs.
TEST_F(NotasPasta, ANoteThatCannotBeSavedStaysInTheBoxUntilTheNextTry) {
  FailingFileWriter gravador;
  Programa programa(mundo.notesDir(), gravador);
  programa.notas.LeArquivo();
  programa.notas.VerificaVerbete(7, QStringLiteral("sete"));
  programa.notas.setVisible(true);
  programa.caixa.setPlainText(QStringLiteral("importante"));
  gravador.failWritesTo(QStringLiteral(".txt"));
  programa.notas.VerificaVerbete(8, QStringLiteral("oito"));
  ASSERT_EQ(programa.dialogos.prompts().size(), 1);
  EXPECT_TRUE(programa.dialogos.prompts()[0].startsWith(QStringLiteral("Não foi possível inserir a anotação")));
  EXPECT_EQ(programa.caixa.toPlainText(), QStringLiteral("importante"));
  EXPECT_TRUE(programa.notas.EhVisivel());
  EXPECT_FALSE(QFile::exists(em(QStringLiteral("id000007.txt"))));
  // Named over the box while 8 is on screen: not taken for a note of 8.
  EXPECT_FALSE(programa.dono.isHidden());
  EXPECT_EQ(programa.dono.text(), QStringLiteral("Anotação de “sete”, ainda não gravada"));

  programa.caixa.appendPlainText(QStringLiteral("e mais"));  // still the note of 7
  programa.notas.VerificaVerbete(7, QStringLiteral("sete"));  // its own entry: nothing to name
  EXPECT_TRUE(programa.dono.isHidden());
  programa.notas.VerificaVerbete(-1);
  EXPECT_FALSE(programa.dono.isHidden());
  gravador.stopFailing();
  programa.notas.VerificaVerbete(9, QStringLiteral("nove"));
  EXPECT_EQ(le(QStringLiteral("id000007.txt")), QByteArray("importante\r\ne mais\r\n"));
  EXPECT_EQ(le(QStringLiteral("notas.dat")), bitmap({7}));
  EXPECT_FALSE(QFile::exists(em(QStringLiteral("id000008.txt"))));
  EXPECT_FALSE(programa.notas.EhVisivel());  // 9 has no note
  EXPECT_TRUE(programa.dono.isHidden());
  EXPECT_EQ(programa.dialogos.prompts().size(), 3);
}

// The user fixes the folder: a note the old one would not take goes to the
// new one.
TEST_F(NotasPasta, ANoteTheFolderWouldNotTakeGoesToTheFolderChosenNext) {
  const QString ausente = mundo.root() + QStringLiteral("/nao/existe");
  Programa programa(ausente);
  programa.notas.LeArquivo();
  programa.anota(3, QStringLiteral("guardada"));
  ASSERT_EQ(programa.dialogos.prompts().size(), 2);  // 894 at the load, 895 at the save
  EXPECT_EQ(programa.caixa.toPlainText(), QStringLiteral("guardada"));
  programa.notas.AlteraDir(mundo.notesDir());
  EXPECT_EQ(le(QStringLiteral("id000003.txt")), QByteArray("guardada\r\n"));
  EXPECT_EQ(le(QStringLiteral("notas.dat")), bitmap({3}));
  EXPECT_EQ(programa.dialogos.prompts().size(), 2);
  EXPECT_FALSE(QDir(ausente).exists());
}

TEST_F(NotasPasta, APipeInPlaceOfTheBitmapIsNamedAndNeverWaitedOn) {
  const DesbloqueiaFifo fifo(em(QStringLiteral("notas.dat")));
  ASSERT_TRUE(fifo.criada());
  Programa programa(mundo.notesDir());
  programa.notas.LeArquivo();
  programa.anota(3, QStringLiteral("sem lugar"));
  EXPECT_FALSE(fifo.precisouDesbloquear());
  const QStringList mensagens = programa.dialogos.prompts();
  ASSERT_EQ(mensagens.size(), 2);
  for (const QString& m : mensagens)
    EXPECT_TRUE(m.startsWith(recusado(QStringLiteral("notas.dat")))) << m.toStdString();
  EXPECT_TRUE(ehFifo(QStringLiteral("notas.dat")));
  EXPECT_EQ(programa.caixa.toPlainText(), QStringLiteral("sem lugar"));
}

TEST_F(NotasPasta, APipeInPlaceOfANoteIsNamedAndTheOtherNotesWork) {
  grava(QStringLiteral("notas.dat"), bitmap({4, 5}));
  grava(QStringLiteral("id000005.txt"), "cinco\r\n");
  const DesbloqueiaFifo fifo(em(QStringLiteral("id000004.txt")));
  ASSERT_TRUE(fifo.criada());
  Programa programa(mundo.notesDir());
  programa.notas.LeArquivo();
  programa.notas.VerificaVerbete(4);
  EXPECT_FALSE(fifo.precisouDesbloquear());
  ASSERT_EQ(programa.dialogos.prompts().size(), 1);
  EXPECT_TRUE(programa.dialogos.prompts()[0].startsWith(recusado(QStringLiteral("id000004.txt"))));
  EXPECT_FALSE(programa.notas.EhVisivel());
  programa.notas.VerificaVerbete(5);
  EXPECT_EQ(programa.caixa.toPlainText(), QStringLiteral("cinco\n"));
  EXPECT_TRUE(ehFifo(QStringLiteral("id000004.txt")));
  EXPECT_EQ(le(QStringLiteral("notas.dat")), bitmap({4, 5}));
}

// Links in a shared folder: one to another file of the user is never read
// nor written through, whereas one to a file inside the folder is followed.
TEST_F(NotasPasta, ALinkOutOfTheFolderNeverReachesItsTarget) {
  mundo.write(QStringLiteral(".profile"), "export PATH=...\n");
  mundo.write(QStringLiteral("segredo.txt"), "segredo\n");
  mundo.write(QStringLiteral("notas/sub/nove.txt"), "nove\r\n");
  grava(QStringLiteral("notas.dat"), bitmap({6, 9}));
  ASSERT_TRUE(QFile::link(mundo.root() + QStringLiteral("/segredo.txt"), em(QStringLiteral("id000006.txt"))));
  ASSERT_TRUE(QFile::link(em(QStringLiteral("sub/nove.txt")), em(QStringLiteral("id000009.txt"))));

  Programa programa(mundo.notesDir());
  programa.notas.LeArquivo();
  programa.notas.VerificaVerbete(9);
  EXPECT_EQ(programa.caixa.toPlainText(), QStringLiteral("nove\n"));
  programa.caixa.setPlainText(QStringLiteral("nove, editada"));
  programa.notas.VerificaVerbete(6);
  EXPECT_EQ(mundo.read(QStringLiteral("notas/sub/nove.txt")), QByteArray("nove, editada\r\n"));
  ASSERT_EQ(programa.dialogos.prompts().size(), 1);
  EXPECT_TRUE(programa.dialogos.prompts()[0].startsWith(recusado(QStringLiteral("id000006.txt"))));
  programa.anota(6, QStringLiteral("por cima"));
  EXPECT_EQ(programa.dialogos.prompts().size(), 2);
  EXPECT_EQ(mundo.read(QStringLiteral("segredo.txt")), QByteArray("segredo\n"));

  QFile::remove(em(QStringLiteral("notas.dat")));
  ASSERT_TRUE(QFile::link(mundo.root() + QStringLiteral("/.profile"), em(QStringLiteral("notas.dat"))));
  Programa outro(mundo.notesDir());
  outro.notas.LeArquivo();
  outro.anota(2, QStringLiteral("nota"));
  ASSERT_EQ(outro.dialogos.prompts().size(), 2);
  EXPECT_TRUE(outro.dialogos.prompts()[0].startsWith(recusado(QStringLiteral("notas.dat"))));
  EXPECT_EQ(mundo.read(QStringLiteral(".profile")), QByteArray("export PATH=...\n"));
  EXPECT_TRUE(QFileInfo(em(QStringLiteral("notas.dat"))).isSymLink());
}

// Two programs on one folder: each one's marks stay when the other saves,
// and a note the other saved shows at the next display.
TEST_F(NotasPasta, TwoProgramsKeepEachOthersMarksAndSeeEachOthersNotes) {
  Programa um(mundo.notesDir());
  Programa dois(mundo.notesDir());
  um.notas.LeArquivo();
  dois.notas.LeArquivo();
  um.anota(10, QStringLiteral("de um"));
  dois.anota(11, QStringLiteral("de dois"));
  EXPECT_EQ(le(QStringLiteral("notas.dat")), bitmap({10, 11}));
  dois.notas.VerificaVerbete(10);
  EXPECT_EQ(dois.caixa.toPlainText(), QStringLiteral("de um\n"));
  EXPECT_TRUE(dois.notas.EhVisivel());
}

TEST_F(NotasPasta, AFolderLockedByAnotherProgramKeepsTheNoteInTheBox) {
  Programa programa(mundo.notesDir());
  programa.notas.setPacienciaTrava(50ms);  // a short wait ends as the default one would
  programa.notas.LeArquivo();
  {
    const files::AdvisoryLock outro(TravaNotas::arquivo(mundo.notesDir()), 1s);
    ASSERT_TRUE(outro.held());
    programa.anota(12, QStringLiteral("espera"));
  }
  ASSERT_EQ(programa.dialogos.prompts().size(), 1);
  EXPECT_TRUE(programa.dialogos.prompts()[0].startsWith(QStringLiteral("Outro programa está gravando anotações na pasta %1.")
                                                      .arg(mundo.notesDir())));
  EXPECT_EQ(programa.caixa.toPlainText(), QStringLiteral("espera"));
  programa.notas.VerificaVerbete(-1);
  EXPECT_EQ(le(QStringLiteral("id000012.txt")), QByteArray("espera\r\n"));
}

// Two real programs save notes on neighbouring entries, whose marks share
// bytes of notas.dat, at the same time.
TEST_F(NotasPasta, TwoProcessesSavingAtOnceLeaveEveryNoteMarked) {
  constexpr int kPorProcesso = 60;
  std::array<std::unique_ptr<QProcess>, 2> processos;
  for (int i = 0; i < 2; ++i)
    processos[i] = auxiliar({QStringLiteral(GRAVA_NOTAS_AUXILIAR)}, mundo.notesDir(), 100 + i, 2, kPorProcesso);
  for (auto& p : processos) ASSERT_TRUE(carregou(*p));
  for (auto& p : processos) {  // both loaded: now both save
    termina(*p);
    EXPECT_EQ(p->exitCode(), 0) << "messages shown: " << p->readAllStandardError().toStdString();
  }
  const QByteArray marcas = le(QStringLiteral("notas.dat"));
  ASSERT_EQ(marcas.size(), MarcasNotas::Tamanho);
  for (int id = 100; id < 100 + 2 * kPorProcesso; ++id) {
    EXPECT_TRUE(QFile::exists(em(QStringLiteral("id%1.txt").arg(id, 6, 10, QLatin1Char('0'))))) << id;
    EXPECT_TRUE((static_cast<unsigned char>(marcas[id / 8]) >> (id % 8)) & 1) << id;
  }
}

// A folder a group shares, with notas.dat another user's, mode 644, as that
// user's saves leave it. A save writes a new file and renames it over the
// old one: in a folder the group may write, the program says nothing and
// saves; where the sticky bit keeps another user's file from being
// replaced, it says 503 at the load, as the save fails. The program runs
// as nobody of the group nogroup, which only root can arrange.
TEST_F(NotasPasta, AnotherUsersBitmapInASharedFolderIsToldOnlyWhenASaveWouldFail) {
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  const struct group* grupo = ::getgrnam("nogroup");
  if (::geteuid() != 0 || setpriv.isEmpty() || ::getpwnam("nobody") == nullptr || grupo == nullptr)
    GTEST_SKIP() << "needs root, setpriv and the user nobody of the group nogroup";
  // The helper where nobody may run it.
  const QString programa = mundo.root() + QStringLiteral("/grava_notas_auxiliar");
  ASSERT_TRUE(QFile::copy(QStringLiteral(GRAVA_NOTAS_AUXILIAR), programa));
  ASSERT_EQ(::chmod(QFile::encodeName(programa).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(mundo.root()).constData(), 0755), 0);
  const QByteArray pasta = QFile::encodeName(mundo.notesDir());
  ASSERT_EQ(::chown(pasta.constData(), 0, grupo->gr_gid), 0);
  const QString semGravacao = QStringLiteral("O diretório %1 não permite gravação").arg(mundo.notesDir());

  struct Caso {
    mode_t modo;
    bool grava;
  };
  for (const Caso caso : {Caso{02775, true}, Caso{01777, false}}) {
    QFile::remove(em(QStringLiteral("notas.dat")));  // made anew: root's
    grava(QStringLiteral("notas.dat"), bitmap({1}));
    ASSERT_EQ(::chmod(QFile::encodeName(em(QStringLiteral("notas.dat"))).constData(), 0644), 0);
    ASSERT_EQ(::chmod(pasta.constData(), caso.modo), 0);
    const auto processo = auxiliar({setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                    QStringLiteral("--clear-groups"), QStringLiteral("--"), programa},
                                   mundo.notesDir(), 20, 1, 1);
    ASSERT_TRUE(carregou(*processo)) << caso.modo;
    termina(*processo);
    const QString mensagens = QString::fromUtf8(processo->readAllStandardError());
    if (caso.grava) {
      EXPECT_EQ(processo->exitCode(), 0) << qPrintable(mensagens);
      EXPECT_EQ(le(QStringLiteral("notas.dat")), bitmap({1, 20}));
      EXPECT_EQ(le(QStringLiteral("id000020.txt")), QByteArray("nota 20\r\n"));
    } else {
      EXPECT_TRUE(mensagens.contains(semGravacao)) << qPrintable(mensagens);
      EXPECT_EQ(le(QStringLiteral("notas.dat")), bitmap({1}));
    }
  }
}

}  // namespace
