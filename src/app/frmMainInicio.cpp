// Start-up and shutdown of the main window.
#include "frmMain.h"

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
#include "ResgateNota.h"
#include "ResourceImages.h"
#include "ResourceStrings.h"
#include "TabelaConfiguracoes.h"
#include "TipAbreviatura.h"
#include "WritableFolders.h"

#include <limits>

namespace cfg = TabelaConfiguracoes;

namespace {

constexpr int kMensagemNotaResgatada = 920;
constexpr int kMensagemPastaDeOutro = 921;
constexpr int kMensagemSemTrava = 922;

// The abbreviation tip's tick limit: "TempoTip" read strictly as a whole
// 16-bit number; any other text gives the default.
std::int16_t leLimiteTip(CConfig& config) {
  const auto inteiro = [](const QString& texto) {
    return num::strictWhole(texto, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  };
  const QString padrao = cfg::padrao(cfg::TempoTip);
  return static_cast<std::int16_t>(inteiro(config.LeReg(cfg::nome(cfg::TempoTip), padrao)).value_or(*inteiro(padrao)));
}

}  // namespace

IMiniVocabraDB& frmMain::Pesquisa() {
  if (!m_pesquisa) m_pesquisa = m_servicos.criaPesquisa();
  return *m_pesquisa;
}

bool frmMain::Form_Load() {
  if (m_servicos.instancia.anotherIsRunning()) return false;
  avisaTrava();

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
  m_tipAbreviatura->defineLimite(leLimiteTip(config));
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

// A start that could not take the single-instance lock goes on, and says
// why: nothing else would tell the user that a second start is no longer
// stopped.
void frmMain::avisaTrava() {
  using Tipo = ISingleInstance::Problem::Kind;
  const ISingleInstance::Problem problema = m_servicos.instancia.problem();
  if (problema.kind == Tipo::None) return;
  const int mensagem = problema.kind == Tipo::FolderNotOwn ? kMensagemPastaDeOutro : kMensagemSemTrava;
  m_dialogos.MsgBox(LoadResString(mensagem).replace(QStringLiteral("%1"), problema.path), dlg::vbExclamation,
                    LoadResString(100));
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
  avisaNotasResgatadas();
  m_PrimeiraAtivacao = false;
}

void frmMain::avisaNotasResgatadas() {
  for (const QString& arquivo : ResgateNota::aAvisar()) {
    m_dialogos.MsgBox(LoadResString(kMensagemNotaResgatada).replace(QStringLiteral("%1"), arquivo),
                      dlg::vbExclamation, LoadResString(100));
  }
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
