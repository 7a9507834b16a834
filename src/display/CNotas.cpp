#include "CNotas.h"

#include "ArquivoNota.h"
#include "Dialogs.h"
#include "ErroNotas.h"
#include "ProgramPaths.h"
#include "ResgateNota.h"
#include "ResourceStrings.h"
#include "TravaNotas.h"
#include "Trim.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <exception>

namespace {

constexpr int kMensagemAnotacao = 500;
constexpr int kMensagemDiretorio = 503;
constexpr int kMensagemArquivoRecusado = 880;
constexpr int kMensagemPastaOcupada = 881;
constexpr int kMensagemSemPasta = 882;
constexpr int kMensagemPastaAusente = 894;  // a warning: the notes wait for the folder
constexpr int kMensagemNotaSemPasta = 895;
constexpr int kLegendaDono = 896;
constexpr int kTitulo = 100;

}  // namespace

CNotas::CNotas(dlg::IDialogs& dialogos, files::IFileWriter& gravador, QObject* parent)
    : QObject(parent), m_dialogos(dialogos), m_gravador(gravador) {}

void CNotas::Inicializa(QPlainTextEdit& txtNota, const QString& caminho, QWidget& txtLabel, QLabel* lblDono) {
  m_TextoNota = &txtNota;
  m_Indicador = &txtLabel;
  m_Dono = lblDono;
  if (lblDono != nullptr) lblDono->hide();
  m_Diretorio = caminho;
  connect(&txtNota, &QPlainTextEdit::textChanged, this, &CNotas::m_TextoNota_Change);
}

QString CNotas::textoCaixa() const {
  QString texto = m_TextoNota->document()->toRawText();
  texto.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return texto.replace(u'\n', QStringLiteral("\r\n"));
}

void CNotas::defineTextoCaixa(const QString& texto) {
  QString simples = texto;
  m_TextoNota->setPlainText(simples.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
}

bool CNotas::vazio(const QString& texto) { return trim::blanks(QString(texto).remove(QStringLiteral("\r\n"))).isEmpty(); }

bool CNotas::semPasta() const { return trim::blanks(m_Diretorio).isEmpty(); }

bool CNotas::EhVisivel() const { return !m_TextoNota.isNull() && !m_TextoNota->isHidden(); }

void CNotas::LeArquivo() {
  if (carregaMarcas()) m_IDAtual = -1;
}

bool CNotas::carregaMarcas() {
  if (semPasta()) {
    m_Marcas = MarcasNotas(m_gravador);
    return true;
  }
  const QString pasta = pastaArquivos();
  files::removeStaleTemporaries(pasta);  // left by saves a crash ended
  switch (m_Marcas.carrega(pasta)) {
    case MarcasNotas::Carga::Lida:
      return true;
    case MarcasNotas::Carga::Ausente:
      mensagem(kMensagemPastaAusente, dlg::vbExclamation);
      return false;
    case MarcasNotas::Carga::Recusada:
      mensagemArquivo(kMensagemArquivoRecusado, pasta + QStringLiteral("/notas.dat"));
      return false;
    case MarcasNotas::Carga::SemGravacao:
      break;
  }
  mensagem(kMensagemDiretorio);
  return false;
}

// A note the old folder would not take stays in the box and goes to the
// new folder (a message comes only when that one refuses it too). A new
// folder that cannot be loaded has been told of: the box stays as it is,
// its note saved there once it can be, rather than told of a second time.
void CNotas::AlteraDir(const QString& caminho) {
  const bool salva = salvaSemPerder(false);
  m_Diretorio = caminho;
  if (!carregaMarcas()) return;
  if (salva) {
    m_IDAtual = -1;
    m_Alterada = false;
  }
  VerificaVerbete(m_IDMostrado, m_TituloMostrado);
}

void CNotas::VerificaVerbete(std::int32_t IDVerbete, const QString& titulo) {
  if (m_TextoNota.isNull() || m_Indicador.isNull()) return;
  m_IDMostrado = IDVerbete;
  m_TituloMostrado = titulo;
  if (!salvaSemPerder()) {
    indicaDono();
    return;
  }
  try {
    if (IDVerbete == -1) {
      escondeCaixa();
    } else {
      mostraNota(IDVerbete);
    }
    m_IDAtual = IDVerbete;
    m_TituloAtual = titulo;
    m_Alterada = false;
  } catch (const std::exception& erro) {
    mensagemErro(erro, false);
    escondeCaixa();
    m_IDAtual = -1;
    m_Alterada = false;
  }
  indicaDono();
}

// A note that cannot be saved is not lost: it stays in the box, open, with
// its entry, and the next display change tries again.
bool CNotas::salvaSemPerder(bool avisa) {
  try {
    salvaPendente();
    return true;
  } catch (const std::exception& erro) {
    if (avisa) {
      mensagemErro(erro, true);
    } else {
      qWarning("notes: %s", erro.what());
    }
    if (!vazio(textoCaixa())) mostraCaixa();
    return false;
  }
}

// Writes the open note, or removes it and its mark when it was erased, under
// the folder's lock. The order leaves nothing unreachable when the second
// step fails: a mark without its file is cleared when the entry is shown,
// whereas a note file without its mark would never be shown again.
void CNotas::salvaPendente() {
  if (!m_Alterada || m_IDAtual == -1) return;
  const QString texto = textoCaixa();
  if (semPasta()) {
    if (vazio(texto)) return;
    throw ErroNotas("no notes folder is set", ErroNotas::Causa::SemPasta);
  }
  const TravaNotas trava(pastaArquivos(), m_pacienciaTrava);
  if (vazio(texto)) {
    ArquivoNota::apaga(m_Diretorio, m_IDAtual);
    m_Marcas.desmarca(m_IDAtual, trava);
  } else {
    m_Marcas.marca(m_IDAtual, trava);
    ArquivoNota::grava(m_Diretorio, m_IDAtual, texto, m_gravador);
  }
  m_Alterada = false;
}

void CNotas::mostraNota(std::int32_t id) {
  m_Marcas.atualiza();  // notes another program saved meanwhile
  if (!m_Marcas.tem(id)) {
    defineTextoCaixa(QString());
    escondeCaixa();
    return;
  }
  LeNota(id);
  if (textoCaixa().isEmpty()) desmarcaSemNota(id);
  if (textoCaixa().isEmpty()) {
    escondeCaixa();
  } else {
    mostraCaixa();
  }
}

// Marked, but its file is missing or empty. Looked at again under the lock:
// another program saving this note sets the mark before it writes the file.
void CNotas::desmarcaSemNota(std::int32_t id) {
  const TravaNotas trava(pastaArquivos(), m_pacienciaTrava);
  LeNota(id);
  if (textoCaixa().isEmpty()) m_Marcas.desmarca(id, trava);
}

void CNotas::LeNota(std::int32_t id) {
  defineTextoCaixa(QString());
  defineTextoCaixa(ArquivoNota::le(m_Diretorio, id));
}

bool CNotas::SalvaNota() { return salvaSemPerder(false); }

void CNotas::SalvaOuResgata() {
  if (salvaSemPerder(false)) return;
  const QString texto = textoCaixa();
  if (vazio(texto)) return;  // an erased note whose file stayed: nothing to keep
  const QString arquivo = ResgateNota::guarda(m_IDAtual, texto, m_gravador);
  if (arquivo.isEmpty()) {
    qWarning("notes: the note of entry %d could not be kept anywhere; it read:\n%s", m_IDAtual, qUtf8Printable(texto));
  } else {
    qWarning("notes: the note of entry %d was kept in %s", m_IDAtual, qUtf8Printable(arquivo));
  }
}

void CNotas::setVisible(bool Valor) {
  if (m_IDAtual == -1 || semPasta() || m_TextoNota.isNull() || m_Indicador.isNull()) return;
  if (!Valor && !vazio(textoCaixa())) return;
  m_Indicador->setVisible(Valor);
  m_TextoNota->setVisible(Valor);
  indicaDono();
  emit Posiciona();
}

void CNotas::mostraCaixa() {
  if (EhVisivel()) return;
  m_TextoNota->setVisible(true);
  m_Indicador->setVisible(true);
  emit Posiciona();
}

void CNotas::escondeCaixa() {
  if (!EhVisivel()) return;
  m_TextoNota->setVisible(false);
  m_Indicador->setVisible(false);
  emit Posiciona();
}

// While the box keeps a note that could not be saved and another entry, or
// none, is on screen, the caption over the box names the note's entry: the
// text is not taken for a note of the entry shown, nor typed into as one.
void CNotas::indicaDono() {
  if (m_Dono.isNull()) return;
  const bool deOutro = EhVisivel() && m_IDAtual != -1 && m_IDAtual != m_IDMostrado;
  if (deOutro) {
    const QString nome = m_TituloAtual.isEmpty() ? QString::number(m_IDAtual) : m_TituloAtual;
    m_Dono->setText(LoadResString(kLegendaDono).replace(QStringLiteral("%1"), nome));
  }
  m_Dono->setVisible(deOutro);
}

QString CNotas::pastaArquivos() const { return paths::toFileSystem(m_Diretorio); }

// The folder is named as the file system knows it, whatever separators the
// setting was stored with.
void CNotas::mensagem(int idTexto, dlg::MsgBoxStyle estilo) { mensagemArquivo(idTexto, pastaArquivos(), estilo); }

void CNotas::mensagemArquivo(int idTexto, const QString& arquivo, dlg::MsgBoxStyle estilo) {
  m_dialogos.MsgBox(LoadResString(idTexto).replace(QStringLiteral("%1"), arquivo), estilo, LoadResString(kTitulo));
}

void CNotas::mensagemErro(const std::exception& erro, bool gravando) {
  qWarning("notes: %s", erro.what());
  const auto* notas = dynamic_cast<const ErroNotas*>(&erro);
  if (notas == nullptr || notas->causa() == ErroNotas::Causa::Gravacao) {
    mensagem(kMensagemAnotacao);
  } else if (notas->causa() == ErroNotas::Causa::ArquivoRecusado) {
    mensagemArquivo(kMensagemArquivoRecusado, notas->arquivo());
  } else if (notas->causa() == ErroNotas::Causa::SemPasta) {
    mensagem(kMensagemSemPasta);
  } else if (notas->causa() == ErroNotas::Causa::PastaAusente) {
    if (gravando) {
      mensagem(kMensagemNotaSemPasta);
    } else {
      mensagem(kMensagemPastaAusente, dlg::vbExclamation);
    }
  } else {
    mensagem(kMensagemPastaOcupada);
  }
}
