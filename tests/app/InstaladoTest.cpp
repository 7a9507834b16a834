/*
 * Runs the real installed program against the registry and the dictionary component it finds on
 * its own, as a user who cannot write the installation folder. inicia builds the main window over
 * that registry, with a component factory over the installed data folder. It replaces any modal
 * dialog with mudaCorDoTitulo, which sets the title colour and presses OK. The test adds a note
 * and changes the entry style. It then checks that both the note and the style sheet land under
 * the user's data folder, and it reads the title's computed colour back from the page view.
 */
#include "AmostraCor.h"
#include "DLLMiniVocabraDB.h"
#include "FakeScreen.h"
#include "JanelaTeste.h"
#include "ProgramPaths.h"
#include "Registry.h"
#include "ScriptedDialogs.h"
#include "SingleInstance.h"
#include "VbColor.h"
#include "ViewHelpers.h"
#include "WebView.h"
#include "frmConfigVerbete.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The installed program run by a user who cannot write it. This test
// program sits in the installation's bin folder beside the program and is
// run by instalado.sh with the user's own folders in the environment:
// everything is found as the program finds it.
class Instalado : public ::testing::Test {
 protected:
  // The registry the program itself opens, not private test hives.
  Instalado() : registro(reg::Registry::openDefault(nullptr)) {}

  std::unique_ptr<frmMain> inicia() {
    // The data folder is read from the machine-wide value the installation wrote.
    const QString dados = CConfig(*registro, dialogs).LeRegLM(QStringLiteral("DirInstalado"), QString());
    Servicos servicos{*registro, dialogs, tela, instancia,
                      [dados] { return std::make_unique<DLLMiniVocabraDB>(paths::toFileSystem(dados)); },
                      QString(), {}, {}};
    // Each modal dialog the window opens runs this instead of waiting for a user; the only one
    // this test opens is the entry-appearance dialog.
    servicos.executaModal = [this](QDialog& dialogo) { mudaCorDoTitulo(dialogo); };
    auto janela = std::make_unique<frmMain>(std::move(servicos));
    // EXPECT, not ASSERT, because gtest's ASSERT macros only work in functions returning void.
    EXPECT_TRUE(JanelaTeste::iniciaAtiva(*janela));
    return janela;
  }

  // In the entry-appearance dialog: the title's colour becomes 123456, then OK.
  void mudaCorDoTitulo(QDialog& dialogo) {
    auto* elementos = dialogo.findChild<QComboBox*>(QStringLiteral("comboElementos"));
    ASSERT_NE(elementos, nullptr) << "not the entry-appearance dialog";
    elementos->setCurrentText(QStringLiteral("Título"));
    // The colour answer is scripted before the click on the colour sample asks for it.
    dialogs.answerColor(vb::fromQColor(QColor(0x12, 0x34, 0x56)));
    QTest::mouseClick(dialogo.findChild<AmostraCor*>(QStringLiteral("pictureCorElemento")), Qt::LeftButton);
    QTest::mouseClick(dialogo.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
  }

  static QString corDoTitulo(frmMain& janela) {
    auto* visao = qobject_cast<WebView*>(janela.visaoPagina());
    // Anything other than a WebView returns a marker, so a failed wait prints what was found.
    if (visao == nullptr) return QStringLiteral("(no page view)");
    // getComputedStyle gives "rgb(r, g, b)", so the hex colour 123456 reads as rgb(18, 52, 86); an
    // empty string means the page has no D_TIT element.
    return RunScript(visao->page(), QStringLiteral("var t = document.getElementById('D_TIT');"
                                                   "t ? getComputedStyle(t).color : ''"))
        .toString();
  }

  ScriptedDialogs dialogs;
  FakeScreen tela;
  LockFileInstance instancia;
  std::unique_ptr<reg::Registry> registro;
};

TEST_F(Instalado, NotesAndAChangedStyleGoToTheUsersDataFolderAndTheEntryShowsTheStyle) {
  const QString programa = paths::appPath();
  ASSERT_TRUE(paths::isInstalledProgramFolder()) << qPrintable(programa);
  // If the installation folder were writable, the test could not show that the program writes only
  // to the user's folder.
  ASSERT_FALSE(QFileInfo(programa).isWritable()) << "the test runs as a user who may write the installation";
  const QString usuario = paths::userDataDir();

  auto janela = inicia();
  frmMainTeste t(*janela);
  EXPECT_EQ(t.config.LeReg(QStringLiteral("DirNotas"), QString()), usuario + QStringLiteral("/notas"));
  ASSERT_TRUE(JanelaTeste::digita(*janela, QStringLiteral("casa"), QStringLiteral("casa")));
  janela->ComandoMenu(QStringLiteral("nota"));
  t.txtNota->setPlainText(QStringLiteral("nota instalada"));
  // Moving off "casa" to another entry is what writes the note; the test checks the file only
  // after this step.
  ASSERT_TRUE(JanelaTeste::digita(*janela, QStringLiteral("bola"), QStringLiteral("bola")));
  const QStringList notas = QDir(usuario + QStringLiteral("/notas")).entryList({QStringLiteral("id*.txt")});
  ASSERT_EQ(notas.size(), 1);
  QFile nota(usuario + QStringLiteral("/notas/") + notas[0]);
  ASSERT_TRUE(nota.open(QIODevice::ReadOnly));
  // The saved note ends with a CRLF line ending.
  EXPECT_EQ(nota.readAll(), QByteArray("nota instalada\r\n"));

  ASSERT_TRUE(JanelaTeste::digita(*janela, QStringLiteral("casa"), QStringLiteral("casa")));
  EXPECT_TRUE(t.m_Notas.EhVisivel());
  // 336699 is rgb(51, 102, 153); the wait is long because the page view loads asynchronously.
  ASSERT_TRUE(QTest::qWaitFor([&] { return corDoTitulo(*janela) == u"rgb(51, 102, 153)"; }, 20000))
      << qPrintable(corDoTitulo(*janela));  // the installed sheet's 336699
  // The menu command opens the entry-appearance dialog, which executaModal answers with
  // mudaCorDoTitulo.
  t.menus.mnu_configuraverbete->trigger();
  QFile folha(usuario + QStringLiteral("/css/estilo1.css"));
  ASSERT_TRUE(folha.open(QIODevice::ReadOnly));
  EXPECT_TRUE(folha.readAll().contains("#D_TIT { color: #123456;"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return corDoTitulo(*janela) == u"rgb(18, 52, 86)"; }, 20000))
      << qPrintable(corDoTitulo(*janela));
  // No message box was shown during the whole run.
  EXPECT_TRUE(dialogs.prompts().isEmpty()) << qPrintable(dialogs.prompts().join(u'\n'));
}

}  // namespace
