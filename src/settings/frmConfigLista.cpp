/*
 * Lets the user pick the word list's font size from a combo box, previewing each size as a pixmap
 * of sample words drawn in Verdana. Each change of choice is written at once into the shared
 * CConfig's FonteLista, and the matching preview is shown. OK saves with GravarConfiguracoesLista;
 * any close passes through done, which reloads the saved settings, so an unsaved choice is
 * dropped. Restore, once confirmed, resets the settings and the combo together. Each time the
 * dialog goes from hidden to shown, it is placed again.
 */
#include "frmConfigLista.h"

#include "BarraBotoesConfig.h"
#include "PosicaoDialogo.h"
#include "ResourceStrings.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMensagemRestaurar = 709;
// The word lists' font, in points, by size.
constexpr std::array<double, 2> kPontos{7.5, 9};
// Width in pixels of each preview; the words are drawn 3 pixels in from either side.
constexpr int kLarguraExemplo = 150;

}  // namespace

frmConfigLista::frmConfigLista(CConfig& config, dlg::IDialogs& dialogos, QWidget* parent)
    : QDialog(parent), m_config(config), m_dialogos(dialogos) {
  setWindowTitle(QStringLiteral("Configurações - Lista de verbetes"));
  montaControles();
  // A saved size the box does not offer shows as the normal one.
  comboListaVerbete->setCurrentIndex(m_config.FonteLista == 1 ? 1 : 0);
  // Writes the clamped value back, so a stored value other than 0 or 1 leaves FonteLista as 0,
  // matching the combo.
  m_config.FonteLista = static_cast<std::int16_t>(comboListaVerbete->currentIndex());
  MostraExemploLista();
  // Connected only after the first index is set, so setting up does not run the handler.
  connect(comboListaVerbete, &QComboBox::currentIndexChanged, this, &frmConfigLista::comboListaVerbete_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmConfigLista::cmdOK_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdRestaurar, &QPushButton::clicked, this, &frmConfigLista::cmdRestaurar_Click);
}

void frmConfigLista::montaControles() {
  auto* grade = new QGridLayout(this);
  comboListaVerbete = new QComboBox(this);
  comboListaVerbete->setObjectName(QStringLiteral("comboListaVerbete"));
  comboListaVerbete->addItems({QStringLiteral("Normal"), QStringLiteral("Expandida")});
  grade->addWidget(new QLabel(QStringLiteral("Escolha o tamanho da Fonte"), this), 0, 0);
  grade->addWidget(comboListaVerbete, 1, 0, Qt::AlignTop);
  grade->addWidget(new QLabel(QStringLiteral("Exemplo"), this), 0, 1);
  // Both examples take the room of the larger, so that the dialog keeps its
  // size and its buttons their places whichever shows.
  const std::array<QPixmap, 2> figuras{ExemploLista(0), ExemploLista(1)};
  const QSize espaco = figuras[0].size().expandedTo(figuras[1].size());
  auto* exemplos = new QVBoxLayout;
  for (std::size_t i = 0; i < imgExemplo.size(); ++i) {
    imgExemplo[i] = new QLabel(this);
    imgExemplo[i]->setObjectName(QStringLiteral("imgExemplo%1").arg(i));
    imgExemplo[i]->setPixmap(figuras[i]);
    imgExemplo[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both labels take the larger image's size, which keeps the layout steady when one is hidden.
    imgExemplo[i]->setFixedSize(espaco);
    exemplos->addWidget(imgExemplo[i]);
  }
  grade->addLayout(exemplos, 1, 1);
  const BarraBotoesConfig barra = MontaBarraBotoesConfig(this);
  cmdRestaurar = barra.cmdRestaurar;
  cmdOK = barra.cmdOK;
  cmdCancelar = barra.cmdCancelar;
  grade->addWidget(barra.barra, 2, 0, 1, 2);
}

QPixmap frmConfigLista::ExemploLista(std::int16_t tamanho) {
  static const QStringList palavras{QStringLiteral("abacate"), QStringLiteral("abacaxi"), QStringLiteral("abade"),
                                    QStringLiteral("abadia"),  QStringLiteral("abafar"),  QStringLiteral("abaixo"),
                                    QStringLiteral("abalar")};
  QFont fonte(QStringLiteral("Verdana"));
  // Any size other than 1 gets the smaller font.
  fonte.setPointSizeF(kPontos[tamanho == 1 ? 1 : 0]);
  const int altura = QFontMetrics(fonte).height();
  // One line per word plus 2 pixels above and below: a 12-pixel line gives 7 × 12 + 4 = 88 pixels.
  QPixmap imagem(kLarguraExemplo, altura * static_cast<int>(palavras.size()) + 4);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  pintor.setFont(fonte);
  pintor.setPen(QColor(0xCC, 0xCC, 0xCC));
  // With a one-pixel pen, a rectangle covers one pixel past its right and bottom edges; shrinking
  // it by one keeps the border inside the image.
  pintor.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
  for (int i = 0; i < palavras.size(); ++i) {
    const QRect linha(3, 2 + i * altura, kLarguraExemplo - 6, altura);
    pintor.setPen(Qt::black);
    pintor.drawText(linha, Qt::AlignLeft | Qt::AlignVCenter, palavras[i]);
  }
  return imagem;
}

void frmConfigLista::MostraExemploLista() {
  for (QLabel* img : imgExemplo) img->setVisible(false);
  // Any value but 1 shows the first preview, as the constructor's clamp does.
  imgExemplo[m_config.FonteLista == 1 ? 1 : 0]->setVisible(true);
}

void frmConfigLista::comboListaVerbete_Click() {
  // The index is -1 only when the combo has no current item; FonteLista is then left as it was.
  if (comboListaVerbete->currentIndex() < 0) return;
  m_config.FonteLista = static_cast<std::int16_t>(comboListaVerbete->currentIndex());
  MostraExemploLista();
}

// A size that could not be saved keeps the dialog open (CConfig told why).
void frmConfigLista::cmdOK_Click() {
  if (m_config.GravarConfiguracoesLista()) accept();
}

void frmConfigLista::cmdRestaurar_Click() {
  if (m_dialogos.MsgBox(LoadResString(kMensagemRestaurar), dlg::vbYesNo, LoadResString(100)) != dlg::vbYes) return;
  m_config.RestauraConfiguracoesLista();
  // Setting the index runs the handler only when it changes, so the preview is refreshed here as
  // well for when it does not.
  comboListaVerbete->setCurrentIndex(m_config.FonteLista);
  MostraExemploLista();
}

void frmConfigLista::setVisible(bool visible) {
  if (visible && !isVisible()) PosicionaDialogo(*this);
  QDialog::setVisible(visible);
}

void frmConfigLista::done(int resultado) {
  // Runs for OK, Cancel and Escape: after OK the settings just saved are read back; otherwise the
  // live changes to FonteLista are undone.
  m_config.LerConfiguracoesLista();
  QDialog::done(resultado);
}
