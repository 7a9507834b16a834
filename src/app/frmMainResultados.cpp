// The search executor made over the window's pieces, and the handlers of
// the search button and the results list's events.
#include "frmMain.h"

#include "CBrowser.h"
#include "CList.h"
#include "CNotas.h"
#include "ExecutorBusca.h"
#include "MontagemVerbete.h"
#include "PainelBusca.h"

// The executor is given references to the panel, both lists, the browser, the notes, the boxes and
// tmrBusca. Its callbacks return to the window to choose the list shown, update the entry buttons
// and expand a phrase's forms.
std::unique_ptr<ExecutorBusca> frmMain::criaExecutorBusca() {
  return std::make_unique<ExecutorBusca>(ExecutorBusca::Dependencias{
      *m_painelBusca, *lista, *lista2, *m_browser, *m_Notas, PicLista, picAguarde, tmrBusca,
      [this](std::int16_t num) { selecionaLista(num); },
      [this](bool semVerbete) { AtualizaBotoesVerbete(semVerbete); },
      [this](const QString& frase) { return MontagemVerbete::ExpandeFormasFrase(Pesquisa(), frase); }});
}

void frmMain::ligaResultados() {
  // lista2 reads the executor's current "somados" and the window's height in twips through these
  // callbacks, not as values fixed now.
  lista2->DefineBusca({[this] { return m_executorBusca->buscaLista().somados; },
                      [this] { return height() * twipsPorPixelY(); }});
  connect(&m_painelBusca->btBuscar, &QPushButton::clicked, this, &frmMain::btBuscar_Click);
  // The results list's answers go straight to the executor, which fills or reports the search.
  connect(lista2.get(), &CList::RetornoBusca, this, &frmMain::lista2_RetornoBusca);
  connect(lista2.get(), &CList::NaoEncontrado, this, &frmMain::lista2_NaoEncontrado);
  connect(lista2.get(), qOverload<const QString&, std::int32_t>(&CList::SelecionaItem), this,
          &frmMain::lista2_SelecionaItem);
}

void frmMain::btBuscar_Click() { m_executorBusca->ExecutaBusca(); }

void frmMain::lista2_RetornoBusca(const QString& palavra, const QString& strLista, std::int32_t tamLista,
                                  std::int16_t tipoPesquisa) {
  m_executorBusca->RetornoBusca(palavra, strLista, tamLista, tipoPesquisa);
}

void frmMain::lista2_NaoEncontrado(const QString& palavra, std::int16_t tipoPesquisa) {
  m_executorBusca->NaoEncontrado(palavra, tipoPesquisa);
}

// The entry follows on tmrLista, highlighted with the results list's search.
void frmMain::lista2_SelecionaItem(const QString&, std::int32_t) {
  // Switching the timer off and on restarts its wait, so a quick run of selections brings up only
  // the last one's entry.
  tmrLista.setEnabled(false);
  tmrLista.setEnabled(true);
  QString palavra, iniciada, terminada;
  lista2->getPalavraBusca(palavra, iniciada, terminada);
  m_browser->PalavraBusca(palavra, iniciada, terminada);
  // The word list's selection is cleared, so only the results list shows one.
  lista->DesmarcaLista();
}
