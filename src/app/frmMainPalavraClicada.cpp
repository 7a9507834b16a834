// A word clicked inside an entry: an abbreviation's meanings in a tip
// beside the pointer, or a flexible search without filters.
#include "frmMain.h"

#include "ExecutorBusca.h"
#include "TipAbreviatura.h"
#include "Trim.h"

namespace {

// The word as the search takes it: cut before the first "%20", or else
// without one trailing punctuation character.
QString limpaPalavraClicada(const QString& palavra) {
  const qsizetype espaco = palavra.indexOf(QStringLiteral("%20"));
  if (espaco >= 0) return palavra.left(espaco);
  if (!palavra.isEmpty() && QStringLiteral(".:,/?!;])([").contains(palavra.back())) return palavra.chopped(1);
  return palavra;
}

}  // namespace

void frmMain::TrataPalavraClicada(QString& palavra) {
  try {
    if (trim::blanks(palavra).endsWith(u'.') && mostraAbreviatura(palavra)) return;
    if (palavra.isEmpty()) return;
    palavra = limpaPalavraClicada(palavra);
    QString buffer;
    if (Pesquisa().PesquisaFlexivel(palavra, 0, buffer) <= 0) return;
    m_executorBusca->BuscaPalavraClicada(palavra);
  } catch (...) {
    // A failing component: the click changes nothing.
  }
}

// The meanings of an abbreviation in the tip beside the pointer; false when
// the dictionary does not know the word as one.
bool frmMain::mostraAbreviatura(const QString& palavra) {
  const QString significados = Pesquisa().ExpandeAbreviatura(palavra);
  if (significados.isEmpty()) return false;
  m_tipAbreviatura->mostra(significados);
  return true;
}
