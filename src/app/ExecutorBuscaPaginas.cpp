// The search executor's side of the results list's events: the page and
// the caption above the list that report a search.
#include "ExecutorBusca.h"

#include "CBrowser.h"
#include "CList.h"
#include "CNotas.h"
#include "PainelBusca.h"
#include "ResourceStrings.h"

#include <optional>

namespace {

constexpr int kNenhumVerbete = 113;
constexpr int kVerbete = 114;
constexpr int kVerbetes = 115;

// Which pages and captions report a search, and the texts they name.
struct CasoBusca {
  std::int16_t pagina, legenda, paginaNao, legendaNao;
  QString texto1, texto2;
  int textos;  // 0 (the filter-only query), 1 or 2
};

std::optional<CasoBusca> casoMascara(const QStringList& partes) {
  if (partes.size() != 2) return std::nullopt;
  const QString& antes = partes[0];
  const QString& depois = partes[1];
  if (!antes.isEmpty() && !depois.isEmpty()) return CasoBusca{204, 304, 254, 354, antes, depois, 2};
  if (!antes.isEmpty()) return CasoBusca{202, 302, 252, 352, antes, {}, 1};
  if (!depois.isEmpty()) return CasoBusca{203, 303, 253, 353, depois, {}, 1};
  return std::nullopt;
}

std::optional<CasoBusca> casoReversa(const QString& palavra, const QStringList& partes) {
  if (palavra == u"*") return CasoBusca{210, 310, 210, 310, {}, {}, 0};
  if (partes.size() == 1) return CasoBusca{205, 305, 255, 355, palavra, {}, 1};
  const QString& antes = partes[0];
  const QString& depois = partes[1];
  if (!antes.isEmpty() && !depois.isEmpty()) return CasoBusca{208, 308, 258, 358, antes, depois, 2};
  if (!antes.isEmpty()) return CasoBusca{206, 306, 256, 356, antes, {}, 1};
  if (!depois.isEmpty()) return CasoBusca{207, 307, 257, 357, depois, {}, 1};
  return std::nullopt;
}

// No case for a mask without exactly one "*", an unknown kind, or a
// reverse query with no text beside its "*".
std::optional<CasoBusca> casoBusca(const QString& palavra, std::int16_t tipoPesquisa) {
  const QStringList partes = palavra.split(u'*');
  switch (tipoPesquisa) {
    case 1: return CasoBusca{201, 301, 251, 351, palavra, {}, 1};
    case 2: return casoMascara(partes);
    case 3: return casoReversa(palavra, partes);
    default: return std::nullopt;
  }
}

QStringList paresTextos(const CasoBusca& caso) {
  QStringList pares;
  if (caso.textos >= 1) pares << QStringLiteral("1") << caso.texto1;
  if (caso.textos == 2) pares << QStringLiteral("2") << caso.texto2;
  return pares;
}

}  // namespace

QString ExecutorBusca::FormataNumVerbetes(std::int32_t n) {
  return QString::number(n) + u' ' + LoadResString(n < 2 ? kVerbete : kVerbetes);
}

// The caption line above the results list. It is plain text: the searched
// words reach it as typed.
void ExecutorBusca::SubstituiMarcadores(int id, const QStringList& pares) {
  QString texto = LoadResString(id);
  for (qsizetype i = 0; i + 1 < pares.size(); i += 2) texto.replace(u'%' + pares[i], pares[i + 1]);
  m_dep.painel.lblDescricaoPesquisa.setText(texto);
}

// The caption is set before the page, so that the history's step for the
// page holds it.
void ExecutorBusca::RetornoBusca(const QString& palavra, const QString& strLista, std::int32_t tamLista,
                                 std::int16_t tipoPesquisa) {
  m_dep.selecionaLista(2);
  m_dep.notas.VerificaVerbete(-1);
  m_dep.lista.DesmarcaLista();
  const std::optional<CasoBusca> caso = casoBusca(palavra, tipoPesquisa);
  if (!caso) {
    m_dep.picAguarde.hide();  // no page comes to hide it
    return;
  }
  const QString d = DescreveFiltros();
  QStringList pares = paresTextos(*caso);
  pares << QStringLiteral("filtros") << (d.isEmpty() ? d : d + QStringLiteral("<BR>"));
  pares << QStringLiteral("listaVerbetes") << strLista;
  pares << QStringLiteral("numVerbetes") << FormataNumVerbetes(tamLista + 1);
  SubstituiMarcadores(caso->legenda, pares);
  m_dep.browser.MostraLista(caso->pagina, pares);
}

void ExecutorBusca::NaoEncontrado(const QString& palavra, std::int16_t tipoPesquisa) {
  m_dep.notas.VerificaVerbete(-1);
  m_dep.lista.DesmarcaLista();
  const std::optional<CasoBusca> caso = casoBusca(palavra, tipoPesquisa);
  if (!caso) {
    m_dep.picAguarde.hide();
    return;
  }
  const QString d = DescreveFiltros();
  QStringList pares = paresTextos(*caso);
  pares << QStringLiteral("filtros") << (d.isEmpty() ? d : d + QStringLiteral("<BR>"));
  if (caso->textos == 0) {
    pares << QStringLiteral("listaVerbetes") << QString();
    pares << QStringLiteral("numVerbetes") << LoadResString(kNenhumVerbete);
  }
  SubstituiMarcadores(caso->legendaNao, caso->textos == 0 ? pares : paresTextos(*caso));
  m_dep.browser.MostraLista(caso->paginaNao, pares);
  m_dep.picAguarde.hide();
}
