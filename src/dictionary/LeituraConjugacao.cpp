/*
 * Cuts conjugation data at character 160, places each stored form in the tense tables, and turns
 * stored forms into shown forms by a verb's ending rule. A Desinencia is built once for a verb and
 * rule, checked with estado(), and then mostra is called for each form.
 */
#include "LeituraConjugacao.h"

namespace dicionario {
namespace {

const QChar kMarca(160);
constexpr int kPessoas = 6;

}  // namespace

PartesConjugacao separaConjugacao(const QString& dados) {
  const QStringList partes = dados.split(kMarca);
  PartesConjugacao p;
  p.partes = partes.size();
  p.regra = partes[0];
  if (partes.size() > 1 && !partes[1].isEmpty()) p.formas = partes[1].split(u';');
  return p;
}

LugarDaForma lugarDaForma(int indice) {
  LugarDaForma lugar;
  for (int i = 0; i <= indice; ++i) {
    // Each index past 0 moves one person on, and a sixth person starts the next tense. Index 54
    // comes after nine tenses of six, so it gives tense 10, person 1.
    if (i > 0 && ++lugar.pessoa < kPessoas) continue;
    // A new tense begins; the imperative has no "eu", the gerund stands as "eles".
    ++lugar.tempo;
    lugar.pessoa = lugar.tempo == kImperativo ? 1 : lugar.tempo == kGerundio ? 5 : 0;
  }
  return lugar;
}

Desinencia::Desinencia(const QString& verbo, const QString& regra) : variacao_(regra.contains(u'|')) {
  const QStringList xe = regra.split(u'|');
  const QString& terminacao = variacao_ ? xe[1] : regra;
  const qsizetype fim = verbo.lastIndexOf(terminacao);
  if (fim < 0) {
    estado_ = Estado::TerminacaoAusente;
    return;
  }
  base_ = verbo.left(fim);
  if (!variacao_) return;
  const qsizetype letra = base_.lastIndexOf(xe[0]);
  if (letra < 0 || letra >= base_.size()) {
    estado_ = Estado::LetraAusente;
    return;
  }
  // With the verb "fazer" and the rule "a|er", the stem "faz" becomes "f", mark, "z", and
  // mostra("i|") then gives "fiz".
  base_[letra] = kMarca;
}

std::optional<QString> Desinencia::mostra(const QString& forma) const {
  if (forma == u"/") return QStringLiteral("/");
  if (!variacao_) return base_ + forma;
  const QStringList rf = forma.split(u'|');
  if (rf.size() < 2) return std::nullopt;
  if (rf[1] == u"/") return QStringLiteral("/");
  QString modelo = base_;
  return modelo.replace(kMarca, rf[0]) + rf[1];
}

}  // namespace dicionario
