// An entry's word and title, its alternatives box, its conjugation tables
// and the forms of a full-text query, as the dictionary component gives them.
#include "MontagemVerbete.h"

#include "IMiniVocabraDB.h"
#include "ListaPalavraID.h"
#include "MontaConjugacao.h"
#include "NormalizaPalavra.h"
#include "Trim.h"

namespace MontagemVerbete {
namespace {

constexpr int kTamanhoVerbete = 39;
const QChar kNbsp(160);
const QChar kMarca159(0x0178);  // code 159 of the ANSI page

// A homograph number printed raised: each mark opens a "<sup>" and the word
// closes them all at its end.
QString marcaHomografo(QString palavra) {
  int abertos = 0;
  for (const QChar marca : {kNbsp, kMarca159}) {
    if (palavra.contains(marca)) {
      palavra.replace(marca, QStringLiteral("<sup>"));
      ++abertos;
    }
  }
  return palavra + QStringLiteral("</sup>").repeated(abertos);
}

bool conjugacaoAusente(const QString& conjugacao) {
  const QString aparada = trim::blanks(conjugacao);
  return aparada.isEmpty() || aparada == kNbsp;
}

}  // namespace

QString limpaVerbete1(const QString& verbete) { return trim::blanks(verbete.left(kTamanhoVerbete)); }

QString limpaVerbete(const QString& verbete) {
  QString palavra = modMain::CortaEmNbsp(limpaVerbete1(verbete));
  palavra.remove(u'.');
  palavra.remove(u':');
  return palavra;
}

QString MontaAlternativas(IMiniVocabraDB& pesquisa, const QString& palavra, std::int32_t ID) {
  QString buffer;
  if (pesquisa.PesquisaFlexivel(palavra, 0, buffer) < 1) return QString();
  QString pagina;
  pesquisa.ObtemPagina(0, 0, pagina);
  const QList<ListaPalavraID::Par> pares = ListaPalavraID::Pares(pagina);
  // A search that finds the entry shown alone has nothing else to offer.
  if (pares.size() < 2) return QString();
  QString html = QStringLiteral("<table  border=0 cellspacing=0 cellpadding=0><tr><td><span id='vAlternativas'>");
  for (const ListaPalavraID::Par& par : pares) {
    if (par.id == ID) continue;
    html += QStringLiteral("<a href='goID://") + par.idTexto + QStringLiteral("'>") +
            marcaHomografo(par.palavra) + QStringLiteral("</a><BR>");
  }
  return html + QStringLiteral("</span></td></tr></table>");
}

QString ExpandeFormasFrase(IMiniVocabraDB& pesquisa, const QString& frase) {
  QString resultado;
  for (const QString& palavra : frase.split(u' ')) {
    resultado += palavra + u' ';
    QString formas;
    if (pesquisa.ObtemFormas(palavra, formas) == -1) continue;
    for (const ListaPalavraID::Par& forma : ListaPalavraID::Pares(formas)) {
      resultado += modMain::CortaEmNbsp(forma.palavra) + u' ';
    }
  }
  return trim::blanks(resultado);
}

QString montaConjugacaoVerbete(IMiniVocabraDB& pesquisa, std::int32_t ID, const QString& titulo) {
  if (!pesquisa.TemConjugacao(ID)) return QString();
  QString verbo = limpaVerbete1(titulo);
  QString conjugacao = pesquisa.ObtemConjugacao(verbo);
  if (conjugacaoAusente(conjugacao)) {
    const qsizetype hifen = verbo.indexOf(u'-');
    if (hifen > 0 && verbo[hifen - 1] == u'r') verbo = titulo.left(titulo.indexOf(u'-'));
    conjugacao = pesquisa.ObtemConjugacao(verbo);
  }
  return modMain::MontaConjugacao(verbo, conjugacao);
}

QString letraDaLista(const QString& palavra, const QString& letraChave) {
  const QString propria = palavra.left(1).toLower();
  return modMain::NormalizaPalavra(propria).isEmpty() ? letraChave.toLower() : propria;
}

}  // namespace MontagemVerbete
