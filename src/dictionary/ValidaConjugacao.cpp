#include "ValidaConjugacao.h"

#include "LeituraConjugacao.h"

#include <QStringList>

namespace dicionario {
namespace {

QString problemaDaRegra(const QString& verbo, const QString& regra) {
  if (regra.isEmpty()) return QStringLiteral("the ending rule is empty");
  // QString::lastIndexOf finds a lone character 0 just past the end of any
  // text, so such a rule would seem to fit every verb.
  if (regra.contains(QChar(0))) return QStringLiteral("the ending rule holds a character 0");
  const QStringList xe = regra.split(u'|');
  if (xe.size() > 1 && (xe.size() != 2 || xe[0].isEmpty() || xe[1].isEmpty())) {
    return QStringLiteral("a variation rule is X|E, with X and E not empty: '%1'").arg(regra);
  }
  switch (Desinencia(verbo, regra).estado()) {
    case Desinencia::Estado::Pronta:
      return QString();
    case Desinencia::Estado::TerminacaoAusente:
      return QStringLiteral("the ending '%1' does not occur in '%2'").arg(xe.back(), verbo);
    case Desinencia::Estado::LetraAusente:
      return QStringLiteral("the varying letter '%1' does not occur in '%2' before '%3'").arg(xe[0], verbo, xe[1]);
  }
  return QString();
}

QString problemaDaForma(const QString& forma, int indice, bool variacao) {
  if (forma.contains(QChar(160))) return QStringLiteral("form %1 holds a character 160").arg(indice + 1);
  // The tables show a row for every personal form, so none may be empty,
  // and under a variation rule each needs its "|"; a gerund or participle
  // left empty shows no row.
  const bool pessoal = lugarDaForma(indice).tempo < kGerundio;
  if (pessoal && forma.isEmpty()) return QStringLiteral("form %1, a personal form, is empty").arg(indice + 1);
  if (!variacao || forma.isEmpty() || forma.contains(u'|')) return QString();
  if (pessoal && forma == u"/") return QString();
  if (pessoal) return QStringLiteral("form %1 ('%2') has no '|' under a variation rule").arg(indice + 1).arg(forma);
  return QStringLiteral("form %1 ('%2'): a gerund or participle under a variation rule is R|F, or empty when missing")
      .arg(indice + 1)
      .arg(forma);
}

}  // namespace

QString problemaDaConjugacao(const QString& verbo, const QString& dados) {
  const PartesConjugacao partes = separaConjugacao(dados);
  if (partes.partes != 2) return QStringLiteral("conjugation data is a rule, a character 160 and the forms");
  if (QString p = problemaDaRegra(verbo, partes.regra); !p.isEmpty()) return p;
  if (partes.formas.size() > kMaximoFormas) return QStringLiteral("%1 forms, at most 72").arg(partes.formas.size());
  const bool variacao = partes.regra.contains(u'|');
  for (int i = 0; i < partes.formas.size(); ++i) {
    if (QString p = problemaDaForma(partes.formas[i], i, variacao); !p.isEmpty()) return p;
  }
  return QString();
}

}  // namespace dicionario
