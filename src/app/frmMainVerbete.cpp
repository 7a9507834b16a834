// Showing an entry and bringing the window into line with it, the typed
// look-up and the list switch.
#include "frmMain.h"

#include "AbasLista.h"
#include "CBrowser.h"
#include "CBuscasAnteriores.h"
#include "CEscolheLetra.h"
#include "CHistorico.h"
#include "CList.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "MontagemVerbete.h"
#include "NormalizaPalavra.h"
#include "PainelBusca.h"
#include "TabelaChaves.h"
#include "Trim.h"

#include <QCoreApplication>

// Runs the pending events, during which a click or key may start another request and overwrite
// m_idPedido; false then tells the older request to stop before it puts stale content on screen.
bool frmMain::continuaPedido(std::int32_t ID) {
  QCoreApplication::processEvents();
  return m_idPedido == ID;
}

// ObtemVerbete fills the html and returns the title; an empty title is how mostraVerbete learns
// that no entry has this id.
frmMain::VerbeteObtido frmMain::obtemVerbete(std::int32_t ID) {
  VerbeteObtido verbete;
  verbete.titulo = Pesquisa().ObtemVerbete(ID, verbete.html, modMain::ChaveVerbete(ID));
  return verbete;
}

void frmMain::MostraVerbeteID(std::int32_t ID, QString& palavra, bool gravaHistorico, bool sincronizaLista,
                              const std::optional<VerbeteObtido>& obtido) {
  // A negative id only takes the wait picture away; m_idPedido is left alone, so a request already
  // running carries on.
  if (ID < 0) {
    picAguarde.hide();
    return;
  }
  // Recording the id before any work is what lets an earlier request, paused in continuaPedido,
  // see that it has been superseded.
  m_idPedido = ID;
  picAguarde.show();
  try {
    // An entry the caller already fetched is shown as given; otherwise it is fetched here, inside
    // the try, so a failing read also reaches the handler.
    mostraVerbete(ID, obtido ? *obtido : obtemVerbete(ID), palavra, gravaHistorico, sincronizaLista);
  } catch (const std::exception& erro) {
    // A failing component is replaced; what was done stays done, but no
    // page is coming to take the wait picture away.
    qWarning("entry %d: %s", ID, erro.what());
    picAguarde.hide();
    // The search component is released and opened again; if reopening throws too, it is released
    // once more and the error goes no further.
    LiberaPesquisa();
    try {
      Pesquisa().AbreDados();
    } catch (const std::exception&) {
      LiberaPesquisa();
    }
  }
}

bool frmMain::mostraVerbete(std::int32_t ID, const VerbeteObtido& verbete, QString& palavra, bool gravaHistorico,
                            bool sincronizaLista) {
  const QString& titulo = verbete.titulo;
  const QString& html = verbete.html;
  if (titulo.isEmpty()) {
    // No entry has this id (a link to a number beyond the dictionary):
    // what is on screen stays, and nothing is recorded.
    picAguarde.hide();
    return false;
  }
  // `palavra` is filled before the first yield, so the caller gets the cleaned title even when a
  // newer request stops this one right after.
  palavra = MontagemVerbete::limpaVerbete(titulo);
  if (!continuaPedido(ID)) return false;

  m_browser->MostraVerbete(html);
  AtualizaBotoesVerbete(false);
  m_Notas->VerificaVerbete(ID, MontagemVerbete::limpaVerbete1(titulo));
  if (gravaHistorico) {
    QString busca, iniciada, terminada;
    // The history keeps the search of the second list only while that list is shown; otherwise the
    // three search strings stay empty.
    if (picLista2.isVisible()) lista2->getPalavraBusca(busca, iniciada, terminada);
    m_Historico->Adiciona(palavra, ID, busca, iniciada, terminada);
    m_Buscas->Adiciona(MontagemVerbete::limpaVerbete1(titulo), ID);
  }
  if (!continuaPedido(ID)) return false;

  sincronizaListas(ID, palavra, sincronizaLista);
  const QString alternativas = MontagemVerbete::MontaAlternativas(Pesquisa(), palavra, ID);
  if (!continuaPedido(ID)) return false;

  const QString conjugacao = MontagemVerbete::montaConjugacaoVerbete(Pesquisa(), ID, titulo);
  if (!alternativas.isEmpty() || !conjugacao.isEmpty()) {
    m_browser->ListaAlternativas(alternativas, conjugacao);
    m_browser->MostrarListaAlternativa(true);
  } else {
    m_browser->MostrarListaAlternativa(false);
  }
  return true;
}

void frmMain::sincronizaListas(std::int32_t ID, const QString& palavra, bool sincronizaLista) {
  // When the second list is shown and not on this entry, it selects it there and clears the word
  // list's mark; if that list lacks the entry, the word list is shown instead.
  if (picLista2.isVisible() && lista2->ObtemPoslista() != ID) {
    if (lista2->SelecionaItemID(ID)) {
      lista->DesmarcaLista();
    } else {
      selecionaLista(1);
    }
  }
  if (!sincronizaLista || !PicLista.isVisible()) return;
  const QString letra = modMain::NormalizaPalavra(palavra).left(1);
  // The letters are compared without case, so a word whose normalised first letter is "a" while
  // the list shows "A" only moves the selection and does not reload the list.
  if (letra.toLower() != lista->ObtemLetraAtual().toLower()) {
    m_EscolheLetra->MarcaLetra(letra.toUpper());
    lista->ListaLetra(MontagemVerbete::letraDaLista(palavra, letra), ID);
    lista2->DesmarcaLista();
  } else if (lista->ObtemPoslista() != ID) {
    lista->SelecionaItem(ID);
    lista2->DesmarcaLista();
  }
}

void frmMain::BuscaPalavraDigitada(const QString& texto) {
  picAguarde.show();
  // A blank or empty text clears the word list's selection and runs it, and looks nothing up.
  const QString t = trim::blanks(texto);
  if (t.isEmpty()) {
    lista->SelecionaItem(-1);
    lista->Executa();
    return;
  }
  std::int32_t pos = Pesquisa().ObtemPosicaoPalavra(t);
  // Each failure drops the last character, down to two: "casarão" is tried with 7, then 6, 5, 4, 3
  // and 2 characters; a text of two characters or fewer gets only its full try.
  for (qsizetype n = t.size() - 1; pos < 0 && n >= 2; --n) pos = Pesquisa().ObtemPosicaoPalavra(t.left(n));
  if (pos < 0) {
    picAguarde.hide();
    return;
  }
  QString palavra;
  MostraVerbeteID(pos, palavra, true, true);
}

void frmMain::selecionaLista(std::int16_t num) {
  // Only 1 means the word list; any other number shows the second list with its description, its
  // filters and the browser's word marking.
  const bool palavras = num == 1;
  // The focus on the list that goes passes to the one shown in its place.
  const bool focoNaLista = PicLista.hasFocus() || picLista2.hasFocus();
  m_abasLista->mostra(num);
  PicLista.setVisible(palavras);
  imgLetras.setVisible(palavras);
  picLista2.setVisible(!palavras);
  m_painelBusca->lblDescricaoPesquisa.setVisible(!palavras);
  m_painelBusca->lblFiltros.setVisible(!palavras);
  m_browser->MarcaPalavra(!palavras);
  if (focoNaLista) (palavras ? PicLista : picLista2).setFocus();
}

void frmMain::AtualizaBotoesVerbete(bool semVerbete) {
  // Nothing happens unless the state changes; m_SemVerbete holds the last state applied.
  if (semVerbete == m_SemVerbete) return;
  m_SemVerbete = semVerbete;
  m_chrome->mostraBarraVerbete(!semVerbete);
  imgFundo[0].setVisible(!semVerbete);  // the corner piece behind the window buttons
  Form_Resize();  // the band over the hidden toolbar
  update();
}
