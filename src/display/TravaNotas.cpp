/*
 * Takes the notes folder's lock file through files::AdvisoryLock and turns each status other than
 * Held into an ErroNotas with its cause.
 */
#include "TravaNotas.h"

#include "ErroNotas.h"

#include <QFileInfo>

QString TravaNotas::arquivo(const QString& pasta) { return pasta + QStringLiteral("/.notas.dat.lock"); }

TravaNotas::TravaNotas(const QString& pasta, std::chrono::milliseconds paciencia)
    : m_trava(arquivo(pasta), paciencia) {
  using Status = files::AdvisoryLock::Status;
  switch (m_trava.status()) {
    case Status::Held:
      return;
    case Status::Busy:
      throw ErroNotas("the notes folder stayed locked", ErroNotas::Causa::PastaOcupada);
    case Status::Refused:
      throw ErroNotas("the notes lock is not a regular file", ErroNotas::Causa::ArquivoRecusado, arquivo(pasta));
    case Status::Failed:
      // A general failure is told apart after the switch: a missing folder gives PastaAusente, and
      // anything else throws with ErroNotas's default cause.
      break;
  }
  if (!QFileInfo::exists(pasta))
    throw ErroNotas("the notes folder is not there: " + pasta.toStdString(), ErroNotas::Causa::PastaAusente);
  throw ErroNotas("cannot lock the notes folder " + pasta.toStdString());
}
