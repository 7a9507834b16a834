/*
 * Starts the program on the sample data copied into folders named with accented Latin and Cyrillic
 * letters, with settings files written in .reg form that name those folders in UTF-8. Each run
 * checks that start-up raises no dialog, that the version text reads the data, and that a note
 * lands in the notes folder the settings name. The two parameters swap which script names the data
 * folder and which names the notes folder.
 */
#include "JanelaTeste.h"
#include "MontaTextoVersao.h"
#include "modMain.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct Pastas {
  const char* dados;  // under the test's root, UTF-8
  const char* notas;
};
// Lets gtest print a parameter as its two folder names.
void PrintTo(const Pastas& p, std::ostream* os) { *os << p.dados << " / " << p.notas; }

// The program started as it ships on folders named in other scripts: the
// settings files say where the data and the notes are in UTF-8, as the build
// and the program write them.
class frmMainCaminhos : public JanelaTeste, public ::testing::WithParamInterface<Pastas> {
 protected:
  // Joins a UTF-8 relative path to the test's root folder.
  QString pasta(const char* relativa) const { return world.root() + u'/' + QString::fromUtf8(relativa); }

  void preparaPastas() {
    QDir().mkpath(pasta(GetParam().dados));
    QDir().mkpath(pasta(GetParam().notas));
    const QDir amostra(QStringLiteral(MINIVOCABRA_SAMPLE_DATA_DIR));
    // Only the sample folder's files are copied, not its subfolders.
    for (const QString& arquivo : amostra.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(amostra.filePath(arquivo), pasta(GetParam().dados) + u'/' + arquivo));
    // The machine settings name the data folder as "DirInstalado", and the user settings name the
    // notes folder as "DirNotas", each as raw UTF-8 bytes between quotes.
    world.write(QStringLiteral("HKEY_LOCAL_MACHINE.reg"),
                "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvanta\\MiniVocabra]\n\"DirInstalado\"=\"" +
                    pasta(GetParam().dados).toUtf8() + "\"\n\"Instalacao\"=\"1\"\n");
    world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg"),
                "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Corvanta\\MiniVocabra]\n\"DirNotas\"=\"" +
                    pasta(GetParam().notas).toUtf8() + "\"\n\"Instalacao\"=\"1\"\n");
  }
};

TEST_P(frmMainCaminhos, StartsOnTheDataAndKeepsNotesInTheFolderTheSettingsName) {
  preparaPastas();
  reg::Registry registro(world.userHive(), world.machineHive(), nullptr);
  auto janela = criaJanela(modMain::FabricaPesquisa(registro, dialogs), QString(), &registro);
  frmMainTeste t(*janela);
  ASSERT_TRUE(iniciaAtiva(*janela));
  // gtest builds the streamed message only when the check fails, so front() is reached only when
  // at least one dialog was recorded.
  EXPECT_TRUE(dialogs.calls().empty()) << qPrintable(dialogs.calls().front().prompt);
  EXPECT_TRUE(modMain::MontaTextoVersao(t.config, t.Pesquisa()).contains(QStringLiteral("(v1.0/c")));

  t.m_Notas.VerificaVerbete(5);
  t.m_Notas.setVisible(true);
  t.txtNota->setPlainText(QStringLiteral("nota"));
  // Moving to id -1 leaves entry 5, and its note is saved as id000005.txt.
  t.m_Notas.VerificaVerbete(-1);
  EXPECT_TRUE(QFile::exists(pasta(GetParam().notas) + QStringLiteral("/id000005.txt")));
  EXPECT_TRUE(dialogs.calls().empty());
}

// An empty prefix; the two cases run as separate tests.
INSTANTIATE_TEST_SUITE_P(, frmMainCaminhos,
                         ::testing::Values(Pastas{"dicionário ação/dados", "Документы/notas"},
                                           Pastas{"Документы/dados", "dicionário ação/notas"}));

}  // namespace
