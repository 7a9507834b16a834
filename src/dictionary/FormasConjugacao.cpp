/*
 * Turns a verb's conjugation data into its distinct shown forms, in stored order; data whose rule
 * does not fit the verb gives none.
 */
#include "FormasConjugacao.h"

#include "LeituraConjugacao.h"

namespace dicionario {

QStringList formasDaConjugacao(const QString& verbo, const QString& dados) {
  const PartesConjugacao partes = separaConjugacao(dados);
  if (partes.partes != 2) return {};
  const Desinencia desinencia(verbo, partes.regra);
  if (desinencia.estado() != Desinencia::Estado::Pronta) return {};
  QStringList formas;
  for (const QString& f : partes.formas) {
    if (f.isEmpty()) continue;
    const std::optional<QString> feita = desinencia.mostra(f);
    // Drops "/" (a form that does not exist), empty results and repeats.
    if (feita && !feita->isEmpty() && *feita != u"/" && !formas.contains(*feita)) formas.append(*feita);
  }
  return formas;
}

}  // namespace dicionario
