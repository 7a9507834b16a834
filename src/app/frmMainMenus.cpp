// The toolbar's file and help menus, and the commands other windows and the
// menus send to the main window.
#include "frmMain.h"

#include "CBrowser.h"
#include "CList.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "PainelBusca.h"
#include "frmMenu.h"

// frmMenu is handed the window, the settings, the browser and two callbacks. Its commands come
// back through ComandoMenu, and a value for the sum box goes straight to the search panel's
// marcaSomarFiltros.
std::unique_ptr<frmMenu> frmMain::criaMenus() {
  return std::make_unique<frmMenu>(frmMenu::Dependencias{
      *this, config, *m_browser, [this](const QString& comando) { ComandoMenu(comando); },
      [this](int valor) { m_painelBusca->marcaSomarFiltros(valor); }, m_servicos.registro, m_dialogos,
      m_servicos.criaVisao, m_servicos.executaModal});
}

void frmMain::imgArquivo_MouseUp() {
  if (!m_carregada) return;
  // The file menu's copy item is enabled only while an entry is shown, that is, while m_SemVerbete
  // is false.
  menus->HabilitaCopia(!m_SemVerbete);
  m_chrome->abreMenu(m_chrome->imgArquivo, QStringLiteral("BTNARQUIVOMENU"), *menus->mnu_Arquivo);
}

void frmMain::imgAjuda_MouseUp() {
  if (!m_carregada) return;
  m_chrome->abreMenu(m_chrome->imgAjuda, QStringLiteral("BTNAJUDAMENU"), *menus->mnu_ajuda);
}

// Commands match by exact, case-sensitive text. An unknown command does nothing, and nothing runs
// before Form_Load has finished.
void frmMain::ComandoMenu(const QString& Comando) {
  if (!m_carregada) return;
  if (Comando == u"avancar") {
    btProximo_MouseUp();
  } else if (Comando == u"voltar") {
    btAnterior_MouseUp();
  } else if (Comando == u"inicio") {
    btCasa_MouseUp();
  } else if (Comando == u"imprimir") {
    imgPrinter_MouseUp();
  } else if (Comando == u"nota") {
    imgNota_MouseUp();
  } else if (Comando == u"verbete1" || Comando == u"verbete2" || Comando == u"verbete3") {
    // "verbete1" to "verbete3" become indexes 0 to 2: the last character's digit less one, so
    // "verbete2" gives 2 - 1 = 1.
    btVisual_MouseUp(Comando.back().digitValue() - 1);
  } else if (Comando == u"sair") {
    imgClose_MouseUp();
  } else if (Comando == u"atualizarCSS") {
    m_browser->AlteraModelo(0);
    m_chrome->DesmarcarBotoes(nullptr);
  } else if (Comando == u"atualizarmarca") {
    m_browser->DefineCorPalavraEncontrada(config.MarcaCorFundo, config.MarcaCorTexto);
  } else if (Comando == u"atualizarlista") {
    lista->AlteraFonte(config.FonteLista);
    lista2->AlteraFonte(config.FonteLista);
  } else if (Comando == u"atualizagerais") {
    aplicaModelo();
    m_chrome->DesmarcarBotoes(nullptr);
  } else if (Comando == u"DirNotas") {
    // The folder is read again from the setting, and the user's default folder made if needed,
    // before the notes move there.
    m_pastaNotas = dirNotas();
    m_Notas->AlteraDir(m_pastaNotas);
  }
}
