// Start-up and shutdown of the main window.
#include "frmMain.h"

#include "AvisosInicio.h"
#include "CBrowser.h"
#include "CBuscasAnteriores.h"
#include "CEscolheLetra.h"
#include "CList.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "FileWriter.h"
#include "LayoutJanela.h"
#include "Numbers.h"
#include "PainelBusca.h"
#include "ProcJanela.h"
#include "ProgramPaths.h"
#include "ResourceImages.h"
#include "ResourceStrings.h"
#include "TabelaConfiguracoes.h"
#include "TipAbreviatura.h"
#include "WritableFolders.h"

namespace cfg = TabelaConfiguracoes;

IMiniVocabraDB& frmMain::Pesquisa() {
  if (!m_pesquisa) m_pesquisa = m_servicos.criaPesquisa();
  return *m_pesquisa;
}

bool frmMain::Form_Load() {
  if (m_servicos.instancia.anotherIsRunning()) return false;
  AvisosInicio::trava(m_servicos.instancia.problem(), m_dialogos);

  m_layout->defineFundo(res::LoadResPicture(QStringLiteral("FUNDO_MINI")));

  if (!Pesquisa().AbreDados()) {
    m_dialogos.MsgBox(LoadResString(131), dlg::vbCritical, LoadResString(100));
    return false;
  }
  m_PrimeiraAtivacao = true;
  // What saves of the style sheets ended by a crash left behind.
  for (const QString& css : {paths::appPath() + QStringLiteral("/css"), paths::userDataDir() + QStringLiteral("/css")})
    files::removeStaleTemporaries(css);

  config.Inicializar(*this);
  lblNomeEmpresa.setText(Pesquisa().ObtemInfoDados().section(u'|', 1, 1));
  lblNomeEmpresa.adjustSize();
  DefineDirNotas();
  iniciaListas();

  if (m_servicos.linhaComando != u"MODODEBUG") subclassifica();

  iniciaBrowser();
  m_pastaNotas = dirNotas();
  m_Notas->Inicializa(txtNota, m_pastaNotas, txtAnotacoes, &lblDonoNota);

  restauraSituacao();
  m_tipAbreviatura->defineLimite(config.LeReg(cfg::nome(cfg::TempoTip), cfg::padrao(cfg::TempoTip)));
  aplicaCoresMarca();
  m_Buscas->RestauraHistorico(config);
  aplicaFonteLista();
  aplicaModelo();

  instalaTeclado();
  ligaChrome();
  m_chrome->DesmarcarBotoes(nullptr);
  m_carregada = true;
  return true;
}

void frmMain::DefineDirNotas() {
  const QString maquina = config.LeRegLM(cfg::nome(cfg::InstalacaoLM), cfg::padrao(cfg::InstalacaoLM));
  const QString usuario = config.LeRegCU(cfg::nome(cfg::InstalacaoCU), cfg::padrao(cfg::InstalacaoCU));
  if (maquina == usuario) return;
  config.GravaGrupo(CConfig::Origem::Programa, [this] {
    config.GravaReg(cfg::nome(cfg::DirNotas), paths::defaultNotesFolder());
    config.GravaReg(cfg::nome(cfg::InstalacaoCU),
                    config.LeRegLM(cfg::nome(cfg::InstalacaoLM), cfg::padrao(cfg::InstalacaoLM)));
  });
}

// The notes folder of the setting "DirNotas"; the user's own default folder
// is made on first use.
QString frmMain::dirNotas() {
  const QString pasta = config.LeReg(cfg::nome(cfg::DirNotas), paths::defaultNotesFolder());
  paths::makeUserNotesFolder(pasta);
  return pasta;
}

// The sum box first, read leniently; the button's picture follows the state
// the placement leaves.
void frmMain::restauraSituacao() {
  m_painelBusca->marcaSomarFiltros(
      num::roundEven(num::val(config.LeReg(cfg::nome(cfg::SomarFiltros), cfg::padrao(cfg::SomarFiltros)))));
  config.CarregaSituacao();
  m_chrome->mostraMaximizada(config.EstadoJanela == CConfig::Maximizada);
}

void frmMain::subclassifica() {
  m_procJanela = std::make_unique<ProcJanela>(*this, [this] { TrataMouseMove(); }, [this] { TrataLButtonUp(); });
}

void frmMain::Form_Activate() {
  if (!m_PrimeiraAtivacao) return;
  if (config.LeReg(cfg::nome(cfg::ModoBusca), cfg::padrao(cfg::ModoBusca)) == u"1") m_painelBusca->imgAvancada_Click();
  repaint();
  m_browser->MostraPagina(paths::appPath() + QStringLiteral("\\h.htm"));
  AtualizaBotoesVerbete(true);
  selecionaLista(1);
  m_EscolheLetra->MarcaLetra(QStringLiteral("A"));
  lista->ListaLetra(QStringLiteral("a"), 0);
  lista->DesmarcaLista();
  // The stored folder's notes. One gone missing (a drive not mounted) is
  // told, not made anew where the drive would go, and read once it is back.
  m_Notas->LeArquivo();
  AvisosInicio::notasResgatadas(m_dialogos);
  m_PrimeiraAtivacao = false;
}

void frmMain::TrataMouseMove() {
  m_EscolheLetra->LimparDestaque();
  m_chrome->DesmarcarBotoes(nullptr);
}

void frmMain::TrataLButtonUp() { config.AtualizarPosicao(); }

void frmMain::Form_QueryUnload() {
  lista->Finaliza();
  lista2->Finaliza();  // a search still loading its rows stops too
  m_pesquisa.reset();
}

// A window closed before it was loaded has nothing to save.
void frmMain::Form_Unload() {
  m_descarregada = true;
  m_procJanela.reset();
  GravaEstado();
  // The open note, saved without a message: the user's close has already
  // asked about a note that cannot be saved; the session's end asks
  // nothing, and keeps one that cannot be saved in a file of its own.
  if (m_carregada) {
    if (m_fimDeSessao) {
      m_Notas->SalvaOuResgata();
    } else {
      m_Notas->SalvaNota();
    }
  }
  emit Encerrado();
}

// The unload's saves, once.
void frmMain::descarrega() {
  if (m_descarregada) return;
  Form_QueryUnload();
  Form_Unload();
}

// The program's own state, saved in one go: a failure is told once.
void frmMain::GravaEstado() {
  if (!m_carregada) return;
  config.GravaGrupo(CConfig::Origem::Programa, [this] {
    config.GravaSituacao();
    config.GravaReg(cfg::nome(cfg::ModoBusca),
                    m_painelBusca->modoBusca() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    m_Buscas->GravaHistorico(config);
  });
}

void frmMain::GravaEstadoDaSessao() {
  const bool calado = m_dialogos.calado();
  m_dialogos.calaSe();
  GravaEstado();
  m_dialogos.calaSe(calado);
}

// The saves run at once, even from inside a dialog's event loop (the
// close's own question among them): no box opens from now on. A close
// under way then ends when its question returns.
void frmMain::FechaFimDeSessao() {
  m_fimDeSessao = true;
  m_dialogos.calaSe();
  descarrega();
  close();
}

// The unload's last save of a note has no later move to try again: a note
// that cannot be saved now is lost only when the user says so, and a No
// keeps the window, the note open in its box.
bool frmMain::podeFecharComNota() {
  if (!m_carregada || m_Notas->SalvaNota()) return true;
  constexpr int estilo = dlg::vbYesNo + dlg::vbExclamation + dlg::vbDefaultButton2;
  return m_dialogos.MsgBox(LoadResString(883), estilo, LoadResString(100)) == dlg::vbYes;
}
