// Handlers of the events of the history, the previous searches and the notes.
#include "frmMain.h"

#include "CBrowser.h"
#include "CBuscasAnteriores.h"
#include "CHistorico.h"
#include "CNotas.h"
#include "ExecutorBusca.h"
#include "LayoutJanela.h"

// The history; the previous-searches panel in picBuscasAnteriores; the
// notes' box along the bottom edge.
void frmMain::ligaNavegacao() {
  connect(m_Historico.get(), &CHistorico::NavegaVerbete, this, &frmMain::m_Historico_NavegaVerbete);
  connect(m_Historico.get(), &CHistorico::NavegaPagina, this, &frmMain::m_Historico_NavegaPagina);
  connect(m_Historico.get(), &CHistorico::NavegaLista, this, &frmMain::m_Historico_NavegaLista);
  m_Buscas->Inicializa(picBuscasAnteriores);
  connect(m_Buscas.get(), &CBuscasAnteriores::SelecionaItem, this, &frmMain::m_Buscas_SelecionaItem);
  connect(m_Notas.get(), &CNotas::Posiciona, this, &frmMain::m_Notas_Posiciona);
}

void frmMain::m_Buscas_SelecionaItem(const QString&, std::int32_t IDVerbete) {
  QString palavra;
  MostraVerbeteID(IDVerbete, palavra, false, true);
}

void frmMain::m_Historico_NavegaVerbete(std::int32_t ID, const CHistReg& objHistReg) {
  m_browser->PalavraBusca(objHistReg.getBuscaPalavra(), objHistReg.getBuscaIniciada(),
                          objHistReg.getBuscaTerminada());
  m_browser->MarcaPalavra(true);
  QString palavra;
  MostraVerbeteID(ID, palavra, false, true);
}

void frmMain::m_Historico_NavegaPagina(const QString& arquivo, const CHistReg& objHistReg) {
  m_browser->PalavraBusca(objHistReg.getBuscaPalavra(), objHistReg.getBuscaIniciada(),
                          objHistReg.getBuscaTerminada());
  m_browser->MostraPagina(arquivo + u'?');
  m_Notas->VerificaVerbete(-1);
  AtualizaBotoesVerbete(true);
}

// A saved list page comes back with its highlighting and no side box, and
// the results list with its captions comes back to the page's search: an
// entry picked from the list is then marked with that search's words.
void frmMain::m_Historico_NavegaLista(const QString& Conteudo, const CHistReg& objHistReg) {
  m_executorBusca->defineDestaque(objHistReg.getBuscaPalavra(), objHistReg.getBuscaIniciada(),
                                  objHistReg.getBuscaTerminada());
  m_browser->MarcaPalavra(false);
  m_browser->MostraVerbete(Conteudo);
  m_browser->ListaAlternativas(QString(), QString());
  m_browser->MarcaPalavra(true);
  m_Notas->VerificaVerbete(-1);
  AtualizaBotoesVerbete(true);
  m_executorBusca->restauraResultados(objHistReg.getResultados());
}

// The note box sits along the window's bottom edge while it is shown, and
// the browser gives up or takes back its height.
void frmMain::m_Notas_Posiciona() {
  m_layout->posicionaBrowser(width(), height(), true);
  update();  // the frames around the note box come and go with it
}
