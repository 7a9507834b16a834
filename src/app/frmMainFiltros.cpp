// The filters' description while a search runs, the count of entries and
// the caption above the results list.
#include "frmMain.h"

#include "PainelBusca.h"
#include "ResourceStrings.h"

namespace {

constexpr int kVerbete = 114;
constexpr int kVerbetes = 115;

}  // namespace

// A clicked word is searched without the filters: they are not described
// while it runs.
QString frmMain::DescreveFiltros() const {
  return m_buscaPalavraClicada ? QString() : m_painelBusca->DescreveFiltros();
}

QString frmMain::FormataNumVerbetes(std::int32_t n) {
  return QString::number(n) + u' ' + LoadResString(n < 2 ? kVerbete : kVerbetes);
}

// The caption line above the results list. It is plain text: the searched
// words reach it as typed.
void frmMain::SubstituiMarcadores(int id, const QStringList& pares) {
  QString texto = LoadResString(id);
  for (qsizetype i = 0; i + 1 < pares.size(); i += 2) texto.replace(u'%' + pares[i], pares[i + 1]);
  m_painelBusca->lblDescricaoPesquisa.setText(texto);
}
