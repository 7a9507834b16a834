// The search executor: the search panel's state becomes one search on the
// results list, or a page that says why the query cannot run.
#include "ExecutorBusca.h"

#include "CBrowser.h"
#include "CList.h"
#include "CNotas.h"
#include "PainelBusca.h"
#include "PalavrasVazias.h"
#include "Trim.h"
#include "VbTimer.h"

namespace {

constexpr std::int16_t kPaginaDigite = 117;
constexpr std::int16_t kPaginaLetraUnica = 501;
constexpr int kMargemLblFiltros = 13;

QString semAsterisco(const QString& texto) { return QString(texto).remove(u'*'); }

// A typed word: with a "*" it is a mask, else a flexible search.
BuscaLista::Tipo tipoDigitado(const QString& texto) {
  return texto.contains(u'*') ? BuscaLista::Tipo::Mascara : BuscaLista::Tipo::Flexivel;
}

// Sets a flag for the life of the scope, also when an exception leaves it.
class Marca final {
 public:
  explicit Marca(bool& flag) : flag_(flag) { flag_ = true; }
  ~Marca() { flag_ = false; }
  Q_DISABLE_COPY_MOVE(Marca)

 private:
  bool& flag_;
};

}  // namespace

ExecutorBusca::ExecutorBusca(Dependencias dependencias) : m_dep(std::move(dependencias)) {}

void ExecutorBusca::limpaLblFiltros() {
  m_dep.painel.lblFiltros.setText(QString());
  m_dep.painel.lblFiltros.setToolTip(QString());
}

void ExecutorBusca::ExecutaBusca() {
  try {
    buscaPainel();
  } catch (...) {
    // A failing component: the search ends with the screen as it stands.
    m_dep.picAguarde.hide();
  }
}

bool ExecutorBusca::VerificaBusca() const {
  const PainelBusca& p = m_dep.painel;
  if (p.modoBusca() == 0) return true;
  // The advanced panel: only with the word list shown, no option ticked
  // and no filter on.
  return m_dep.PicLista.isVisible() && !p.chkAvancada[0].isChecked() && !p.chkAvancada[1].isChecked() &&
         !p.chkAvancada[2].isChecked() && (p.cmbFiltro.currentIndex() == 0 || DescreveFiltros().isEmpty());
}

void ExecutorBusca::buscaPainel() {
  m_dep.tmrBusca.setEnabled(false);
  m_dep.AtualizaBotoesVerbete(true);
  if (!VerificaBusca()) {
    descreveLblFiltros();
    buscaAvancada(m_dep.painel.ObtemFiltros());
    return;
  }
  m_dep.picAguarde.show();
  const QString bruto = m_dep.painel.txtEntrada.text();
  if (trim::blanks(bruto).isEmpty()) {
    m_dep.browser.MostraLista(kPaginaDigite, {});
    m_dep.lista.DesmarcaLista();
    return;
  }
  // Cleared first: the results page's history step takes the captions.
  limpaLblFiltros();
  pesquisaResultados(tipoDigitado(bruto), bruto, QString());
}

void ExecutorBusca::BuscaPalavraClicada(const QString& palavra) {
  m_dep.tmrBusca.setEnabled(false);
  m_dep.AtualizaBotoesVerbete(true);
  m_dep.browser.PalavraBusca(QString(), QString(), QString());
  limpaLblFiltros();  // first: the results page's history step takes the captions
  const Marca clicada(m_buscaPalavraClicada);
  pesquisaResultados(BuscaLista::Tipo::Flexivel, palavra, QString());
}

// A clicked word is searched without the filters: they are not described
// while it runs.
QString ExecutorBusca::DescreveFiltros() const {
  return m_buscaPalavraClicada ? QString() : m_dep.painel.DescreveFiltros();
}

// The filter description above the results list, cut with " ..." to the
// label's width in the window's font; the whole text is then its tooltip.
void ExecutorBusca::descreveLblFiltros() {
  QLabel& rotulo = m_dep.painel.lblFiltros;
  const QString d = DescreveFiltros();
  if (d.isEmpty()) {
    limpaLblFiltros();
    return;
  }
  const QFontMetrics medida = rotulo.parentWidget()->fontMetrics();
  const int largura = rotulo.width();
  if (medida.horizontalAdvance(d) <= largura) {
    rotulo.setText(d);
    rotulo.setToolTip(QString());
    return;
  }
  qsizetype n = d.size();
  while (n > 0 && medida.horizontalAdvance(d.left(n)) >= largura - kMargemLblFiltros) --n;
  rotulo.setText(d.left(n) + QStringLiteral(" ..."));
  rotulo.setToolTip(d);
}

void ExecutorBusca::defineDestaque(const QString& palavras, const QString& iniciada, const QString& terminada) {
  m_dep.browser.PalavraBusca(palavras, iniciada, terminada);
  m_dep.lista2.PalavraBusca(palavras, iniciada, terminada);
}

void ExecutorBusca::recusaLetraUnica() {
  m_dep.notas.VerificaVerbete(-1);
  m_dep.browser.MostraLista(kPaginaLetraUnica, {});
}

// The advanced panel's cases, the first that holds.
void ExecutorBusca::buscaAvancada(const QString& filtros) {
  const PainelBusca& p = m_dep.painel;
  const QString bruto = p.txtEntrada.text();
  const QString t = trim::blanks(bruto);
  const bool inicio = p.chkAvancada[0].isChecked();
  const bool fim = p.chkAvancada[1].isChecked();
  const bool texto = p.chkAvancada[2].isChecked();
  const bool par = p.parCampos();
  const QString t1 = p.txtEntrada1.text();
  const QString t2 = p.txtEntrada2.text();
  if (!filtros.isEmpty() && t.isEmpty() && !inicio && !fim && !texto) {
    defineDestaque({}, {}, {});
    pesquisaResultados(BuscaLista::Tipo::Reversa, QStringLiteral("*"), filtros);
  } else if (par ? trim::blanks(t1).isEmpty() && trim::blanks(t2).isEmpty() : t.isEmpty()) {
    defineDestaque({}, {}, {});
    m_dep.browser.MostraLista(kPaginaDigite, {});
    m_dep.lista.DesmarcaLista();
    m_dep.selecionaLista(1);
  } else if (texto) {
    buscaNoTexto(filtros);
  } else if (par) {
    defineDestaque({}, {}, {});
    pesquisaResultados(BuscaLista::Tipo::Mascara, semAsterisco(t1) + u'*' + semAsterisco(t2), filtros);
  } else if (inicio || fim) {
    defineDestaque({}, {}, {});
    const QString padrao = inicio ? semAsterisco(bruto) + u'*' : u'*' + semAsterisco(bruto);
    pesquisaResultados(BuscaLista::Tipo::Mascara, padrao, filtros);
  } else {
    defineDestaque({}, {}, {});
    m_dep.picAguarde.show();
    pesquisaResultados(tipoDigitado(bruto), bruto, filtros);
  }
}

// The searches through the entries' text (box 2 ticked).
void ExecutorBusca::buscaNoTexto(const QString& filtros) {
  const PainelBusca& p = m_dep.painel;
  const QString bruto = p.txtEntrada.text();
  const bool inicio = p.chkAvancada[0].isChecked();
  const bool fim = p.chkAvancada[1].isChecked();
  if (inicio && fim) {
    const QString t1 = p.txtEntrada1.text();
    const QString t2 = p.txtEntrada2.text();
    defineDestaque({}, t1, t2);
    if (t1.size() <= 1 && t2.size() <= 1) {
      recusaLetraUnica();
    } else {
      pesquisaResultados(BuscaLista::Tipo::Reversa, semAsterisco(t1) + u'*' + semAsterisco(t2), filtros);
    }
  } else if (inicio || fim) {
    defineDestaque({}, inicio ? bruto : QString(), inicio ? QString() : bruto);
    if (bruto.size() == 1) {
      recusaLetraUnica();
    } else {
      pesquisaResultados(BuscaLista::Tipo::Reversa, inicio ? semAsterisco(bruto) + u'*' : u'*' + semAsterisco(bruto),
                         filtros);
    }
  } else {
    const QString q = modMain::FiltraPalavrasVazias(bruto, [this](int pagina, const QString& consulta) {
      m_dep.notas.VerificaVerbete(-1);  // no entry on screen: the open note is saved and its box closed
      m_dep.browser.MostraLista(static_cast<std::int16_t>(pagina), {QStringLiteral("1"), consulta});
    });
    if (q.isEmpty()) return;
    defineDestaque(m_dep.ExpandeFormasFrase(q), {}, {});
    pesquisaResultados(BuscaLista::Tipo::Reversa, trim::blanks(q).replace(u' ', QStringLiteral(" +")), filtros);
  }
}

// Every search on the results list goes through here, and is kept; the
// filters are summed when the sum box is ticked.
void ExecutorBusca::pesquisaResultados(BuscaLista::Tipo tipo, const QString& texto, const QString& filtros) {
  m_buscaLista = {tipo, texto, filtros, !filtros.isEmpty() && m_dep.painel.filtrosSomados()};
  executaBuscaLista();
}

// A copy: a search started while this one yields replaces m_buscaLista.
void ExecutorBusca::executaBuscaLista() {
  const BuscaLista busca = m_buscaLista;
  switch (busca.tipo) {
    case BuscaLista::Tipo::Flexivel: m_dep.lista2.ListaPesquisaFlexivel(busca.texto, busca.filtros); break;
    case BuscaLista::Tipo::Mascara: m_dep.lista2.ListaPesquisaMascara(busca.texto, busca.filtros); break;
    case BuscaLista::Tipo::Reversa: m_dep.lista2.ListaPesquisaReversa(busca.texto, busca.filtros); break;
    case BuscaLista::Tipo::Nenhuma: break;
  }
}

ResultadosLista ExecutorBusca::resultadosAtuais() const {
  const PainelBusca& p = m_dep.painel;
  return {m_buscaLista, p.lblDescricaoPesquisa.text(), p.lblFiltros.text(), p.lblFiltros.toolTip()};
}

void ExecutorBusca::restauraResultados(const ResultadosLista& resultados) {
  if (resultados.busca.tipo == BuscaLista::Tipo::Nenhuma) return;
  PainelBusca& p = m_dep.painel;
  p.lblDescricaoPesquisa.setText(resultados.legenda);
  p.lblFiltros.setText(resultados.legendaFiltros);
  p.lblFiltros.setToolTip(resultados.dicaFiltros);
  if (resultados.busca == m_buscaLista) return;
  m_buscaLista = resultados.busca;
  const BuscaLista busca = m_buscaLista;  // a copy, as in executaBuscaLista
  m_dep.lista2.RecarregaBusca(busca.tipo, busca.texto, busca.filtros);
}
