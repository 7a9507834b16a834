#include "ClienteX.h"
#include "DesbloqueiaFifo.h"
#include "ProgramaEmCasa.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPrazoMs = 30000;

// The life of the program as a process on a real desktop: how it ends with
// the session, a second start, a start it must refuse.
class SessaoNoDesktop : public ::testing::Test {
 protected:
  // The program's main window once it is up, the splash gone and the focus
  // given to it; 0 when the copy ended first or it never came.
  Window esperaJanelaPrincipal(const QProcess& copia) {
    Window principal = 0;
    const bool veio = QTest::qWaitFor(
        [&] {
          principal = 0;
          bool splash = false;
          for (Window w : x.pilha()) {
            if (x.ehSplash(w)) splash = true;
            else if (x.titulo(w) == QStringLiteral("Minivocabra")) principal = w;
          }
          return copia.state() == QProcess::NotRunning || (principal != 0 && !splash && x.ativa() == principal);
        },
        kPrazoMs);
    return veio && copia.state() != QProcess::NotRunning ? principal : 0;
  }

  // Drags `janela` by the point `pega` of its inside by about
  // `deslocamento`, as the user drags the title area: a press that moves
  // hands the move to the window manager, which moves the window with the
  // pointer from there until the release. The pointer goes 20 pixels right
  // and is nudged by one until the manager has taken over, so the window
  // lands that far short, give or take a pixel.
  ::testing::AssertionResult arrasta(Window janela, QPoint pega, QPoint deslocamento) {
    const QPoint inicio = x.origem(janela);
    const QPoint ponto = inicio + pega;
    x.movePonteiro(ponto);
    x.botao(true);
    int passo = 0;
    const bool tomou = QTest::qWaitFor(
        [&] {
          x.movePonteiro(ponto + QPoint(20 + ++passo % 2, 0));
          return x.origem(janela) != inicio;
        },
        kPrazoMs);
    x.movePonteiro(ponto + deslocamento);
    const QPoint alvo = inicio + deslocamento - QPoint(20, 0);
    const auto chegou = [&] { return (x.origem(janela) - alvo).manhattanLength() <= 1; };
    const bool movida = tomou && QTest::qWaitFor(chegou, kPrazoMs);
    x.botao(false);
    if (movida) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window went to " << x.origem(janela).x() << ", "
                                         << x.origem(janela).y();
  }

  // Whether the screen's `area` shows a dark pixel (text on a white box).
  static bool temEscuro(const QRect& area) {
    const QImage imagem = ClienteX::naTela(area);
    for (int y = 0; y < imagem.height(); ++y) {
      for (int x = 0; x < imagem.width(); ++x) {
        if (qGray(imagem.pixel(x, y)) < 100) return true;
      }
    }
    return false;
  }

  // Whether the screen's `area` comes to show something else than `antes`.
  // Whether `area` shows a coloured pixel (a selection's highlight; text
  // and the box are grey).
  static bool temCor(const QRect& area) {
    const QImage imagem = ClienteX::naTela(area);
    for (int y = 0; y < imagem.height(); ++y) {
      for (int x = 0; x < imagem.width(); ++x) {
        if (QColor(imagem.pixel(x, y)).hsvSaturation() > 100) return true;
      }
    }
    return false;
  }

  static bool muda(const QRect& area, const QImage& antes) {
    return QTest::qWaitFor([&] { return ClienteX::naTela(area) != antes; }, kPrazoMs);
  }

  // A message box of the program, active, once it shows; 0 when the copy
  // ended first or it never came. `acima` tells whether the splash, while
  // it was seen with the box, was always below it.
  Window esperaCaixa(const QProcess& copia, bool* acima = nullptr) {
    Window caixa = 0;
    if (acima != nullptr) *acima = true;
    const bool veio = QTest::qWaitFor(
        [&] {
          const std::vector<Window> pilha = x.pilha();
          Window splash = 0;
          caixa = 0;
          for (Window w : pilha) {
            if (x.ehSplash(w)) splash = w;
            else if (x.titulo(w) == QStringLiteral("Dicionário Vocabra")) caixa = w;
          }
          if (acima != nullptr && caixa != 0 && splash != 0 &&
              std::find(pilha.begin(), pilha.end(), splash) > std::find(pilha.begin(), pilha.end(), caixa))
            *acima = false;
          return copia.state() == QProcess::NotRunning || (caixa != 0 && x.ativa() == caixa);
        },
        kPrazoMs);
    return veio && copia.state() != QProcess::NotRunning ? caixa : 0;
  }

  // The copy starts with its window at 100, 80 and 800 x 600 (Xvfb's 96
  // dots per inch: 15 twips a pixel).
  void abreEm800x600() {
    programa.grava("JanelaMax", "0");
    programa.grava("JanelaX", "1500");
    programa.grava("JanelaY", "1200");
    programa.grava("JanelaW", "12000");
    programa.grava("JanelaH", "9000");
  }

  // Looks "abelha" up by typing in the window of 800 x 600 whose inside
  // starts at `origem`, then opens its note box and types "nota" in it.
  ::testing::AssertionResult escreveNota(QPoint origem) {
    const QRect buscasAnteriores(origem + QPoint(25, 520), QSize(213, 63));
    QImage antes = ClienteX::naTela(buscasAnteriores);
    x.clica(origem + QPoint(100, 83));  // the search box
    x.digita("abelha");
    if (!muda(buscasAnteriores, antes))
      return ::testing::AssertionFailure() << "the look-up never showed among the previous searches";

    // The window manager may hold a click back while the keys pass: the
    // keys wait for the box's text cursor.
    const QRect nota(origem + QPoint(270, 504), QSize(520, 71));
    antes = ClienteX::naTela(nota);
    x.clica(origem + QPoint(800 - 123 + 12, 23));  // the note button
    if (!muda(nota, antes)) return ::testing::AssertionFailure() << "the note box never opened";
    x.clica(nota.center());
    if (!QTest::qWaitFor([&] { return temEscuro(QRect(nota.topLeft() + QPoint(3, 3), QSize(6, 16))); }, kPrazoMs))
      return ::testing::AssertionFailure() << "the note box never took the focus";
    x.digita("nota");
    // Shift+Home then selects the line. The program takes keys in the order
    // typed, so once the selection shows, every letter is in the box.
    x.teclas({XK_Shift_L, XK_Home});
    if (!QTest::qWaitFor([&] { return temCor(QRect(nota.topLeft() + QPoint(3, 3), QSize(40, 16))); }, kPrazoMs))
      return ::testing::AssertionFailure() << "the note never showed what was typed";
    return ::testing::AssertionSuccess();
  }

  // Ends the copy as a logout does; whether it ended by itself within
  // `prazoMs`, with a normal exit.
  static ::testing::AssertionResult terminaComSinal(QProcess& copia, int prazoMs = kPrazoMs) {
    if (::kill(static_cast<pid_t>(copia.processId()), SIGTERM) != 0) return ::testing::AssertionFailure() << "no kill";
    if (!copia.waitForFinished(prazoMs))
      return ::testing::AssertionFailure() << "still running " << prazoMs << " ms after the signal";
    if (copia.exitStatus() != QProcess::NormalExit || copia.exitCode() != 0)
      return ::testing::AssertionFailure() << "exit " << copia.exitCode();
    return ::testing::AssertionSuccess();
  }

  ClienteX x;
  ProgramaEmCasa programa;
};

// A logout or a shutdown ends the program with SIGTERM: it saves what a
// close saves, and ends by itself.
TEST_F(SessaoNoDesktop, ATermSignalSavesTheNoteThePlacementAndTheLastSearch) {
  abreEm800x600();
  QProcess& copia = programa.inicia();
  const Window principal = esperaJanelaPrincipal(copia);
  ASSERT_NE(principal, 0u);
  ASSERT_EQ(x.origem(principal), QPoint(100, 80));

  ASSERT_TRUE(arrasta(principal, QPoint(200, 20), QPoint(150, 100)));
  const QPoint origem = x.origem(principal);
  ASSERT_TRUE(escreveNota(origem));

  ASSERT_TRUE(terminaComSinal(copia));
  EXPECT_EQ(programa.salvo("JanelaMax"), QStringLiteral("0"));
  EXPECT_EQ(programa.salvo("JanelaX"), QStringLiteral(" %1").arg(origem.x() * 15));
  EXPECT_EQ(programa.salvo("JanelaY"), QStringLiteral(" %1").arg(origem.y() * 15));
  EXPECT_EQ(programa.salvo("HistTit4"), QStringLiteral("abelha"));
  const QStringList notas = QDir(programa.pastaNotas()).entryList({QStringLiteral("id*.txt")}, QDir::Files);
  ASSERT_EQ(notas.size(), 1) << qPrintable(QDir(programa.pastaNotas()).entryList(QDir::Files).join(u' '));
  QFile arquivo(programa.pastaNotas() + u'/' + notas.front());
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(arquivo.readAll(), QByteArray("nota\r\n"));
}

// The end of a session waits on no one: with the settings on a full disk,
// the save that fails is written to standard error, not asked about in a
// box, and the program ends within seconds.
TEST_F(SessaoNoDesktop, ATermSignalWithTheSettingsDiskFullEndsWithinSeconds) {
  const SmallDisk disco(256);
  if (!disco.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  const QString hive = disco.path() + QStringLiteral("/HKEY_CURRENT_USER.reg");
  ASSERT_TRUE(QFile::copy(programa.hive(), hive));
  QProcess& copia = programa.inicia(
      [&hive](QProcessEnvironment& ambiente) { ambiente.insert(QStringLiteral("MINIVOCABRA_HKCU"), hive); });
  ASSERT_NE(esperaJanelaPrincipal(copia), 0u);
  disco.fillLeaving(0);
  EXPECT_TRUE(terminaComSinal(copia, 5000));
}

// With the close's question open (a note the notes folder, gone, cannot
// take), the session's end still ends the program within seconds. The note
// is kept in a file of its own in the user's data folder, and the next
// start names it in a message.
TEST_F(SessaoNoDesktop, ATermSignalWhileTheCloseAsksEndsAndKeepsTheNoteForTheNextStart) {
  abreEm800x600();
  QProcess& copia = programa.inicia();
  const Window principal = esperaJanelaPrincipal(copia);
  ASSERT_NE(principal, 0u);
  const QPoint origem = x.origem(principal);
  ASSERT_TRUE(escreveNota(origem));
  ASSERT_TRUE(QDir(programa.pastaNotas()).removeRecursively());
  x.clica(origem + QPoint(800 - 22 + 8, 13));  // the close button
  ASSERT_NE(esperaCaixa(copia), 0u) << "the close did not ask";

  ASSERT_TRUE(terminaComSinal(copia, 5000));
  const QDir dados(programa.casa() + QStringLiteral("/data/minivocabra"));
  const QStringList guardadas = dados.entryList({QStringLiteral(".anotacao-id*.txt")}, QDir::Files | QDir::Hidden);
  ASSERT_EQ(guardadas.size(), 1) << qPrintable(dados.entryList(QDir::AllEntries | QDir::Hidden).join(u' '));
  QFile guardada(dados.filePath(guardadas.front()));
  ASSERT_TRUE(guardada.open(QIODevice::ReadOnly));
  EXPECT_EQ(guardada.readAll(), QByteArray("nota\r\n"));

  ASSERT_TRUE(QDir().mkpath(programa.pastaNotas()));
  QProcess& proxima = programa.inicia();
  ASSERT_NE(esperaCaixa(proxima), 0u) << "the next start named nothing";
  EXPECT_TRUE(QFile::exists(dados.filePath(guardadas.front().mid(1)))) << "not told under its plain name";
  x.teclas({XK_Return});
  EXPECT_NE(esperaJanelaPrincipal(proxima), 0u);
}

// Without a session's runtime folder, a lock file another user planted
// where the program once kept its lock in the shared temporary folder does
// not stop the start: the window shows.
TEST_F(SessaoNoDesktop, ALockFileAnotherUserPlantedDoesNotStopTheStart) {
  const QString temporaria = programa.casa() + QStringLiteral("/tmp");
  ASSERT_TRUE(QDir().mkpath(temporaria));
  ASSERT_EQ(::chmod(QFile::encodeName(temporaria).constData(), 01777), 0);
  const QString plantada = temporaria + QStringLiteral("/minivocabra.lock-%1").arg(::getuid());
  QFile arquivo(plantada);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("12345\nminivocabra\nalgures\n");
  arquivo.close();
  if (::getuid() == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(plantada).constData(), 65534, 65534), 0);  // nobody's
  }
  QProcess& copia = programa.inicia([&temporaria](QProcessEnvironment& ambiente) {
    ambiente.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    ambiente.insert(QStringLiteral("TMPDIR"), temporaria);
  });
  EXPECT_NE(esperaJanelaPrincipal(copia), 0u) << "the start ended, exit " << copia.exitCode();
}

// A message at start shows above the splash: a damaged settings file is
// told in a box the splash never covers.
TEST_F(SessaoNoDesktop, AMessageAtStartIsAboveTheSplash) {
  QFile hive(programa.hive());
  ASSERT_TRUE(hive.open(QIODevice::WriteOnly | QIODevice::Truncate));
  hive.write("isto não é REGEDIT4\n");
  hive.close();
  QProcess& copia = programa.inicia();
  bool acima = false;
  ASSERT_NE(esperaCaixa(copia, &acima), 0u) << "no message came";
  EXPECT_TRUE(acima) << "the splash covered the message";
}

// A second start ends without a message, and the user sees the program
// asked for: the first copy's window, out of the taskbar, on top, active.
TEST_F(SessaoNoDesktop, ASecondStartShowsTheMinimisedWindowOfTheFirst) {
  QProcess& primeira = programa.inicia();
  const Window principal = esperaJanelaPrincipal(primeira);
  ASSERT_NE(principal, 0u);
  x.minimiza(principal);
  ASSERT_TRUE(QTest::qWaitFor([&] { return x.estado(principal) == ClienteX::Estado::Minimizada; }, kPrazoMs));

  QProcess& segunda = programa.inicia();
  ASSERT_TRUE(segunda.waitForFinished(kPrazoMs));
  EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(segunda.exitCode(), 0);
  const auto naFrente = [&] {
    const std::vector<Window> pilha = x.pilha();
    return x.estado(principal) == ClienteX::Estado::Normal && !pilha.empty() && pilha.back() == principal &&
           x.ativa() == principal;
  };
  EXPECT_TRUE(QTest::qWaitFor(naFrente, kPrazoMs))
      << "state " << static_cast<int>(x.estado(principal)) << ", active " << x.ativa() << " for " << principal;
  EXPECT_EQ(primeira.state(), QProcess::Running);
}

// Run by root with the page engine's sandbox on, the engine would end the
// program at once and without a window: the user is told why in a message
// box, and the program ends when it is closed, before any window of its own.
TEST_F(SessaoNoDesktop, RootWithTheSandboxOnIsToldWhyTheProgramEnds) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root meets the engine's refusal";
  QProcess& copia = programa.inicia([](QProcessEnvironment& ambiente) {
    ambiente.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    ambiente.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
  });
  Window caixa = 0;
  bool outraJanela = false;
  const bool veio = QTest::qWaitFor(
      [&] {
        for (Window w : x.pilha()) {
          if (x.titulo(w) == QStringLiteral("Dicionário Vocabra")) caixa = w;
          else outraJanela = true;
        }
        return copia.state() == QProcess::NotRunning || (caixa != 0 && x.ativa() == caixa);
      },
      kPrazoMs);
  ASSERT_TRUE(veio && caixa != 0) << "the program ended without a message";
  x.teclas({XK_Return});
  ASSERT_TRUE(copia.waitForFinished(kPrazoMs));
  EXPECT_EQ(copia.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(copia.exitCode(), 1);
  EXPECT_FALSE(outraJanela) << "the splash or the main window showed";
}

// A pipe in place of the user's style sheet is never waited on: the entry
// is shown without it, a message names it, and the program still ends when
// asked.
TEST_F(SessaoNoDesktop, APipeInPlaceOfTheUsersStyleSheetIsNamedAndTheProgramStillEnds) {
  ASSERT_TRUE(programa.comoInstalado());
  ASSERT_TRUE(QDir().mkpath(programa.casa() + QStringLiteral("/data/minivocabra/css")));
  // Set free only after the waits below, so a program that hangs on it is seen.
  const DesbloqueiaFifo fifo(programa.casa() + QStringLiteral("/data/minivocabra/css/estilo1.css"),
                             std::chrono::seconds(3 * kPrazoMs / 1000));
  ASSERT_TRUE(fifo.criada());
  QProcess& copia = programa.inicia();
  const Window principal = esperaJanelaPrincipal(copia);
  ASSERT_NE(principal, 0u);

  x.clica(x.origem(principal) + QPoint(100, 83));  // the search box
  x.digita("abelha");
  const Window caixa = esperaCaixa(copia);
  EXPECT_NE(caixa, 0u) << "no message named the pipe";
  if (caixa != 0) x.teclas({XK_Return});

  // Not fatal, so the pipe is still checked when the end goes wrong.
  EXPECT_TRUE(terminaComSinal(copia));
  EXPECT_FALSE(fifo.precisouDesbloquear()) << "the program waited on the pipe";
}

}  // namespace
