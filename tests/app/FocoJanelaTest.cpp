#include "FocoJanela.h"

#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// A window that keeps what it was asked to repaint of itself.
class Janela final : public QWidget {
 public:
  QRegion pintado;

 protected:
  void paintEvent(QPaintEvent* e) override { pintado += e->region(); }
};

// A control that keeps why it last took the focus.
class Pagina final : public QWidget {
 public:
  using QWidget::QWidget;
  Qt::FocusReason motivo = Qt::NoFocusReason;

 protected:
  void focusInEvent(QFocusEvent* e) override { motivo = e->reason(); }
};

// The window's focus on a plain active window: the stops are a search field,
// a hidden, a disabled and an unfocusable control, a button, the previous
// searches (two rows) and a note box, then the page in its area, with a link
// of its own. The controls are named after their members.
class FocoJanelaTest : public ::testing::Test {
 protected:
  FocoJanelaTest() {
    const std::pair<QWidget*, QRect> lugares[] = {{&campo, {10, 10, 100, 20}},    {&escondido, {10, 40, 50, 20}},
                                                  {&desligado, {10, 70, 50, 20}}, {&semTab, {10, 100, 50, 20}},
                                                  {&botao, {10, 130, 50, 20}},    {&buscas, {10, 160, 100, 40}},
                                                  {&nota, {10, 210, 100, 40}},    {&areaPagina, {150, 10, 200, 240}}};
    for (const auto& [controle, lugar] : lugares) controle->setGeometry(lugar);
    for (const auto& [controle, nome] : nomes) controle->setObjectName(QLatin1String(nome));
    escondido.hide();
    desligado.setEnabled(false);
    buscas.setFocusPolicy(Qt::TabFocus);
    pagina.setGeometry(0, 0, 200, 240);
    link.setFocusPolicy(Qt::StrongFocus);
    janela.resize(400, 300);
    janela.show();
    janela.activateWindow();
  }
  void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&janela)); }

  // Where the focus is: a control's name, a row of the previous searches.
  QString noFoco() const {
    const QWidget* w = QApplication::focusWidget();
    if (w == &buscas) return QStringLiteral("buscas%1").arg(linha);
    return w != nullptr ? w->objectName() : QString();
  }
  // Where each of `n` presses of Tab (or Shift+Tab) from `inicio` takes the
  // focus.
  std::vector<QString> percorre(QWidget& inicio, bool frente, int n) {
    inicio.setFocus();
    std::vector<QString> caminho;
    for (int i = 0; i < n; ++i) {
      foco.tabula(frente);
      caminho.push_back(noFoco());
    }
    return caminho;
  }
  static QRect emVolta(const QWidget& controle) { return controle.geometry().adjusted(-3, -3, 3, 3); }

  Janela janela;
  QLineEdit campo{&janela};
  QPushButton escondido{&janela}, desligado{&janela};
  QWidget semTab{&janela}, buscas{&janela};
  QPushButton botao{&janela};
  QPlainTextEdit nota{&janela};
  QWidget areaPagina{&janela};
  Pagina pagina{&areaPagina};
  QPushButton link{&pagina};
  QPushButton fora{&janela};  // takes the focus, but no stop
  const std::map<QWidget*, const char*> nomes{
      {&campo, "campo"},   {&escondido, "escondido"}, {&desligado, "desligado"}, {&semTab, "semTab"}, {&botao, "botao"},
      {&buscas, "buscas"}, {&nota, "nota"},           {&fora, "fora"},           {&pagina, "pagina"}, {&link, "link"}};
  bool paginaFeita = true;
  int linha = -1;  // the row of the previous searches that has the focus
  FocoJanela foco{
      {janela,
       [this] { return std::vector<QWidget*>{&campo, &escondido, &desligado, &semTab, &botao, &buscas, &nota}; },
       [this]() -> QWidget* { return paginaFeita ? &pagina : nullptr; },
       areaPagina,
       {&campo, &nota},
       buscas,
       [this](bool frente) {
         const int proxima = linha + (frente ? 1 : -1);
         if (proxima < 0 || proxima > 1) return false;
         linha = proxima;
         return true;
       },
       [this](bool primeira) { linha = primeira ? 0 : 1; }}};
};

// Hidden, disabled and unfocusable stops are passed by; the previous
// searches are a stop per row; the page is one stop; the walk wraps round.
TEST_F(FocoJanelaTest, TabGoesThroughTheStopsThatTakeTheFocusAndWraps) {
  EXPECT_EQ(percorre(campo, true, 6), (std::vector<QString>{"botao", "buscas0", "buscas1", "nota", "pagina", "campo"}));
  EXPECT_EQ(percorre(campo, false, 6),
            (std::vector<QString>{"pagina", "nota", "buscas1", "buscas0", "botao", "campo"}));
}

// The page takes the focus as a whole, none of its links chosen; from one
// of its links Tab leaves it. Before the page is made the walk wraps past
// the note; from outside the order it starts at either end.
TEST_F(FocoJanelaTest, ThePageIsOneStopAndTheWalkStartsAtAnEndFromOutside) {
  EXPECT_EQ(percorre(nota, true, 1), std::vector<QString>{"pagina"});
  EXPECT_EQ(pagina.motivo, Qt::OtherFocusReason);
  EXPECT_EQ(percorre(link, true, 1), std::vector<QString>{"campo"});
  EXPECT_EQ(percorre(link, false, 1), std::vector<QString>{"nota"});
  EXPECT_EQ(percorre(fora, true, 1), std::vector<QString>{"campo"});
  EXPECT_EQ(percorre(fora, false, 1), std::vector<QString>{"pagina"});
  paginaFeita = false;
  EXPECT_EQ(percorre(nota, true, 1), std::vector<QString>{"campo"});
  EXPECT_EQ(percorre(campo, false, 1), std::vector<QString>{"nota"});
}

// The frame goes round the framed controls and round the page's area, a
// pixel clear of them; no frame for another control.
TEST_F(FocoJanelaTest, TheFrameGoesRoundTheFramedControlsAndThePage) {
  const std::pair<QWidget*, QRect> casos[] = {{&campo, emVolta(campo)},
                                              {&nota, emVolta(nota)},
                                              {&pagina, emVolta(areaPagina)},
                                              {&link, emVolta(areaPagina)},
                                              {&botao, QRect()}};
  for (const auto& [controle, anel] : casos) {
    controle->setFocus();
    EXPECT_EQ(foco.anelFoco(), anel) << controle->objectName().toStdString();
  }
}

// The frame is drawn round the control, clear of it, and the band round
// the control it leaves and the one it goes to are repainted as the focus
// moves.
TEST_F(FocoJanelaTest, TheFrameIsDrawnAndFollowsTheFocus) {
  campo.setFocus();
  QImage imagem(janela.size(), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  foco.desenhaAnelFoco(pintor);
  pintor.end();
  const QRect anel = emVolta(campo);
  const QPoint c = anel.center();
  for (const QPoint lado : {QPoint(c.x(), anel.top() + 1), QPoint(anel.left() + 1, c.y()),
                            QPoint(c.x(), anel.bottom() - 1), QPoint(anel.right() - 1, c.y())})
    EXPECT_NE(imagem.pixelColor(lado), QColor(Qt::white)) << lado.x() << ", " << lado.y();
  for (const QPoint dentro : {campo.geometry().topLeft(), c, campo.geometry().bottomRight()})
    EXPECT_EQ(imagem.pixelColor(dentro), QColor(Qt::white)) << dentro.x() << ", " << dentro.y();

  ASSERT_TRUE(QTest::qWaitFor([this] { return !janela.pintado.isEmpty(); }, 5000));
  janela.pintado = QRegion();
  nota.setFocus();
  const QRegion faixas = (QRegion(anel) - campo.geometry()) + (QRegion(emVolta(nota)) - nota.geometry());
  EXPECT_TRUE(QTest::qWaitFor([&] { return (faixas - janela.pintado).isEmpty(); }, 5000));
}

}  // namespace
