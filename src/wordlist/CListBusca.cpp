// The searches of a word list: mask, flexible and reverse, with the
// grammatical-class filters, the HTML of the first results and the rows
// loaded page by page.
#include "CList.h"

#include "CListConstantes.h"
#include "ListaPalavraID.h"
#include "Numbers.h"
#include "ResourceStrings.h"
#include "ResumoVerbete.h"
#include "TabelaChaves.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

constexpr int kNotaListaParcial = 124;
constexpr std::int16_t kResultadoAtual = 0;

// A filter code as the component takes it: the code plus 8, in 16 bits.
std::int16_t valorFiltro(const QString& codigo) {
  // Clamping to the 16-bit range stops an oversized code from wrapping into another value; the
  // code "5" is sent as 13.
  const std::int32_t valor = num::roundEven(num::val(codigo)) + 8;
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(valor, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void CList::DefineBusca(LigacoesBusca ligacoes) { busca_ = std::move(ligacoes); }

void CList::ListaPesquisaMascara(const QString& Mascara, const QString& filtro) {
  ExecutaPesquisa(TipoPesquisa::Mascara, Mascara, filtro);
}

void CList::ListaPesquisaFlexivel(const QString& Mascara, const QString& filtro) {
  ExecutaPesquisa(TipoPesquisa::Flexivel, Mascara, filtro);
}

void CList::ListaPesquisaReversa(const QString& Mascara, const QString& filtro) {
  ExecutaPesquisa(TipoPesquisa::Reversa, Mascara, filtro);
}

void CList::RecarregaBusca(BuscaLista::Tipo tipo, const QString& Mascara, const QString& filtro) {
  if (tipo == BuscaLista::Tipo::Nenhuma) return;
  // The cast relies on BuscaLista::Tipo using the same numbers as TipoPesquisa. With avisa false,
  // no event is raised and no HTML is built.
  ExecutaPesquisa(static_cast<TipoPesquisa>(tipo), Mascara, filtro, false);
}

void CList::ExecutaPesquisa(TipoPesquisa tipo, const QString& Mascara, const QString& filtro, bool avisa) {
  if (!pesquisa_ || !m_FundoLista) return;
  try {
    PesquisaResultados(tipo, Mascara, filtro, avisa);
  } catch (...) {
    // A failing component ends the search; the rows read so far stay.
    carregando_ = false;
    // The "searching" picture is hidden here too, so a failure does not leave it on screen.
    EscondePesquisando();
    Repaint();
  }
}

void CList::EscondePesquisando() {
  if (picPesquisando_) picPesquisando_->hide();
}

void CList::PesquisaResultados(TipoPesquisa tipo, const QString& Mascara, const QString& filtro, bool avisa) {
  // Any build that clears this flag while pages load makes CarregaResultados stop.
  carregando_ = true;
  deslocVisivel_ = linhasPagina_;
  if (picPesquisando_) {
    picPesquisando_->show();
    // The picture is painted at once, so it shows before the component blocks in the search.
    picPesquisando_->repaint();
  }
  pesquisa_->DefineTamanhoPagina(lista::kTamanhoPaginaComponente);
  // The old selection is cleared because its index does not belong to the new result.
  selecionado_ = -1;
  QString saida;
  std::int32_t inicio = 0;
  switch (tipo) {
    case TipoPesquisa::Mascara: pesquisa_->PesquisaMascara(Mascara, saida, 0); break;
    case TipoPesquisa::Flexivel: pesquisa_->PesquisaFlexivel(Mascara.toLower(), 0, saida); break;
    // Only the reverse search returns a start position, in inicio, and its first page is read from
    // there.
    case TipoPesquisa::Reversa: pesquisa_->PesquisaReversa(Mascara, saida, 0, 0, inicio); break;
  }
  AplicaFiltros(filtro);
  const std::int32_t ultimo = pesquisa_->ObtemTotalResultados() - 1;
  QString pagina;
  if (tipo == TipoPesquisa::Reversa) pesquisa_->ObtemPagina(kResultadoAtual, inicio, pagina);
  const QString palavra = tipo == TipoPesquisa::Reversa ? QString(Mascara).remove(u'+') : Mascara;
  // With no result the list becomes empty: ultimo_ -1 and a scroll maximum of 0.
  if (ultimo < 0) {
    ultimo_ = -1;
    if (avisa) emit NaoEncontrado(palavra, static_cast<std::int16_t>(tipo));
    carregando_ = false;
    m_CScroll.setValorMax(0);
    Repaint();
    EscondePesquisando();
    return;
  }
  if (avisa) {
    // The other searches read their first page here only when the HTML needs it; CarregaResultados
    // reads it again for the rows.
    if (tipo != TipoPesquisa::Reversa) pesquisa_->ObtemPagina(kResultadoAtual, 0, pagina);
    MontaRetornoBusca(palavra, pagina, ultimo, tipo);
  }
  ultimo_ = ultimo;
  letraAtual_.clear();
  // With 10 results (ultimo 9) and a 25-row page, deslocVisivel_ is 9 and the scroll maximum is 0.
  deslocVisivel_ = static_cast<std::int16_t>(std::min<std::int32_t>(linhasPagina_, ultimo));
  m_CScroll.setValorMax(ultimo - deslocVisivel_);
  // Each slot starts as an empty word with id 0 until its page is stored.
  palavras_.assign(static_cast<std::size_t>(ultimo) + 1, QString());
  ids_.assign(static_cast<std::size_t>(ultimo) + 1, 0);
  m_CScroll.setValor(0);
  CarregaResultados(pagina);
}

// Loads the rows from the first result on, one page per turn of the event
// loop. Returns untouched when another build cleared the flag meanwhile.
void CList::CarregaResultados(QString& pagina) {
  std::int32_t vaga = 0;
  // ObtemPagina returns the position of the next page, or -1 after the last one.
  std::int32_t proxima = pesquisa_->ObtemPagina(kResultadoAtual, vaga, pagina);
  for (;;) {
    Repaint();
    // Events are handled between pages, so the window keeps responding. The flag is checked right
    // after, so a cancelled search writes no more slots.
    QCoreApplication::processEvents();
    if (!carregando_) return;
    // ArmazenaPares returns how many rows it stored, which moves vaga on to the next free slot.
    vaga += ArmazenaPares(pagina, vaga);
    EscondePesquisando();
    if (proxima == -1) {
      carregando_ = false;
      Repaint();
      return;
    }
    proxima = pesquisa_->ObtemPagina(kResultadoAtual, proxima, pagina);
  }
}

void CList::AplicaFiltros(const QString& filtro) {
  if (filtro.isEmpty()) return;
  // If the main window never set this callback, the filters count as not summed.
  const bool somados = busca_.filtrosSomados && busca_.filtrosSomados();
  // The codes are sent between a call with 0 before them and a call with 1 after them.
  pesquisa_->DefineFiltro(0, 0);
  const QStringList itens = filtro.split(u';');
  for (qsizetype k = 0; k < itens.size(); ++k) {
    // The ";" that ends every code leaves an empty last item, which is skipped.
    if (itens[k].isEmpty()) continue;
    // The first code goes with 3 and the others with 2, unless the filters are summed, in which
    // case every code goes with 3.
    pesquisa_->DefineFiltro(somados || k == 0 ? 3 : 2, valorFiltro(itens[k]));
  }
  pesquisa_->DefineFiltro(1, 0);
}

// The HTML of the first results: headword and summary of each, as many as
// the window's height allows, then the note that the list holds them all.
void CList::MontaRetornoBusca(const QString& palavra, const QString& pagina, std::int32_t ultimo,
                              TipoPesquisa tipo) {
  const QList<ListaPalavraID::Par> pares = ListaPalavraID::Pares(pagina);
  const double altura = busca_.alturaJanelaTwips ? busca_.alturaJanelaTwips() : 0;
  // The limit grows by one per 800 twips of height above 7200: a height of 9600 gives 8. A height
  // of 0 gives -4, so only the first entry is written before the note.
  const float limite = static_cast<float>((altura - 7200) / 800 + 5);
  QString html;
  for (qsizetype n = 0; n < pares.size(); ++n) {
    const QString& id = pares[n].idTexto;
    html += QStringLiteral("<span id='T7'><a href='goID://") + id + QStringLiteral("'>") +
            ResumoVerbete::PalavraExibida(pares[n].palavra) + QStringLiteral("</a></span><BR>");
    html += QStringLiteral("<table width=100% ><tr><td><span id='T8'><a href='goID://") + id + QStringLiteral("'>") +
            MontaResumoVerbete(pares[n].id) + QStringLiteral("</a></td></tr></table></span>");
    // The note follows entry n once n passes the limit, so a limit of 8 writes entries 0 to 9
    // before it. A shorter page gets no note.
    if (limite < static_cast<float>(n)) {
      html += LoadResString(kNotaListaParcial);
      break;
    }
  }
  emit RetornoBusca(palavra, html, ultimo, static_cast<std::int16_t>(tipo));
}

QString CList::MontaResumoVerbete(std::int32_t id) {
  // A negative id gives an empty summary without asking the component.
  if (id < 0) return QString();
  QString html;
  // The entry's full HTML comes from the component; only the summary that ResumoVerbete builds
  // from it is returned.
  pesquisa_->ObtemVerbete(id, html, modMain::ChaveVerbete(id));
  return ResumoVerbete::MontaResumo(html);
}
