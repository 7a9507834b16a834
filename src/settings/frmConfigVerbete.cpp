/*
 * Edits how dictionary entries look: each element's colour and font style, the entry font size,
 * and the two colours that highlight a searched word. The handlers write every change straight
 * into the shared `m_dep.config` and rebuild an HTML preview from `m_gerador`. The constructor
 * builds the widgets, loads the settings and only then connects the signals, so the selections
 * made while loading neither write settings nor refresh the preview. OK writes the style sheets
 * and saves the settings, undoing the sheets if saving fails. Any other way of closing reloads the
 * settings, which throws away the edits made in place.
 */
#include "frmConfigVerbete.h"

#include "AmostraCor.h"
#include "ArquivoTexto.h"
#include "BarraBotoesConfig.h"
#include "PosicaoDialogo.h"
#include "ProgramPaths.h"
#include "ResourceStrings.h"
#include "TabStop.h"
#include "VbColor.h"
#include "WebView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

constexpr int kMensagemRestaurar = 709;
constexpr int kMensagemSemModelo = 391;

// The position of each name is the `TipoFonte` value stored in an element, because
// `comboTipoFonte_Click` saves the combo index as it is, so the order of this list must follow
// those values.
const QStringList& nomesTipoFonte() {
  static const QStringList nomes{QStringLiteral("Normal"), QStringLiteral("Itálico"), QStringLiteral("Negrito"),
                                 QStringLiteral("Itálico e negrito"), QStringLiteral("Sublinhado")};
  return nomes;
}

// Two upper-case hexadecimal digits of a byte.
QString byteHex(std::int32_t valor) {
  // Only the low byte is kept, padded to two digits: 0x1A2B3C gives "3C", and 0x05 gives "05".
  return QStringLiteral("%1").arg(valor & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QLabel* rotulo(const char16_t* texto, QWidget* parent) { return new QLabel(QString::fromUtf16(texto), parent); }

// Selects `indice` when the box holds it, else `padrao`.
void seleciona(QComboBox* combo, int indice, int padrao) {
  // With a box of 3 items, an `indice` of -1 or 7 selects `padrao` instead.
  combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : padrao);
}

}  // namespace

// The order of these calls matters: `carrega` fills and selects the combos before `conecta`, so
// their change signals are not yet heard.
frmConfigVerbete::frmConfigVerbete(Dependencias dependencias, QWidget* parent)
    : QDialog(parent), m_dep(std::move(dependencias)), m_gerador(m_dep.config, m_dep.dialogos) {
  setWindowTitle(QStringLiteral("Configurações - Apresentação do verbete"));
  montaControles();
  carrega();
  conecta();
}

frmConfigVerbete::~frmConfigVerbete() {
  // The view shows this dialog's browser; it goes first.
  delete m_visao.data();
}

void frmConfigVerbete::montaControles() {
  auto* layout = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(montaElementos());
  esquerda->addWidget(montaTamanho());
  esquerda->addWidget(montaPesquisa());
  esquerda->addStretch();
  topo->addLayout(esquerda);
  areaExemplo = new QWidget(this);
  areaExemplo->setMinimumSize(300, 260);
  // The stretch factor 1 gives the preview all the spare width.
  topo->addWidget(areaExemplo, 1);
  layout->addLayout(topo);
  layout->addWidget(montaBotoes());

  // A factory injected through `Dependencias` takes the place of the real web view; it may return
  // null (see below), and the browser then still loads its pages with nothing showing them.
  if (!m_dep.criaVisao) {
    m_dep.criaVisao = [](QWidget* host, WebBrowser& navegador) -> QWidget* { return new WebView(navegador, host); };
  }
  m_visao = m_dep.criaVisao(areaExemplo, m_wbExemplo);
  auto* layoutExemplo = new QVBoxLayout(areaExemplo);
  layoutExemplo->setContentsMargins(0, 0, 0, 0);
  if (m_visao != nullptr) {
    layoutExemplo->addWidget(m_visao);
    removeFromTabOrder(*m_visao);  // the preview only shows: Tab passes it by
  }
}

QWidget* frmConfigVerbete::montaElementos() {
  auto* frame = new QGroupBox(QStringLiteral("Elementos do verbete"), this);
  auto* grade = new QGridLayout(frame);
  comboElementos = new QComboBox(frame);
  comboElementos->setObjectName(QStringLiteral("comboElementos"));
  pictureCorElemento = new AmostraCor(frame);
  pictureCorElemento->setObjectName(QStringLiteral("pictureCorElemento"));
  comboTipoFonte = new QComboBox(frame);
  comboTipoFonte->setObjectName(QStringLiteral("comboTipoFonte"));
  comboTipoFonte->addItems(nomesTipoFonte());
  grade->addWidget(comboElementos, 0, 0, 1, 2);
  grade->addWidget(rotulo(u"Cor", frame), 1, 0);
  grade->addWidget(pictureCorElemento, 1, 1);
  grade->addWidget(rotulo(u"Tipo da fonte", frame), 2, 0);
  grade->addWidget(comboTipoFonte, 2, 1);
  return frame;
}

QWidget* frmConfigVerbete::montaTamanho() {
  auto* frame = new QGroupBox(QStringLiteral("Tamanho da fonte"), this);
  auto* layout = new QVBoxLayout(frame);
  comboDescricaoVerbete = new QComboBox(frame);
  comboDescricaoVerbete->setObjectName(QStringLiteral("comboDescricaoVerbete"));
  comboDescricaoVerbete->addItems({QStringLiteral("Pequena"), QStringLiteral("Média"), QStringLiteral("Grande")});
  layout->addWidget(comboDescricaoVerbete);
  return frame;
}

QWidget* frmConfigVerbete::montaPesquisa() {
  auto* frame = new QGroupBox(QStringLiteral("Pesquisa"), this);
  auto* grade = new QGridLayout(frame);
  pictureCorFundo = new AmostraCor(frame);
  pictureCorFundo->setObjectName(QStringLiteral("pictureCorFundo"));
  pictureCorTexto = new AmostraCor(frame);
  pictureCorTexto->setObjectName(QStringLiteral("pictureCorTexto"));
  labelPesquisa = new QLabel(QStringLiteral("resultado da busca"), frame);
  labelPesquisa->setObjectName(QStringLiteral("labelPesquisa"));
  labelPesquisa->setAutoFillBackground(true);
  auto* frase = new QHBoxLayout;
  frase->setSpacing(0);
  frase->addWidget(rotulo(u"o ", frame));
  frase->addWidget(labelPesquisa);
  frase->addWidget(rotulo(u" no ", frame));
  frase->addWidget(rotulo(u"texto do verbete.", frame));
  frase->addStretch();
  grade->addWidget(rotulo(u"Escolha a cor para destacar", frame), 0, 0, 1, 2);
  grade->addLayout(frase, 1, 0, 1, 2);
  grade->addWidget(rotulo(u"Cor do fundo", frame), 2, 0);
  grade->addWidget(pictureCorFundo, 2, 1);
  grade->addWidget(rotulo(u"Cor do texto", frame), 3, 0);
  grade->addWidget(pictureCorTexto, 3, 1);
  return frame;
}

QWidget* frmConfigVerbete::montaBotoes() {
  const BarraBotoesConfig barra = MontaBarraBotoesConfig(this);
  cmdRestaurar = barra.cmdRestaurar;
  cmdOK = barra.cmdOK;
  cmdCancelar = barra.cmdCancelar;
  return barra.barra;
}

void frmConfigVerbete::conecta() {
  // `currentIndexChanged` also fires on changes made from code. Once connected, the `seleciona` in
  // `comboElementos_Click` reaches `comboTipoFonte_Click`, which writes the selected index back
  // into the element (its default when the stored value was out of range).
  connect(comboElementos, &QComboBox::currentIndexChanged, this, &frmConfigVerbete::comboElementos_Click);
  connect(comboTipoFonte, &QComboBox::currentIndexChanged, this, &frmConfigVerbete::comboTipoFonte_Click);
  connect(comboDescricaoVerbete, &QComboBox::currentIndexChanged, this,
          &frmConfigVerbete::comboDescricaoVerbete_Click);
  connect(pictureCorElemento, &AmostraCor::Click, this, &frmConfigVerbete::pictureCorElemento_Click);
  connect(pictureCorFundo, &AmostraCor::Click, this, &frmConfigVerbete::pictureCorFundo_Click);
  connect(pictureCorTexto, &AmostraCor::Click, this, &frmConfigVerbete::pictureCorTexto_Click);
  connect(&m_wbExemplo, &WebBrowser::DocumentComplete, this, &frmConfigVerbete::wbExemplo_DocumentComplete);
  connect(cmdOK, &QPushButton::clicked, this, &frmConfigVerbete::cmdOK_Click);
  // Cancel goes through `done`, which reloads the settings.
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdRestaurar, &QPushButton::clicked, this, &frmConfigVerbete::cmdRestaurar_Click);
}

void frmConfigVerbete::carrega() {
  // Asked again here for its message only; the dialog opens either way.
  modCSS::VerificaGravacaoCSS(m_dep.dialogos, true);
  // The preview cannot take its HTML until this page has finished loading (`AtualizaExemplo`
  // checks the ready state), so the flag makes the first `DocumentComplete` fill it.
  m_wbExemplo.Navigate(paths::appPath() + QStringLiteral("\\CSS\\branco.htm"));
  m_CarregarExemplo = true;
  PreencheElementos();
  // If the templates fail to load, `m_modelosCarregados` stays false and OK is disabled;
  // `cmdOK_Click` checks the flag as well.
  try {
    m_gerador.InicializaCSS();
    m_modelosCarregados = true;
  } catch (const modCSS::ErroArquivo& erro) {
    // Sheets made from empty templates would wipe the styles out.
    qWarning("entry appearance: %s", erro.what());
    m_dep.dialogos.MsgBox(LoadResString(kMensagemSemModelo).replace(QStringLiteral("%1"), erro.caminho()),
                          dlg::vbCritical, LoadResString(100));
    cmdOK->setEnabled(false);
  }
  MostraConfiguracoes();
}

void frmConfigVerbete::PreencheElementos() {
  // The combo rows line up with the indices of `ElementosVerbete`, and `elementoSelecionado`
  // relies on that. With no elements the combo stays at -1 and every element handler returns
  // early.
  for (const ElementoVerbete& e : m_dep.config.ElementosVerbete) comboElementos->addItem(e.Nome);
  comboElementos->setCurrentIndex(0);
}

void frmConfigVerbete::MostraConfiguracoes() {
  const CConfig& config = m_dep.config;
  // A stored size outside the three rows shows row 1 instead; the settings keep their own value.
  seleciona(comboDescricaoVerbete, config.FonteVerbete, 1);
  // Called directly because the signals are not connected on the first load; on a restore it also
  // redraws the element swatch and font style.
  comboElementos_Click();
  pictureCorFundo->defineCor(config.MarcaCorFundo);
  pictureCorTexto->defineCor(config.MarcaCorTexto);
  QPalette paleta = labelPesquisa->palette();
  paleta.setColor(QPalette::Window, vb::toQColor(config.MarcaCorFundo));
  paleta.setColor(QPalette::WindowText, vb::toQColor(config.MarcaCorTexto));
  labelPesquisa->setPalette(paleta);
}

void frmConfigVerbete::AtualizaExemplo() {
  // While the page is still loading this does nothing; `wbExemplo_DocumentComplete` makes up for
  // it once the load ends.
  if (m_wbExemplo.readyState() != WebBrowser::ReadyState::Complete) return;
  try {
    m_wbExemplo.document().setBodyInnerHTML(m_gerador.MontaExemploVerbete());
  } catch (const std::exception&) {
    // An entry font size the sheets do not know: the preview stays as it was.
  }
}

// Cancelling the colour dialog returns `corAtual`, so callers write back the colour already shown.
std::int32_t frmConfigVerbete::EscolheCor(std::int32_t corAtual) {
  try {
    return m_dep.dialogos.ShowColor(corAtual);
  } catch (const dlg::CancelError&) {
    return corAtual;
  }
}

// Turns an "RRGGBB" string into the 0xBBGGRR integer the swatches use: "1A2B3C" is reordered to
// "3C2B1A", which gives 0x3C2B1A. Text that does not parse as hex gives 0.
std::int32_t frmConfigVerbete::InverteCor(const QString& cor) {
  const QString bgr = cor.mid(4, 2) + cor.mid(2, 2) + cor.left(2);
  bool ok = false;
  const std::int32_t valor = static_cast<std::int32_t>(bgr.toUInt(&ok, 16));
  return ok ? valor : 0;
}

ElementoVerbete* frmConfigVerbete::elementoSelecionado() {
  const int indice = comboElementos->currentIndex();
  // Null when the combo has no selection (-1) or the index lies past the list.
  if (indice < 0 || indice >= static_cast<int>(m_dep.config.ElementosVerbete.size())) return nullptr;
  return &m_dep.config.ElementosVerbete[static_cast<std::size_t>(indice)];
}

void frmConfigVerbete::comboElementos_Click() {
  const ElementoVerbete* e = elementoSelecionado();
  if (e == nullptr) return;
  pictureCorElemento->defineCor(InverteCor(e->Cor));
  seleciona(comboTipoFonte, e->TipoFonte, e->TipoFontePadrao);
}

void frmConfigVerbete::comboTipoFonte_Click() {
  ElementoVerbete* e = elementoSelecionado();
  // The combo is at -1 only while it is empty, and then nothing is written.
  if (e == nullptr || comboTipoFonte->currentIndex() < 0) return;
  e->TipoFonte = static_cast<std::int16_t>(comboTipoFonte->currentIndex());
  AtualizaExemplo();
}

void frmConfigVerbete::comboDescricaoVerbete_Click() {
  if (comboDescricaoVerbete->currentIndex() < 0) return;
  m_dep.config.FonteVerbete = static_cast<std::int16_t>(comboDescricaoVerbete->currentIndex());
  AtualizaExemplo();
}

void frmConfigVerbete::pictureCorElemento_Click() {
  ElementoVerbete* e = elementoSelecionado();
  if (e == nullptr) return;
  const std::int32_t c = EscolheCor(pictureCorElemento->cor());
  // This reverses `InverteCor`: c = 0x3C2B1A gives "1A" + "2B" + "3C" = "1A2B3C".
  e->Cor = byteHex(c) + byteHex(c >> 8) + byteHex(c >> 16);
  pictureCorElemento->defineCor(c);
  AtualizaExemplo();
}

void frmConfigVerbete::pictureCorFundo_Click() {
  // The settings field is passed by reference, so `escolheCorMarca` writes the chosen colour
  // straight into it.
  escolheCorMarca(m_dep.config.MarcaCorFundo, *pictureCorFundo, QPalette::Window);
}

void frmConfigVerbete::pictureCorTexto_Click() {
  escolheCorMarca(m_dep.config.MarcaCorTexto, *pictureCorTexto, QPalette::WindowText);
}

// One of the highlight colours: chosen, shown in its swatch and in the sample
// of a searched word, and sent to the main window.
void frmConfigVerbete::escolheCorMarca(std::int32_t& cor, AmostraCor& amostra, QPalette::ColorRole papel) {
  // A cancelled choice still writes the same colour back and still notifies the main window.
  cor = EscolheCor(amostra.cor());
  amostra.defineCor(cor);
  QPalette paleta = labelPesquisa->palette();
  paleta.setColor(papel, vb::toQColor(cor));
  labelPesquisa->setPalette(paleta);
  enviaComando(QStringLiteral("atualizarmarca"));
  // Remembered so that closing without OK tells the main window again, after the settings have
  // been reloaded.
  m_marcaEnviada = true;
  AtualizaExemplo();
}

void frmConfigVerbete::wbExemplo_DocumentComplete() {
  // Only the first load fills the preview; later refreshes come from the handlers.
  if (!m_CarregarExemplo) return;
  AtualizaExemplo();
  m_CarregarExemplo = false;
}

// The sheets and the settings they are made from go together: settings that
// could not be saved (CConfig told why) take the new sheets back.
void frmConfigVerbete::cmdOK_Click() {
  // `GeraArquivosCSS` shows its own message when it fails; the dialog stays open so the user can
  // retry or cancel.
  if (!m_modelosCarregados || !m_gerador.GeraArquivosCSS()) return;
  if (!m_dep.config.GravarConfiguracoesVerbete()) {
    // If saving fails, the dialog stays open with the sheets put back as far as possible.
    if (!m_gerador.DesfazArquivosCSS()) qWarning("entry appearance: the style sheets could not all be put back");
    return;
  }
  accept();
}

// Cancel, Esc and the close box all end here with a result other than Accepted. Reloading then
// discards the changes the handlers wrote into the shared settings.
void frmConfigVerbete::done(int resultado) {
  if (resultado != QDialog::Accepted) {
    m_dep.config.RecarregaConfiguracoesVerbete();
    if (m_marcaEnviada) enviaComando(QStringLiteral("atualizarmarca"));
  }
  QDialog::done(resultado);
}

void frmConfigVerbete::setVisible(bool visible) {
  // Positioned only when going from hidden to shown, not on every call.
  if (visible && !isVisible()) PosicionaDialogo(*this);
  QDialog::setVisible(visible);
}

void frmConfigVerbete::cmdRestaurar_Click() {
  // Only a Yes answer restores the defaults; any other answer leaves the settings untouched.
  if (m_dep.dialogos.MsgBox(LoadResString(kMensagemRestaurar), dlg::vbYesNo, LoadResString(100)) != dlg::vbYes) return;
  m_dep.config.RestauraConfiguracoesVerbete();
  // Both calls work from the restored settings; because the signals are connected by now, the
  // selections made in `MostraConfiguracoes` can refresh the preview again.
  AtualizaExemplo();
  MostraConfiguracoes();
}

void frmConfigVerbete::enviaComando(const QString& comando) {
  // Without a `comandoMenu` callback, commands are dropped.
  if (m_dep.comandoMenu) m_dep.comandoMenu(comando);
}
