#include "JanelaTeste.h"
#include "MockMiniVocabraDB.h"
#include "TamanhosJanela.h"

#include <QTest>

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

bool escuro(QColor cor) { return qGray(cor.rgb()) < 160; }

// The main window at a given size with everything the chrome can show at
// once: an entry on screen (the entry toolbar and the corner piece), the
// advanced panel with the filter list, the note box, and the maker's name.
class LayoutNoTamanho : public JanelaTeste, public ::testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {
    usaPastaNotasPropria();
    w = criaJanela(componenteQueAbre([](Componente& db) {
      ON_CALL(db, ObtemInfoDados()).WillByDefault(Return(QStringLiteral("1.0|Corvanta Edições")));
      ON_CALL(db, ObtemVerbete(_, _, _))
          .WillByDefault(DoAll(SetArgReferee<1>(QStringLiteral("<p>casa</p>")), Return(QStringLiteral("casa"))));
    }));
    t.emplace(*w);
    ASSERT_TRUE(iniciaAtiva(*w));
    t->config.RestaurarJanela();  // start-up maximises a window it finds off the screen
    w->resize(GetParam());
    ASSERT_EQ(w->size(), GetParam());
    QString palavra;
    t->MostraVerbeteID(3, palavra, true, true);
    ASSERT_TRUE(t->chrome.imgNota.isVisible());
    emit t->painelBusca.imgAvancada.Click();
    t->painelBusca.cmbFiltro.setCurrentIndex(1);
    emit t->painelBusca.cmbFiltro.activated(t->painelBusca.cmbFiltro.currentIndex());
    t->m_Notas.setVisible(true);
    ASSERT_TRUE(t->painelBusca.lstFiltros.isVisible());
    ASSERT_TRUE(t->txtNota->isVisible());
  }

  std::unique_ptr<frmMain> w;
  std::optional<frmMainTeste> t;
};

INSTANTIATE_TEST_SUITE_P(MenorEGrande, LayoutNoTamanho, tamanhosMenorEGrande(), nomeTamanho);

// The corner piece lies behind the window buttons only: the note button
// looks the same with the piece there or not.
TEST_P(LayoutNoTamanho, TheCornerPieceLeavesTheNoteButtonUncovered) {
  ImageControl* canto = t->imgFundo[0];
  ASSERT_TRUE(canto->isVisible());
  for (QWidget* botao : {&t->chrome.imgMin, &t->chrome.imgMax, &t->chrome.imgClose})
    EXPECT_TRUE(canto->geometry().contains(botao->geometry())) << qPrintable(botao->objectName());
  for (QWidget* botao : {static_cast<QWidget*>(&t->chrome.imgNota), static_cast<QWidget*>(&t->chrome.imgPrinter)})
    EXPECT_FALSE(canto->geometry().intersects(botao->geometry())) << qPrintable(botao->objectName());

  const QRect nota = t->chrome.imgNota.geometry();
  const QImage comCanto = w->grab(nota).toImage();
  canto->hide();
  const QImage semCanto = w->grab(nota).toImage();
  canto->show();
  EXPECT_TRUE(comCanto == semCanto) << "the corner piece shows over the note button";
}

// The longest class of the filter list fits its row beside the box and the
// scroll bar, so it is not cut short.
TEST_P(LayoutNoTamanho, TheFilterListShowsEachClassWhole) {
  const QList<QListWidgetItem*> achados =
      t->painelBusca.lstFiltros.findItems(QStringLiteral("Elemento de composição"), Qt::MatchExactly);
  ASSERT_EQ(achados.size(), 1);
  const int visivel = t->painelBusca.lstFiltros.viewport()->width();
  for (int i = 0; i < t->painelBusca.lstFiltros.count(); ++i) {
    const QModelIndex indice = t->painelBusca.lstFiltros.model()->index(i, 0);
    EXPECT_LE(t->painelBusca.lstFiltros.sizeHintForIndex(indice).width(), visivel)
        << qPrintable(t->painelBusca.lstFiltros.item(i)->text());
  }
}

// The picture above the note box names it.
TEST_P(LayoutNoTamanho, TheNoteBoxHasItsCaption) {
  ASSERT_TRUE(t->txtAnotacoes->isVisible());
  const QRect legenda = t->txtAnotacoes->geometry();
  EXPECT_LT(legenda.bottom(), t->txtNota->y() - 2);  // above the box and its frames
  EXPECT_TRUE(temTinta(w->grab(legenda).toImage(), QRect(QPoint(0, 0), legenda.size()), escuro));
}

}  // namespace
