#pragma once

#include "AdvisoryLock.h"

#include <QString>

#include <chrono>

// The notes folder's lock, held while the object lives. Every program that
// changes the notes (the bitmap, a note file) holds it, so two programs
// sharing a folder, for two users or on two machines, change them one after
// the other and never write over the other's marks. The lock file,
// ".notas.dat.lock", stays in the folder and holds nothing.
class TravaNotas final {
 public:
  // How long the program waits for another that holds the lock: a save
  // takes milliseconds, so a holder past this is stuck (a stopped program, a
  // file server that does not answer).
  static constexpr std::chrono::milliseconds kPaciencia{3000};

  // Takes the lock of the notes folder `pasta` (a file-system path),
  // waiting up to `paciencia` for another program that holds it.
  // Throws ErroNotas when it cannot be had: PastaOcupada when another
  // program kept it, ArquivoRecusado (naming the lock file) when that is not
  // a regular file, PastaAusente when the folder is not there, Gravacao when
  // it cannot be made otherwise (a read-only folder).
  explicit TravaNotas(const QString& pasta, std::chrono::milliseconds paciencia = kPaciencia);
  Q_DISABLE_COPY_MOVE(TravaNotas)

  // The lock file of the folder `pasta`.
  static QString arquivo(const QString& pasta);

 private:
  files::AdvisoryLock m_trava;
};
