// The list selector's two tabs: their pictures and the list each choice
// names.
#include "AbasLista.h"

#include "CoresJanela.h"
#include "VirtualKeys.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kTopoSelecionada = 3;
constexpr int kTopoOutra = 7;

// Verdana at 11 pixels, smaller when the caption would not fit its tab.
QFont fonteQueCabe(const QString& texto, int largura, bool negrito) {
  QFont fonte(QStringLiteral("Verdana"));
  fonte.setBold(negrito);
  for (int pixels = 11; pixels > 7; --pixels) {
    fonte.setPixelSize(pixels);
    if (QFontMetrics(fonte).horizontalAdvance(texto) <= largura - 6) break;
  }
  return fonte;
}

void desenhaAba(QPainter& pintor, const QRect& aba, const QString& texto, bool selecionada, int fundo) {
  const QRect corpo(aba.left(), selecionada ? kTopoSelecionada : kTopoOutra, aba.width(),
                    fundo - (selecionada ? kTopoSelecionada : kTopoOutra) + 1);
  pintor.fillRect(corpo, selecionada ? QColor(Qt::white) : coresJanela::painel);
  pintor.setPen(coresJanela::moldura);
  pintor.drawLine(corpo.topLeft(), corpo.topRight());
  pintor.drawLine(corpo.topLeft(), corpo.bottomLeft());
  pintor.drawLine(corpo.topRight(), corpo.bottomRight());
  if (!selecionada) pintor.drawLine(corpo.bottomLeft(), corpo.bottomRight());
  pintor.setFont(fonteQueCabe(texto, aba.width(), selecionada));
  pintor.setPen(coresJanela::texto);
  pintor.drawText(corpo, Qt::AlignCenter, texto);
}

// The picture of both tabs, split at `divisa` pixels, the tab of
// `selecionada` (0 the word list, 1 the results) marked: white and joined to
// the list below, its caption bold; the other in the panel's colour behind a
// line.
QPixmap desenha(int selecionada, QSize tamanho, int divisa) {
  QPixmap imagem(tamanho);
  imagem.fill(coresJanela::painel);
  QPainter pintor(&imagem);
  const int fundo = tamanho.height() - 1;
  const std::array<QRect, 2> abas = {QRect(0, 0, divisa, tamanho.height()),
                                     QRect(divisa, 0, tamanho.width() - divisa, tamanho.height())};
  const std::array<QString, 2> textos = {QStringLiteral("Dicionário"), QStringLiteral("Resultados da Pesquisa")};
  for (int i = 0; i < 2; ++i) {
    const QRect aba = abas[i].adjusted(i == 0 ? 0 : 1, 0, i == 0 ? -1 : 0, 0);  // a pixel apart
    desenhaAba(pintor, aba, textos[i], i == selecionada, fundo);
  }
  return imagem;
}

}  // namespace

AbasLista::AbasLista(QWidget& janela) : imgBtSelLista{{ImageControl(&janela), ImageControl(&janela)}} {
  for (int i = 0; i < 2; ++i) {
    ImageControl& aba = imgBtSelLista[static_cast<std::size_t>(i)];
    aba.setGeometry(2, 122, 261, 31);
    const int divisa = qRound(DivisaAbasTwips / aba.toScaleX(1));  // where a click changes tabs
    aba.setPicture(desenha(i, aba.size(), divisa), false);
  }
  imgBtSelLista[1].hide();
}

void AbasLista::liga(const QCursor& ponteiro) {
  for (int i = 0; i < 2; ++i) {
    ImageControl& aba = imgBtSelLista[static_cast<std::size_t>(i)];
    aba.setMouseIcon(&ponteiro);
    aba.setFocusPolicy(Qt::TabFocus);
    connect(&aba, &VbControl::MouseUp, this, [this](int, int, double X, double) { imgBtSelLista_MouseUp(X); });
    connect(&aba, &VbControl::KeyDown, this,
            [this, i](int KeyCode, int Shift) { imgBtSelLista_KeyDown(i, KeyCode, Shift); });
  }
}

void AbasLista::mostra(std::int16_t num) {
  const bool palavras = num == 1;
  const bool focoNaAba = imgBtSelLista[0].hasFocus() || imgBtSelLista[1].hasFocus();
  imgBtSelLista[0].setVisible(palavras);
  imgBtSelLista[1].setVisible(!palavras);
  if (focoNaAba) imgBtSelLista[palavras ? 0 : 1].setFocus();
}

void AbasLista::imgBtSelLista_MouseUp(double X) { emit SelecionaLista(X < DivisaAbasTwips ? 1 : 2); }

void AbasLista::imgBtSelLista_KeyDown(int Index, int KeyCode, int Shift) {
  if (Shift >= 2) return;  // with Ctrl or Alt
  if (KeyCode == vk::Left) {
    emit SelecionaLista(1);
  } else if (KeyCode == vk::Right) {
    emit SelecionaLista(2);
  } else if (vk::ehTeclaBotao(KeyCode, Shift)) {
    emit SelecionaLista(Index == 0 ? 2 : 1);
  }
}
