#pragma once

#include "FileWriter.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Where a note goes that the notes folder did not take when the session
// ended, so that it is not lost: a file of its own in the user's data
// folder (paths::userDataDir()), holding the note as a note file does. It
// is written under a hidden name, ".anotacao-id<id, six digits at
// least>-<date and time>.txt"; the next start tells the user of it and
// gives it its plain name, without the dot.
namespace ResgateNota {

// Writes the note `texto` (lines joined by CR LF) of entry `id` through
// `gravador`, making the folder when missing; the file written, or "" when
// it could not be written.
QString guarda(std::int32_t id, const QString& texto, files::IFileWriter& gravador);

// The notes kept since the last call, each now under its plain name (one
// that cannot be renamed is named where it is): the files to tell the user
// of, by name.
QStringList aAvisar();

}  // namespace ResgateNota
