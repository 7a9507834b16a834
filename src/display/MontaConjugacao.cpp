/*
 * Builds the HTML conjugation table of a verb from its dictionary data. MontaConjugacao splits the
 * data with separaConjugacao and builds a Desinencia from the verb and the data's rule. It then
 * walks the forms, asking lugarDaForma for each one's tense and person and appending a row to that
 * tense's block. Each block opens with a header whose name comes from the comma-separated resource
 * string 120. The blocks are joined in a fixed order inside an outer right-aligned table.
 * Malformed data throws ErroConjugacao, and data without a conjugation gives an empty string.
 */
#include "MontaConjugacao.h"

#include "LeituraConjugacao.h"
#include "ResourceStrings.h"

#include <QStringList>

#include <array>
#include <optional>

namespace modMain {
namespace {

const QString& pronome(int pessoa) {
  static const std::array<QString, 6> pronomes = {
      QStringLiteral("eu"),  QStringLiteral("tu"),  QStringLiteral("ele"),
      QStringLiteral("nós"), QStringLiteral("vós"), QStringLiteral("eles")};
  // at() throws std::out_of_range for a person outside 0 to 5, rather than reading past the array.
  return pronomes.at(static_cast<std::size_t>(pessoa));
}

// The shown form of `forma`, or "/" for a form that does not exist.
QString mostra(const dicionario::Desinencia& d, const QString& forma) {
  std::optional<QString> mostrada = d.mostra(forma);
  // Desinencia::mostra gives nothing for a form without '|', and that is treated as corrupt data.
  if (!mostrada) throw ErroConjugacao("conjugation form without '|': " + forma.toStdString());
  return *mostrada;
}

// Nothing when the plain ending does not occur in the verb (no conjugation).
std::optional<dicionario::Desinencia> preparaDesinencia(const QString& verbo, const QString& regra) {
  dicionario::Desinencia d(verbo, regra);
  switch (d.estado()) {
    case dicionario::Desinencia::Estado::Pronta:
      return d;
    case dicionario::Desinencia::Estado::TerminacaoAusente:
      // A missing ending is an error only when the rule has a variation; otherwise the verb simply
      // has no conjugation and MontaConjugacao returns an empty string.
      if (!d.variacao()) return std::nullopt;
      throw ErroConjugacao("conjugation ending not in the verb");
    case dicionario::Desinencia::Estado::LetraAusente:
      throw ErroConjugacao("conjugation letter not in the verb");
  }
  return std::nullopt;
}

QString cabecalho(const QString& nome) {
  return QStringLiteral("<span id='tempo1'> <table width = 90 border=0 cellspacing=0 cellpadding=0><tr><td "
                        "colspan=2><span id='tempo'>") +
         nome + QStringLiteral("</span><br><span id='etempoA'>&nbsp;</span></td></tr>");
}

QString fecho() {
  return QStringLiteral("<tr><td colspan='2'><span id='etempoB'>&nbsp;</span></td></tr></table></span> ");
}

QString linhaPessoal(int tempo, int pessoa, const QString& mostrada) {
  // Imperative rows put the form before the pronoun; every other personal tense puts the pronoun
  // first.
  if (tempo == dicionario::kImperativo) {
    return QStringLiteral("<tr><td><span id='conj'>") + mostrada +
           QStringLiteral("&nbsp;</span></td><td nowrap><span id='pron'>") + pronome(pessoa) +
           QStringLiteral("<br></span></td></tr>");
  }
  return QStringLiteral("<tr><td><span id='pron'>") + pronome(pessoa) +
         QStringLiteral("&nbsp;</span></td><td nowrap><span id='conj'>") + mostrada +
         QStringLiteral("<br></span></td></tr>");
}

// Tenses 12 and 13: the form alone, or the person beside a "/".
QString linhaNominal(int pessoa, const QString& mostrada) {
  if (mostrada == u"/") {
    return QStringLiteral("<tr><td><span id='pron'>") + pronome(pessoa) +
           QStringLiteral("&nbsp;</span></td><td><span id='conj'>/<br></span></td></tr>");
  }
  return QStringLiteral("<tr><td colspan=2><span id='conj'>") + mostrada + QStringLiteral("\r\n</span></td></tr>");
}

QString linha(dicionario::LugarDaForma lugar, const QString& forma, const dicionario::Desinencia& d) {
  // Tenses below kGerundio always get a row, even for an empty form; in the nominal tenses an
  // empty form adds no row at all.
  if (lugar.tempo < dicionario::kGerundio) return linhaPessoal(lugar.tempo, lugar.pessoa, mostra(d, forma));
  if (forma.isEmpty()) return QString();
  return linhaNominal(lugar.pessoa, mostra(d, forma));
}

// Data that holds nothing but blanks around nothing or one character 160.
bool semConjugacao(const QString& dados) {
  qsizetype inicio = 0;
  qsizetype fim = dados.size();
  while (inicio < fim && dados[inicio] == u' ') ++inicio;
  while (fim > inicio && dados[fim - 1] == u' ') --fim;
  // For example, "   " trims to nothing and gives true, while " x " leaves one character that is
  // not 160 and gives false.
  return fim == inicio || (fim - inicio == 1 && dados[inicio] == QChar(160));
}

}  // namespace

QString MontaConjugacao(const QString& verbo, const QString& dados) {
  if (semConjugacao(dados)) return QString();
  const dicionario::PartesConjugacao partes = dicionario::separaConjugacao(dados);
  // Fewer than two parts means the separator was not found, so no rule can be told from the forms.
  if (partes.partes < 2) throw ErroConjugacao("conjugation data without character 160");
  const std::optional<dicionario::Desinencia> desinencia = preparaDesinencia(verbo, partes.regra);
  if (!desinencia) return QString();
  if (partes.formas.size() > dicionario::kMaximoFormas) throw ErroConjugacao("more than 72 conjugation forms");
  const QStringList nomes = LoadResString(120).split(u',');

  // Indexed directly by tense number, so index 0 stays empty and unused.
  std::array<QString, dicionario::kUltimoTempo + 1> blocos;  // 1 to 13
  for (int i = 0; i < partes.formas.size(); ++i) {
    const dicionario::LugarDaForma lugar = dicionario::lugarDaForma(i);
    QString& bloco = blocos[static_cast<std::size_t>(lugar.tempo)];
    if (bloco.isEmpty()) {
      // The previous tense is closed when the next one first appears, which relies on the forms
      // running tense by tense in ascending order.
      if (lugar.tempo > 1) blocos[static_cast<std::size_t>(lugar.tempo - 1)] += fecho();
      // value() yields an empty name when the resource holds fewer names than there are tenses.
      bloco += cabecalho(nomes.value(lugar.tempo - 1));
    }
    bloco += linha(lugar, partes.formas[i], *desinencia);
  }

  QString html = QStringLiteral("<table align='right' border=0 cellspacing=0 cellpadding=0><tr><td>");
  // Tense 3 is emitted before tense 2; the rest follow in numeric order.
  for (int b : {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) html += blocos[static_cast<std::size_t>(b)];
  return html + QStringLiteral("</table></td></tr></table>");
}

}  // namespace modMain
