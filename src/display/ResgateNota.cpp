/*
 * Keeps a note that could not be saved as a hidden file in the user's data folder, and at a later
 * start gives such files their plain names and lists them. guarda writes under a name that
 * nomeLivre finds free. aAvisar finds files only by the hidden prefix, so a file once renamed is
 * not listed again. A file whose rename failed stays hidden and is listed on every call.
 */
#include "ResgateNota.h"

#include "ArquivoNota.h"
#include "ProgramPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace ResgateNota {
namespace {

const QString kPrefixo = QStringLiteral(".anotacao-id");

QString pasta() { return paths::userDataDir(); }

// A name taken by no note kept, hidden or told.
QString nomeLivre(std::int32_t id) {
  const QString base = kPrefixo + ArquivoNota::numero(id) + u'-' +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString nome = base + QStringLiteral(".txt");
  // Both the hidden name and the plain name (the hidden one without its dot) must be free, so an
  // earlier note already renamed is not overwritten. The first clash gives "<base>-2.txt", the
  // next "<base>-3.txt", and so on.
  for (int n = 2; QFileInfo::exists(pasta() + u'/' + nome) || QFileInfo::exists(pasta() + u'/' + nome.mid(1)); ++n)
    nome = base + QStringLiteral("-%1.txt").arg(n);
  return nome;
}

}  // namespace

QString guarda(std::int32_t id, const QString& texto, files::IFileWriter& gravador) {
  // When the folder cannot be made, nothing is written and the empty text tells the caller so.
  if (!QDir().mkpath(pasta())) return QString();
  const QString arquivo = pasta() + u'/' + nomeLivre(id);
  return gravador.write(arquivo, ArquivoNota::conteudo(texto)) ? arquivo : QString();
}

QStringList aAvisar() {
  const QDir dir(pasta());
  QStringList arquivos;
  for (const QString& nome : dir.entryList({kPrefixo + QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::Name)) {
    const QString oculto = dir.filePath(nome);
    const QString visivel = dir.filePath(nome.mid(1));
    // QFile::rename does not replace an existing file. A file that cannot be renamed is listed
    // under its hidden path.
    arquivos << (QFile::rename(oculto, visivel) ? visivel : oculto);  // never over another file
  }
  return arquivos;
}

}  // namespace ResgateNota
