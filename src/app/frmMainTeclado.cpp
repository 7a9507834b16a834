// The keyboard and the timers it arms: PreviaTeclado shows the window every
// key before the focused control sees it. Also the window's Tab stops, which
// FocoJanela walks, and the controls it frames.
#include "frmMain.h"

#include "AbasLista.h"
#include "CBuscasAnteriores.h"
#include "CList.h"
#include "ChromeJanela.h"
#include "ExecutorBusca.h"
#include "FocoJanela.h"
#include "MontagemVerbete.h"
#include "PainelBusca.h"
#include "PreviaTeclado.h"
#include "VirtualKeys.h"

#include <QApplication>

namespace {

bool ehTeclaLista(int KeyCode) {
  return KeyCode == vk::PageUp || KeyCode == vk::PageDown || KeyCode == vk::Up || KeyCode == vk::Down;
}

}  // namespace

void frmMain::ligaTeclado() {
  connect(&tmrBusca, &VbTimer::Timer, this, &frmMain::tmrBusca_Timer);
  connect(&tmrLista, &VbTimer::Timer, this, &frmMain::tmrLista_Timer);
  connect(lista.get(), qOverload<const QString&, std::int32_t>(&CList::SelecionaItem), this,
          &frmMain::lista_SelecionaItem);
}

void frmMain::instalaTeclado() {
  m_teclado = std::make_unique<PreviaTeclado>(PreviaTeclado::Dependencias{
      *this, m_painelBusca->txtEntrada, [this](bool frente) { m_foco->tabula(frente); },
      [this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); },
      [this](int& KeyCode, int Shift) { txtEntrada_KeyDown(KeyCode, Shift); },
      [this](int& KeyCode, int& Shift) { Form_KeyUp(KeyCode, Shift); }});
}

// The search field (or the pair of fields), Buscar, the list shown, the
// letter picker, the list selector, the search panel's controls, the rows
// of the previous searches, the toolbar and the window buttons and the note
// box (the page follows them). Of each pair of alternatives only the one
// shown stops.
std::unique_ptr<FocoJanela> frmMain::criaFoco() {
  PainelBusca& p = *m_painelBusca;
  auto& abas = m_abasLista->imgBtSelLista;
  const auto paradas = [this, &p, &abas] {
    std::vector<QWidget*> ordem{
        &p.txtEntrada,  &p.txtEntrada1,    &p.txtEntrada2,    &p.btBuscar,       &PicLista,
        &picLista2,     &imgLetras,        &abas[0],          &abas[1],          &p.imgAvancada,
        &p.imgFechar,   &p.chkAvancada[0], &p.chkAvancada[1], &p.chkAvancada[2], &p.cmbFiltro,
        &p.lstFiltros,  &p.chkAvancada[3], &picBuscasAnteriores};
    const std::vector<QWidget*> chrome = m_chrome->ordemTabulacao();
    ordem.insert(ordem.end(), chrome.begin(), chrome.end());
    ordem.push_back(&txtNota);
    return ordem;
  };
  return std::make_unique<FocoJanela>(FocoJanela::Dependencias{
      *this, paradas, [this] { return visaoPagina(); }, picRecortaBrowser,
      {&p.txtEntrada, &p.txtEntrada1, &p.txtEntrada2, &txtNota}, picBuscasAnteriores,
      [this](bool frente) { return m_Buscas->MoveFoco(frente); },
      [this](bool primeira) { m_Buscas->EntraFoco(primeira); }});
}

void frmMain::Form_KeyDown(int& KeyCode, int Shift) {
  QWidget* ativo = QApplication::focusWidget();
  if (ativo == &txtNota) return;
  if (ativo == &m_painelBusca->txtEntrada && KeyCode == vk::Enter) {
    const QString texto = m_painelBusca->txtEntrada.text();
    if (m_executorBusca->VerificaBusca()) {
      if (texto.isEmpty()) return;
      // One fetch of the entry found: its headword tells whether the text
      // names it, and it is then shown as fetched.
      const std::int32_t id = Pesquisa().ObtemPosicaoPalavra(texto);
      const VerbeteObtido verbete = id == -1 ? VerbeteObtido{} : obtemVerbete(id);
      if (id != -1 && MontagemVerbete::limpaVerbete(verbete.titulo).left(texto.size()).toLower() == texto.toLower()) {
        QString palavra;
        MostraVerbeteID(id, palavra, true, true, verbete);
      } else {
        m_executorBusca->ExecutaBusca();
      }
    } else {
      m_executorBusca->ExecutaBusca();
    }
    if (picLista2.isVisible()) picLista2.setFocus();
    if (PicLista.isVisible()) PicLista.setFocus();
    return;
  }
  // Keys with Ctrl or Alt held are commands, not typing: Ctrl+C and Ctrl+A
  // stay with the page view.
  if ((Shift & (vb::vbCtrlMask | vb::vbAltMask)) == 0)
    m_painelBusca->recebeDigitacao(ativo, KeyCode, Shift, m_executorBusca->VerificaBusca(),
                                   [this] { return m_servicos.tela.capsLock(); });
  if (ehTeclaLista(KeyCode)) (PicLista.isVisible() ? *lista : *lista2).TrataTecla(static_cast<std::int16_t>(KeyCode));
}

void frmMain::Form_KeyUp(int& KeyCode, int& Shift) {
  if (Shift == vb::vbAltMask && KeyCode == vk::LetterA) {
    imgArquivo_MouseUp();
    KeyCode = 0;
    Shift = 0;
    return;
  }
  if (Shift == vb::vbAltMask && KeyCode == vk::LetterU) {
    imgAjuda_MouseUp();
    KeyCode = 0;
    return;
  }
  if (ehTeclaLista(KeyCode)) {
    tmrLista.setEnabled(false);
    tmrLista.setEnabled(true);
    m_TeclaLista = true;
  }
}

void frmMain::txtEntrada_KeyDown(int& KeyCode, int Shift) {
  if (Shift >= 2) return;
  if (KeyCode == vk::Enter) {
    tmrBusca.setEnabled(false);
  } else if (ehTeclaLista(KeyCode)) {
    KeyCode = 0;
  } else if (KeyCode != vk::Left && KeyCode != vk::Right && m_executorBusca->VerificaBusca()) {
    tmrBusca.setEnabled(false);
    tmrBusca.setEnabled(true);
  }
}

void frmMain::tmrBusca_Timer() {
  tmrBusca.setEnabled(false);
  BuscaPalavraDigitada(m_painelBusca->txtEntrada.text());
}

void frmMain::tmrLista_Timer() {
  const bool palavras = PicLista.isVisible();
  const std::int32_t id = palavras ? lista->ObtemPoslista() : lista2->ObtemPoslista();
  QString palavra;
  MostraVerbeteID(id, palavra, palavras || !m_TeclaLista, !palavras || !m_TeclaLista);
  m_TeclaLista = false;
  tmrLista.setEnabled(false);
}

void frmMain::lista_SelecionaItem(const QString&, std::int32_t) {
  tmrLista.setEnabled(false);
  tmrLista.setEnabled(true);
  lista2->DesmarcaLista();
}
