/*
 * Shows the startup warnings as exclamation message boxes, each titled by resource string 100 and
 * made from a resource string whose %1 is replaced by a path: at most one for the single-instance
 * lock's problem, then one per file that ResgateNota::aAvisar lists.
 */
#include "AvisosInicio.h"

#include "ResgateNota.h"
#include "ResourceStrings.h"

namespace AvisosInicio {
namespace {

constexpr int kTitulo = 100;
constexpr int kNotaResgatada = 920;
constexpr int kPastaDeOutro = 921;
constexpr int kSemTrava = 922;

void avisa(dlg::IDialogs& dialogos, int mensagem, const QString& caminho) {
  dialogos.MsgBox(LoadResString(mensagem).replace(QStringLiteral("%1"), caminho), dlg::vbExclamation,
                  LoadResString(kTitulo));
}

}  // namespace

void trava(const ISingleInstance::Problem& problema, dlg::IDialogs& dialogos) {
  using Tipo = ISingleInstance::Problem::Kind;
  if (problema.kind == Tipo::None) return;
  avisa(dialogos, problema.kind == Tipo::FolderNotOwn ? kPastaDeOutro : kSemTrava, problema.path);
}

void notasResgatadas(dlg::IDialogs& dialogos) {
  for (const QString& arquivo : ResgateNota::aAvisar()) avisa(dialogos, kNotaResgatada, arquivo);
}

}  // namespace AvisosInicio
