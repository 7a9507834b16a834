// Building data folders: ordering problems in the source, and a failed
// build leaving the old folder as it was.

#include "CompiladorDados.h"
#include "DLLMiniVocabraDB.h"
#include "DadosDeTeste.h"
#include "FailingFileWriter.h"
#include "FonteDicionario.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dicionario::CompiladorDados;
using dicionario::Fonte;
using dicionario::LeitorFonte;

// Five lines (four records and a blank) come before every test body, so a problem on body line n
// is reported as line n + 5.
const char kCabecalho[] = "dicionario: Teste\nempresa: E\nversao: 3\ncodigo: c\n\n";

// Reads `texto` (which must be well formed) and builds it into `destino`.
bool compila(const QString& texto, const QString& destino, CompiladorDados& compilador) {
  // Checked with EXPECT rather than ASSERT because gtest's fatal assertions need a void function;
  // a parse failure is reported and the build still runs on whatever was read.
  Fonte fonte;
  LeitorFonte leitor;
  EXPECT_TRUE(leitor.leTexto(QStringLiteral("f.txt"), texto, fonte)) << leitor.erro().mensagem().toStdString();
  return compilador.compila(std::move(fonte), destino);
}

TEST(CompiladorDados, SourcesThatCannotBecomeDataAreRefused) {
  const std::tuple<QString, int, const char*> casos[] = {
      {QStringLiteral("verbete: casa\ndef: a\n\nverbete: casa\ndef: b"), 4, "already an entry (line 6)"},
      {QStringLiteral("verbete: canto\nhomografo: 1\ndef: a\n\nverbete: canto\nhomografo: 1\ndef: b"), 5, "already"},
      {QStringLiteral("verbete: cantar\ndef: a\nconj: como xyz"), 3, "no entry 'xyz'"},
      {QStringLiteral("verbete: amar\ndef: a\nconj: ar = o\n\nverbete: vender\ndef: b\nconj: como amar"), 7, "does not occur"},
  };
  for (const auto& [corpo, linha, motivo] : casos) {
    // A new folder and a new compiler for each case, so no output or error from an earlier case
    // carries over.
    QTemporaryDir pasta;
    CompiladorDados compilador;
    EXPECT_FALSE(compila(QString::fromUtf8(kCabecalho) + corpo, pasta.path() + QStringLiteral("/dados"), compilador));
    EXPECT_EQ(compilador.erro().linha, linha + 5) << corpo.toStdString();
    EXPECT_TRUE(compilador.erro().motivo.contains(QString::fromUtf8(motivo))) << compilador.erro().motivo.toStdString();
    // A refused source leaves no destination folder behind.
    EXPECT_FALSE(QFileInfo::exists(pasta.path() + QStringLiteral("/dados")));
  }
}

TEST(CompiladorDados, ASourceNeedsEntriesAndTheDictionaryRecord) {
  QTemporaryDir pasta;
  CompiladorDados compilador;
  // The same compiler and destination are reused; the second failure's reason replaces the first
  // one's.
  EXPECT_FALSE(compila(QString::fromUtf8(kCabecalho), pasta.path() + QStringLiteral("/d"), compilador));
  EXPECT_EQ(compilador.erro().motivo, QStringLiteral("the source has no entries"));
  // Without kCabecalho there are entries but no 'dicionario' record.
  EXPECT_FALSE(compila(QStringLiteral("verbete: sol\ndef: Astro."), pasta.path() + QStringLiteral("/d"), compilador));
  EXPECT_EQ(compilador.erro().motivo, QStringLiteral("the source has no 'dicionario' record"));
}

TEST(CompiladorDados, AFailedBuildLeavesTheOldFolderAndNoTemporaryOne) {
  QTemporaryDir pasta;
  const QString destino = pasta.path() + QStringLiteral("/dados");
  // The folder already holds valid data, so the failed build below has something to leave
  // untouched.
  ASSERT_NO_FATAL_FAILURE(dadosteste::constroi(QString::fromUtf8(dadosteste::kFonte), destino));
  CompiladorDados compilador;
  EXPECT_FALSE(compila(QString::fromUtf8(kCabecalho) + QStringLiteral("verbete: a\ndef: x\n\nverbete: a\ndef: y"),
                       destino, compilador));
  // Hidden entries are listed too, so any temporary folder left beside the destination would show
  // up.
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("dados")});
  DLLMiniVocabraDB db(destino);
  ASSERT_TRUE(db.AbreDados());
  // The old data still opens and answers as before, with "zebra" at 11.
  EXPECT_EQ(db.ObtemPosicaoPalavra(QStringLiteral("zebra")), 11);
}

// A header that cannot be written (a full disk, say) fails the build as a
// whole: the old folder stays, and no half-made one is left beside it.
TEST(CompiladorDados, AHeaderThatCannotBeWrittenLeavesTheOldFolder) {
  QTemporaryDir pasta;
  const QString destino = pasta.path() + QStringLiteral("/dados");
  ASSERT_NO_FATAL_FAILURE(dadosteste::constroi(QString::fromUtf8(dadosteste::kFonte), destino));
  FailingFileWriter gravador;
  // The writer given to the compiler makes writes to dic030.dat fail, so the failure comes after
  // reading has succeeded.
  gravador.failWritesTo(QStringLiteral("/dic030.dat"));
  CompiladorDados compilador(gravador);
  EXPECT_FALSE(compila(QString::fromUtf8(kCabecalho) + QStringLiteral("verbete: sol\ndef: Astro."), destino, compilador));
  // The error names the file whose write failed.
  EXPECT_TRUE(compilador.erro().arquivo.endsWith(QStringLiteral("dic030.dat"))) << compilador.erro().arquivo.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("dados")});
  DLLMiniVocabraDB db(destino);
  ASSERT_TRUE(db.AbreDados());
  EXPECT_EQ(db.ObtemPosicaoPalavra(QStringLiteral("zebra")), 11);
}

TEST(CompiladorDados, ARebuildReplacesTheFolderWhole) {
  QTemporaryDir pasta;
  const QString destino = pasta.path() + QStringLiteral("/dados");
  ASSERT_NO_FATAL_FAILURE(dadosteste::constroi(QString::fromUtf8(dadosteste::kFonte), destino));
  // A stray file in the old folder shows whether a rebuild merges into it or replaces it.
  QFile sobra(destino + QStringLiteral("/sobra.txt"));
  ASSERT_TRUE(sobra.open(QIODevice::WriteOnly));
  sobra.close();
  ASSERT_NO_FATAL_FAILURE(dadosteste::constroi(QString::fromUtf8(kCabecalho) + QStringLiteral("verbete: sol\ndef: Astro."), destino));
  // Only the two built files remain, and sobra.txt is gone.
  EXPECT_EQ(QDir(destino).entryList(QDir::Files), (QStringList{QStringLiteral("dic030.dat"), QStringLiteral("minivocabra.db")}));
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("dados")});
  DLLMiniVocabraDB db(destino);
  ASSERT_TRUE(db.AbreDados());
  // "sol" is found and "zebra" is not, so the new data replaced the old rather than joining it.
  EXPECT_EQ(db.ObtemPosicaoPalavra(QStringLiteral("sol")), 0);
  EXPECT_EQ(db.ObtemPosicaoPalavra(QStringLiteral("zebra")), -1);
}

TEST(CompiladorDados, AnUnwritablePlaceIsReported) {
  QTemporaryDir pasta;
  // A plain file used as a parent directory makes the destination impossible to create.
  QFile arquivo(pasta.path() + QStringLiteral("/arquivo"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  CompiladorDados compilador;
  EXPECT_FALSE(compila(QString::fromUtf8(kCabecalho) + QStringLiteral("verbete: sol\ndef: Astro."),
                       arquivo.fileName() + QStringLiteral("/dados"), compilador));
  // Only the presence of a reason is checked here, not its wording.
  EXPECT_FALSE(compilador.erro().motivo.isEmpty());
}

TEST(CompiladorDados, TheHeaderHoldsTheCountsAndTheTwoLabels) {
  QTemporaryDir pasta;
  // Built straight into the temporary folder, not into a subfolder.
  ASSERT_NO_FATAL_FAILURE(dadosteste::constroi(QString::fromUtf8(dadosteste::kFonte), pasta.path()));
  QFile arquivo(pasta.path() + QStringLiteral("/dic030.dat"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QByteArray cabecalho = arquivo.readAll();
  // 46 bytes: four 32-bit little-endian counts (16 bytes), then two labels of 15 characters each,
  // padded with spaces.
  ASSERT_EQ(cabecalho.size(), 46);
  // The values are 1, 12, 3 and 3 in byte order, for example "\x0c\0\0\0" is 12.
  EXPECT_EQ(cabecalho.left(16), QByteArray("\1\0\0\0\x0c\0\0\0\3\0\0\0\3\0\0\0", 16));  // format, entries, abbreviations, verbs
  // "2.0" plus 12 spaces, then "7" plus 14 spaces, makes 30 bytes, which with the 16 above gives
  // 46.
  EXPECT_EQ(cabecalho.mid(16), QByteArray("2.0            7              "));
}

}  // namespace
