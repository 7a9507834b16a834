// What the chrome's buttons do: its events reach the window's handlers,
// which act on the window's components. Also the list tabs' wiring.
#include "frmMain.h"

#include "AbasLista.h"
#include "CBrowser.h"
#include "CHistorico.h"
#include "CList.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "PainelBusca.h"
#include "ProgramPaths.h"

std::unique_ptr<ChromeJanela> frmMain::criaChrome() {
  return std::make_unique<ChromeJanela>(ChromeJanela::Dependencias{
      *this, servicoOuReal<QtWindowDrag>(m_servicos.arrastaJanela), servicoOuReal<QtPopupMenu>(m_servicos.menusPopup),
      [this] { return config.EstadoJanela == CConfig::Maximizada; },
      [this](std::int16_t n) { return m_browser->ObtemVisualNome(n); },
      [this](std::int16_t n) { m_browser->setUsandoBotoes(n); }});
}

// Wired by Form_Load, once the window is set up: until then the mouse does
// nothing on them. Their handlers are reached only from here and from
// ComandoMenu, which waits for the load too.
void frmMain::ligaChrome() {
  ChromeJanela& chrome = *m_chrome;
  chrome.liga();
  connect(&chrome, &ChromeJanela::btAnterior_MouseUp, this, &frmMain::btAnterior_MouseUp);
  connect(&chrome, &ChromeJanela::btProximo_MouseUp, this, &frmMain::btProximo_MouseUp);
  connect(&chrome, &ChromeJanela::btCasa_MouseUp, this, &frmMain::btCasa_MouseUp);
  connect(&chrome, &ChromeJanela::btVisual_MouseUp, this, &frmMain::btVisual_MouseUp);
  connect(&chrome, &ChromeJanela::imgPrinter_MouseUp, this, &frmMain::imgPrinter_MouseUp);
  connect(&chrome, &ChromeJanela::imgNota_MouseUp, this, &frmMain::imgNota_MouseUp);
  connect(&chrome, &ChromeJanela::imgMin_MouseUp, this, &frmMain::imgMin_MouseUp);
  connect(&chrome, &ChromeJanela::imgMax_MouseUp, this, &frmMain::alternaMaximizar);
  connect(&chrome, &ChromeJanela::imgClose_MouseUp, this, &frmMain::imgClose_MouseUp);
  connect(&chrome, &ChromeJanela::imgArquivo_MouseUp, this, &frmMain::imgArquivo_MouseUp);
  connect(&chrome, &ChromeJanela::imgAjuda_MouseUp, this, &frmMain::imgAjuda_MouseUp);
  connect(&chrome, &ChromeJanela::imgMove_DblClick, this, &frmMain::alternaMaximizar);
  m_abasLista->liga(chrome.ponteiroBotao());
  connect(m_abasLista.get(), &AbasLista::SelecionaLista, this, &frmMain::selecionaLista);
  // The search panel's clickable images show the window's one pointer too.
  PainelBusca& p = *m_painelBusca;
  for (QWidget* clicavel : std::initializer_list<QWidget*>{&p.btBuscar, &p.imgAvancada, &p.imgFechar})
    clicavel->setCursor(chrome.ponteiroBotao());
}

void frmMain::btAnterior_MouseUp() { m_Historico->Anterior(); }

void frmMain::btProximo_MouseUp() { m_Historico->Proximo(); }

void frmMain::btCasa_MouseUp() {
  m_browser->MostraPagina(paths::appPath() + QStringLiteral("\\manual\\principal.htm"));
  m_Notas->VerificaVerbete(-1);
  (PicLista.isVisibleTo(this) ? *lista : *lista2).DesmarcaLista();
  AtualizaBotoesVerbete(true);
}

void frmMain::btVisual_MouseUp(int indice) {
  if (indice < 0 || indice > 2) return;
  m_browser->AlteraModelo(static_cast<std::int16_t>(indice));
  m_chrome->DesmarcarBotoes(nullptr);
}

void frmMain::imgPrinter_MouseUp() { m_browser->Imprimir(); }

void frmMain::imgNota_MouseUp() { m_Notas->setVisible(!m_Notas->EhVisivel()); }

void frmMain::imgMin_MouseUp() { config.MinimizarJanela(); }

void frmMain::alternaMaximizar() {
  const bool maximizada = config.EstadoJanela == CConfig::Maximizada;
  m_chrome->mostraMaximizada(!maximizada);
  if (maximizada) {
    config.RestaurarJanela();
  } else {
    config.MaximizarJanela();
  }
}

void frmMain::imgClose_MouseUp() {
  m_chrome->DesmarcarBotoes(nullptr);
  close();
}
