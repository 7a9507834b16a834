#pragma once

#include "Dialogs.h"
#include "SingleInstance.h"

// What a start tells the user beyond its settings: a lock that could not be
// taken, and notes an earlier session's end kept aside. Each message is a
// box titled with the product's name.
namespace AvisosInicio {

// Message 921 (the runtime folder is not the user's own) or 922 (the lock
// file cannot be made), naming `problema`'s path; nothing when there is no
// problem. The start goes on: nothing else would tell the user that a
// second start is no longer stopped.
void trava(const ISingleInstance::Problem& problema, dlg::IDialogs& dialogos);

// Message 920 for each note an earlier session's end could not save in the
// notes folder and kept in a file of its own (ResgateNota), naming the file.
void notasResgatadas(dlg::IDialogs& dialogos);

}  // namespace AvisosInicio
