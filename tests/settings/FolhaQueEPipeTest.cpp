#include "frmConfigVerbete.h"

#include "Ansi.h"
#include "DesbloqueiaFifo.h"
#include "DialogosFixture.h"
#include "ResourceStrings.h"
#include "modCSS.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A style sheet swapped for a named pipe while the appearance dialog is
// open: OK neither waits on the pipe nor reads it. The pipe is not written
// over either, so OK names it as the cause and the dialog stays open with
// nothing saved.
class FolhaQueEPipe : public DialogosFixture {
 protected:
  FolhaQueEPipe() {
    world.write(QStringLiteral("program/mod.dat"), ansi::fromUnicode(QStringLiteral("A=<corAchega>;")));
    world.write(QStringLiteral("program/exemplo.htm"), "<estilo/>");
    dlg = std::make_unique<frmConfigVerbete>(frmConfigVerbete::Dependencias{
        config, dialogs, {}, [](QWidget* host, WebBrowser&) { return new QWidget(host); }});
    dlg->show();
    deixaRodar();
  }
  QString folha(int numero = 1) const { return world.programDir() + QStringLiteral("/css/estilo%1.css").arg(numero); }
  // Whether the one message `avisos` showed names `arquivo` as no regular file.
  static bool nomeia(const ScriptedDialogs& avisos, const QString& arquivo) {
    return avisos.prompts() == QStringList{LoadResString(925).arg(arquivo)};
  }

  std::unique_ptr<frmConfigVerbete> dlg;
};

TEST_F(FolhaQueEPipe, OkNeitherWaitsOnItNorReadsIt) {
  ASSERT_TRUE(dialogs.prompts().isEmpty());
  QFile::remove(folha());
  const DesbloqueiaFifo fifo(folha());
  ASSERT_TRUE(fifo.criada());
  QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
  EXPECT_FALSE(fifo.precisouDesbloquear()) << "OK waited on the pipe";
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(nomeia(dialogs, folha())) << qPrintable(dialogs.prompts().join(u'\n'));
  EXPECT_EQ(salvo(QStringLiteral("Achega - Cor ")), QStringLiteral("<nada>"));
}

// A pipe already in a sheet's place: the check before the dialog opens
// names it as the cause, without waiting on it.
TEST_F(FolhaQueEPipe, TheCheckBeforeTheDialogNamesItWithoutWaitingOnIt) {
  for (const int numero : {1, 3}) {
    ScriptedDialogs avisos;
    QFile::remove(folha(numero));
    const DesbloqueiaFifo fifo(folha(numero));
    ASSERT_TRUE(fifo.criada());
    EXPECT_FALSE(modCSS::VerificaGravacaoCSS(avisos, true));
    EXPECT_FALSE(fifo.precisouDesbloquear()) << "the check waited on the pipe";
    EXPECT_TRUE(nomeia(avisos, folha(numero))) << qPrintable(avisos.prompts().join(u'\n'));
    QFile::remove(folha(numero));
  }
}

}  // namespace
