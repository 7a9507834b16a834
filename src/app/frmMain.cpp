// The main window's design: its controls at their places in the 846 x 638
// design, their wiring to the components, what it answers about itself in
// twips, its painting and its window events.
#include "frmMain.h"

#include "AbasLista.h"
#include "CBrowser.h"
#include "CBuscasAnteriores.h"
#include "CEscolheLetra.h"
#include "CHistorico.h"
#include "CList.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "CoresJanela.h"
#include "ExecutorBusca.h"
#include "FocoJanela.h"
#include "LayoutJanela.h"
#include "PainelBusca.h"
#include "PreviaTeclado.h"
#include "ProcJanela.h"
#include "ResourceImages.h"
#include "TipAbreviatura.h"
#include "frmMenu.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

namespace {

// The busy pictures over the browser area: a framed notice.
void desenhaAviso(PictureBox& caixa, const QString& texto) {
  DrawingSurface& s = caixa.surface();
  s.Cls();
  s.Line(0, 0, s.width() - 1, s.height() - 1, 0xC7A28C, DrawingSurface::LineKind::Box);
  s.setFontName(QStringLiteral("Verdana"));
  s.setFontSize(10);
  s.setFontBold(true);
  s.ForeColor = 0x75401C;
  s.CurrentX = (s.width() - s.TextWidth(texto)) / 2;
  s.CurrentY = (s.height() - s.TextHeight(texto)) / 2;
  s.Print(texto);
}

// A background piece: the panel's colour inside a thin frame.
void fundo(ImageControl& peca, int left, int top, int width, int height) {
  QPixmap imagem(width, height);
  imagem.fill(coresJanela::painel);
  QPainter pintor(&imagem);
  pintor.setPen(coresJanela::separador);
  pintor.drawRect(0, 0, width - 1, height - 1);
  pintor.end();
  peca.setGeometry(left, top, width, height);
  peca.setPicture(imagem, false);
}

}  // namespace

frmMain::frmMain(Servicos servicos, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_servicos(std::move(servicos)),
      m_chrome(criaChrome()),
      m_painelBusca(criaPainelBusca()),
      m_abasLista(std::make_unique<AbasLista>(*this)),
      m_tipAbreviatura(std::make_unique<TipAbreviatura>(TipAbreviatura::Dependencias{*this, m_telaJanela})),
      lista(std::make_unique<CList>()),
      lista2(std::make_unique<CList>()),
      m_EscolheLetra(std::make_unique<CEscolheLetra>()),
      m_Historico(std::make_unique<CHistorico>()),
      m_Buscas(std::make_unique<CBuscasAnteriores>()),
      m_Notas(std::make_unique<CNotas>(m_dialogos)),
      m_browser(criaBrowser()),
      m_executorBusca(criaExecutorBusca()),
      menus(criaMenus()),
      m_foco(criaFoco()),
      m_layout(criaLayout()) {
  setWindowTitle(QStringLiteral("Minivocabra"));
  setWindowIcon(QIcon(QPixmap::fromImage(res::LoadResPicture(QStringLiteral("ICONE")))));
  resize(LarguraProjeto, AlturaProjeto);
  // The window system keeps to the minimum too, in its own resize loop.
  setMinimumSize(LarguraMinima, AlturaMinima);
  // The window procedure sees every move of the pointer over the bare form,
  // not only those with a button held.
  setMouseTracking(true);
  criaControles();
  ligaListas();
  ligaResultados();
  ligaNavegacao();
  ligaBrowser();
  ligaEscolheLetra();
  ligaTeclado();
}

frmMain::~frmMain() = default;

void frmMain::criaControles() {
  criaFundos();

  PicLista.setGeometry(6, 210, 253, 397);
  picLista2.setGeometry(6, 210, 253, 397);
  picLista2.hide();
  txtTip.setGeometry(0, 0, 160, 18);
  txtTip.setFrameShape(QFrame::Box);
  txtTip.setAutoFillBackground(true);
  txtTip.hide();
  imgLetras.setGeometry(8, 159, 247, 38);
  imgLetras.setScale(VbControl::Scale::Twips);
  imgLetraBackBuffer.setGeometry(8, 159, 247, 38);
  imgLetraBackBuffer.hide();
  picBuscasAnteriores.setGeometry(25, 558, 213, 63);
  picRecortaBrowser.setGeometry(264, 51, 572, 564);
  for (PictureBox* aviso : {&picAguarde, &picPesquisando}) {
    aviso->setGeometry(193, 245, 186, 74);
    aviso->hide();
  }
  txtNota.setGeometry(270, 540, 526, 71);
  txtNota.hide();
  txtAnotacoes.setGeometry(275, 607, 74, 22);
  txtAnotacoes.setPixmap(QPixmap::fromImage(res::LoadResPicture(QStringLiteral("ANOTACOES"))));
  txtAnotacoes.hide();
  lblDonoNota.setGeometry(355, 607, 436, 22);
  QFont aviso(QStringLiteral("Verdana"));
  aviso.setPixelSize(11);
  aviso.setBold(true);
  lblDonoNota.setFont(aviso);
  lblDonoNota.setStyleSheet(QStringLiteral("color: #B00000;"));
  lblDonoNota.hide();
  picNomeEmpresa.setGeometry(700, 620, 132, 15);
  lblNomeEmpresa.setGeometry(0, 0, 132, 15);
  desenhaAviso(picAguarde, QStringLiteral("Aguarde..."));
  desenhaAviso(picPesquisando, QStringLiteral("Pesquisando..."));
}

// Made before the controls that stack above it; what it changes of the
// window is made by then.
std::unique_ptr<PainelBusca> frmMain::criaPainelBusca() {
  return std::make_unique<PainelBusca>(
      *this, PainelBusca::Dependencias{[this](bool filtros) { espacoDosFiltros(filtros); }, [this] { Form_Resize(); }});
}

// The filter list takes the place of the previous searches and their
// background piece, and gives it back.
void frmMain::espacoDosFiltros(bool filtros) {
  imgFundo[1].setVisible(filtros);
  imgFundo[2].setVisible(!filtros);
  picBuscasAnteriores.setVisible(!filtros);
}

void frmMain::criaFundos() {
  fundo(imgFundo[0], LarguraProjeto - LarguraCanto, 0, LarguraCanto, 26);
  fundo(imgFundo[1], 4, 607, 257, 22);
  fundo(imgFundo[2], 4, 532, 257, 97);
  imgFundo[1].hide();
  // Behind the panels they frame.
  for (ImageControl& peca : imgFundo) peca.lower();
}

QRect frmMain::retanguloTwips() const {
  const QRect r = geometry();
  const double tx = twipsPorPixelX();
  const double ty = twipsPorPixelY();
  return QRect(qRound(r.x() * tx), qRound(r.y() * ty), qRound(r.width() * tx), qRound(r.height() * ty));
}

void frmMain::moveTwips(const QRect& r) {
  const double tx = twipsPorPixelX();
  const double ty = twipsPorPixelY();
  setGeometry(qRound(r.x() / tx), qRound(r.y() / ty), qRound(r.width() / tx), qRound(r.height() / ty));
}

bool frmMain::minimizada() const { return isMinimized(); }
void frmMain::minimiza() { showMinimized(); }
void frmMain::mostraRedimensionador(bool visivel) { m_chrome->mostraGrip(visivel); }
double frmMain::twipsPorPixelX() const { return m_servicos.tela.twipsPerPixelX(); }
double frmMain::twipsPorPixelY() const { return m_servicos.tela.twipsPerPixelY(); }

void frmMain::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  m_layout->mostra(pintor);
  m_foco->desenhaAnelFoco(pintor);
}

// The first show puts the window in the state its first activation gives it
// before anything is painted (no entry toolbar), and runs that activation
// next, whether or not the window becomes active: a window manager that
// gives a new window no focus would leave the start page and the letter list
// waiting.
void frmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!m_PrimeiraAtivacao) return;
  AtualizaBotoesVerbete(true);
  QTimer::singleShot(0, this, &frmMain::Form_Activate);
}

void frmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) Form_Resize();  // restored at its size
}

void frmMain::closeEvent(QCloseEvent* event) {
  const bool pode = m_descarregada || m_fimDeSessao || podeFecharComNota();
  // The session may have ended while the question was open: its end has
  // unloaded the window, and the close goes on whatever the answer.
  if (!pode && !m_descarregada) {
    event->ignore();
    return;
  }
  descarrega();
  event->accept();
}
