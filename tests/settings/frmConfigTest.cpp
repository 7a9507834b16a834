/*
 * Tests for the general options dialog, driven through its named controls with the fixture's
 * config, registry and scripted dialogs. The dialog gets a command callback and a callback that
 * receives the filters-sum value for the main window; the fixture stores that value in
 * somarJanela. The tests expect stored options to be read when the dialog is shown. Only OK may
 * write SomarFiltros, DirNotas and FormaApresentacao and send the DirNotas command, and the Word
 * add-in registration must stay as found. Cancel, the close box and Escape set Cancela and save
 * nothing.
 */
#include "frmConfig.h"

#include "DialogosFixture.h"
#include "Register.h"
#include "ResourceStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class ConfigGerais : public DialogosFixture {
 protected:
  ConfigGerais()
      : dlg(frmConfig::Dependencias{config, registry, dialogs, comando(), [this](int v) { somarJanela = v; }}) {
    QDir(world.programDir()).mkpath(QStringLiteral("notas"));  // as the build's program folder has it
  }
  // Opens the dialog as the main window does (shown, not run modally).
  void abre() {
    // Cleared on each opening, so a test sees whether this opening's exit set it.
    dlg.Cancela = false;
    dlg.show();
  }
  template <class T>
  T* controle(const char* nome) {
    T* c = dlg.findChild<T*>(QString::fromLatin1(nome));
    // Reports a missing control by its name, and the test goes on.
    EXPECT_NE(c, nullptr) << nome;
    return c;
  }
  void clica(const char* nome) { QTest::mouseClick(controle<QWidget>(nome), Qt::LeftButton); }
  QCheckBox* filtro() { return controle<QCheckBox>("checkFiltro0"); }
  QLineEdit* pasta() { return controle<QLineEdit>("txtDirNotas"); }
  QComboBox* modo() { return controle<QComboBox>("ComboApresentacao"); }
  QString notasPadrao() const { return world.programDir() + QStringLiteral("/notas"); }

  // Stays -1 until the callback runs, which lets a test tell a call with 0 from no call at all.
  int somarJanela = -1;
  frmConfig dlg;
};

TEST_F(ConfigGerais, OpensOnTheSavedOptions) {
  config.GravaReg(QStringLiteral("SomarFiltros"), QStringLiteral("1"));
  config.GravaReg(QStringLiteral("DirNotas"), QStringLiteral("/home/x/notas"));
  // The leading blank is expected to be read leniently, giving index 2.
  config.GravaReg(QStringLiteral("FormaApresentacao"), QStringLiteral(" 2"));
  Register::RegistraAddinWord(registry);
  abre();
  EXPECT_EQ(filtro()->checkState(), Qt::Checked);
  EXPECT_EQ(pasta()->text(), QStringLiteral("/home/x/notas"));
  EXPECT_EQ(modo()->currentIndex(), 2);
  // After RegistraAddinWord, the second filter box is expected to be hidden yet checked.
  EXPECT_FALSE(controle<QCheckBox>("checkFiltro1")->isVisible());
  EXPECT_TRUE(controle<QCheckBox>("checkFiltro1")->isChecked());
}

// The folder box shows Linux paths: the default, and a value an older
// settings file stored with "\"; without a writable notas in the program
// folder the default is the user's own.
TEST_F(ConfigGerais, TheFolderBoxShowsTheNotesFolderAsALinuxPath) {
  const QString doUsuario = world.dataHome() + QStringLiteral("/minivocabra/notas");
  const struct {
    const char* salvo;
    bool notasNoPrograma;
    QString mostrado;
  } casos[] = {
      {nullptr, true, notasPadrao()},
      {nullptr, false, doUsuario},
      {"program\\notas", false, notasPadrao()},
  };
  for (const auto& c : casos) {
    // The file put in place of the program's notas folder stays for the later cases, so the third
    // case also runs without that folder.
    if (!c.notasNoPrograma) world.replaceWithFile(QStringLiteral("program/notas"));
    // Saved as root\program\notas with a backslash; the box must show it as the program folder's
    // notas path.
    if (c.salvo) config.GravaReg(QStringLiteral("DirNotas"), world.root() + u'\\' + QString::fromLatin1(c.salvo));
    // Empty command and callback: this dialog is only shown, never confirmed.
    frmConfig novo(frmConfig::Dependencias{config, registry, dialogs, {}, {}});
    novo.show();
    EXPECT_EQ(novo.findChild<QLineEdit*>(QStringLiteral("txtDirNotas"))->text(), c.mostrado) << c.salvo;
  }
}

// Stored values the controls cannot show open as the defaults.
TEST_F(ConfigGerais, ReadsItsNumbersLenientlyAndOutOfRangeAsTheDefault) {
  const struct {
    const char* somar;
    const char* forma;
    Qt::CheckState filtro;
    int modo;
  } casos[] = {
      {nullptr, nullptr, Qt::Unchecked, 0}, {"2", "1x", Qt::PartiallyChecked, 1},
      {"7", "5", Qt::Unchecked, 0},         {"abc", "-1", Qt::Unchecked, 0},
  };
  for (const auto& c : casos) {
    ScriptedDialogs d;
    frmConfig novo(frmConfig::Dependencias{config, registry, d, {}, {}});
    // Written after the dialog is built and before it is shown, so the values must be read on
    // show. Each case writes over the one before; the first runs with nothing stored.
    if (c.somar) config.GravaReg(QStringLiteral("SomarFiltros"), QString::fromLatin1(c.somar));
    if (c.forma) config.GravaReg(QStringLiteral("FormaApresentacao"), QString::fromLatin1(c.forma));
    novo.show();
    EXPECT_EQ(novo.findChild<QCheckBox*>(QStringLiteral("checkFiltro0"))->checkState(), c.filtro) << c.somar;
    EXPECT_EQ(novo.findChild<QComboBox*>(QStringLiteral("ComboApresentacao"))->currentIndex(), c.modo) << c.forma;
    EXPECT_EQ(novo.findChild<QLineEdit*>(QStringLiteral("txtDirNotas"))->text(), notasPadrao());
  }
}

TEST_F(ConfigGerais, OkSavesTellsTheMainWindowAndKeepsTheAddinAsItWas) {
  abre();
  // The box starts unchecked, so one click makes SomarFiltros 1.
  clica("checkFiltro0");
  const QString minhas = world.root() + QStringLiteral("/minhas notas");
  QDir().mkpath(minhas);
  // The blanks on both sides are expected to be trimmed before saving.
  pasta()->setText(u' ' + minhas + u' ');
  modo()->setCurrentIndex(1);
  clica("cmdOK");
  EXPECT_FALSE(dlg.Cancela);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(salvo(QStringLiteral("SomarFiltros")), QStringLiteral("1"));
  EXPECT_EQ(salvo(QStringLiteral("DirNotas")), minhas) << "without the blanks around it";
  EXPECT_EQ(salvo(QStringLiteral("FormaApresentacao")), QStringLiteral("1"));
  EXPECT_EQ(somarJanela, 1);
  EXPECT_EQ(comandos, QStringList{QStringLiteral("DirNotas")});
  EXPECT_FALSE(Register::VerificaAddinInstalado(registry));
  EXPECT_TRUE(dialogs.prompts().isEmpty());
}

TEST_F(ConfigGerais, ABlankNotesFolderAsksFirst) {
  abre();
  pasta()->setText(QStringLiteral("   "));
  // Only the first question is answered No; the second OK gets the script's default Yes.
  dialogs.answer(dlg::vbNo);
  clica("cmdOK");
  ASSERT_EQ(dialogs.prompts(), QStringList{LoadResString(370)});
  EXPECT_EQ(dialogs.calls()[0].style, dlg::vbYesNo);
  EXPECT_EQ(dialogs.calls()[0].title, LoadResString(100));
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(salvo(QStringLiteral("DirNotas")), QStringLiteral("<nada>"));
  EXPECT_TRUE(comandos.isEmpty());

  clica("cmdOK");  // Yes
  EXPECT_FALSE(dlg.isVisible());
  // Once confirmed, the blank text is expected to be saved as typed, untrimmed.
  EXPECT_EQ(salvo(QStringLiteral("DirNotas")), QStringLiteral("   "));
  EXPECT_EQ(comandos, QStringList{QStringLiteral("DirNotas")});
}

// Cancel, the close box and Escape hide the dialog; the next opening shows
// the saved options again, whatever was left in the controls.
TEST_F(ConfigGerais, ClosingWithoutOkSavesNothingAndTheNextOpeningShowsTheSavedOptions) {
  config.GravaReg(QStringLiteral("DirNotas"), QStringLiteral("/srv/notas"));
  config.GravaReg(QStringLiteral("FormaApresentacao"), QStringLiteral("2"));
  for (const auto& sai : saidasSemOk([this] { return &dlg; })) {
    abre();
    filtro()->setCheckState(Qt::Checked);
    pasta()->clear();
    modo()->setCurrentIndex(0);
    sai();
    EXPECT_TRUE(dlg.Cancela);
    EXPECT_FALSE(dlg.isVisible());
    abre();
    EXPECT_EQ(filtro()->checkState(), Qt::Unchecked);
    EXPECT_EQ(pasta()->text(), QStringLiteral("/srv/notas"));
    EXPECT_EQ(modo()->currentIndex(), 2);
    // Hidden so the next exit in the loop starts from a closed dialog.
    dlg.hide();
  }
  EXPECT_EQ(salvo(QStringLiteral("SomarFiltros")), QStringLiteral("<nada>"));
  EXPECT_TRUE(comandos.isEmpty());
  EXPECT_EQ(somarJanela, -1);
  EXPECT_TRUE(dialogs.prompts().isEmpty()) << "no OK, so no question about a blank folder";
}

TEST_F(ConfigGerais, RestoreThenOkSavesTheDefaultsAndLeavesTheAddin) {
  config.GravaReg(QStringLiteral("SomarFiltros"), QStringLiteral("1"));
  config.GravaReg(QStringLiteral("DirNotas"), QStringLiteral("/x"));
  config.GravaReg(QStringLiteral("FormaApresentacao"), QStringLiteral("2"));
  Register::RegistraAddinWord(registry);
  abre();
  dialogs.answer(dlg::vbNo);
  // The first restore is refused with No; the second gets the default Yes.
  clica("cmdRestaurar");
  EXPECT_EQ(pasta()->text(), QStringLiteral("/x"));
  clica("cmdRestaurar");
  EXPECT_EQ(dialogs.prompts(), QStringList(2, LoadResString(709)));
  EXPECT_EQ(salvo(QStringLiteral("DirNotas")), QStringLiteral("/x")) << "nothing saved before OK";
  clica("cmdOK");
  EXPECT_EQ(salvo(QStringLiteral("SomarFiltros")), QStringLiteral("0"));
  EXPECT_EQ(salvo(QStringLiteral("DirNotas")), notasPadrao());
  EXPECT_EQ(salvo(QStringLiteral("FormaApresentacao")), QStringLiteral("0"));
  EXPECT_TRUE(Register::VerificaAddinInstalado(registry));
}

// As the main window opens it: modally, once per menu choice. A greyed box
// read from the settings is saved as it shows.
TEST_F(ConfigGerais, RunsModallyUntilOkAndKeepsAGreyedBox) {
  config.GravaReg(QStringLiteral("SomarFiltros"), QStringLiteral("2"));
  for (const char* botao : {"cmdCancelar", "cmdOK"}) {
    dlg.Cancela = false;
    // The zero-delay timer runs the click only once exec has started its event loop, as a user's
    // click would.
    QTimer::singleShot(0, &dlg, [this, botao] { clica(botao); });
    dlg.exec();
    EXPECT_EQ(dlg.Cancela, QByteArray(botao) == "cmdCancelar") << botao;
  }
  // Cancel comes first, then OK; the greyed 2 read from the settings is both saved and passed on
  // unchanged.
  EXPECT_EQ(salvo(QStringLiteral("SomarFiltros")), QStringLiteral("2"));
  EXPECT_EQ(somarJanela, 2);
}

TEST_F(ConfigGerais, TheFolderChooserReplacesTheFolderUnlessCancelled) {
  abre();
  const QString antes = pasta()->text();
  // No path is queued, so the chooser returns empty text, which must leave the box alone.
  clica("cmdAlteraDiretorio");  // cancelled
  EXPECT_EQ(pasta()->text(), antes);
  dialogs.answerPath(QStringLiteral("/srv/notas/"));
  clica("cmdAlteraDiretorio");
  // The trailing slash is dropped.
  EXPECT_EQ(pasta()->text(), QStringLiteral("/srv/notas"));
  EXPECT_EQ(dialogs.chooserTitles(), std::vector<QString>(2, QStringLiteral("Seleciona um diretório")));
}

// The chooser opens at the folder the box names, and at the home folder when
// the box names none that exists (not wherever the program was started).
TEST_F(ConfigGerais, TheFolderChooserOpensAtTheFolderInTheBoxOrAtHome) {
  const QString notas = notasPadrao();
  const struct {
    QString texto;
    QString inicio;
  } casos[] = {
      {notas, notas},
      {QStringLiteral("  ") + notas + QStringLiteral(" "), notas},
      {QStringLiteral("   "), QDir::homePath()},
      {notas + QStringLiteral("/falta"), QDir::homePath()},
      {QStringLiteral("notas"), QDir::homePath()},  // relative: to whatever folder the program runs in
  };
  abre();
  for (const auto& c : casos) {
    pasta()->setText(c.texto);
    clica("cmdAlteraDiretorio");
    // chooserFolders().back() is the start folder of the chooser just opened.
    EXPECT_EQ(dialogs.chooserFolders().back(), c.inicio) << c.texto.toStdString();
  }
}

}  // namespace
