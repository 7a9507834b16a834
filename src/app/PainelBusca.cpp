// The search panel's controls and its three shapes: simple, advanced, and
// advanced with the filter list; the single field or the pair of fields.
// Also the grammatical-class filters: the list, the codes handed to the
// results list and their description in words.
#include "PainelBusca.h"

#include "CoresJanela.h"
#include "ResourceStrings.h"
#include "VirtualKeys.h"

#include <QPainter>

#include <initializer_list>
#include <tuple>

namespace {

// The search block's top row in each shape: advanced, advanced with the filter list, and simple;
// they go to m_TopoBusca.
constexpr int kTopoAvancado = 180;
constexpr int kTopoFiltros = 285;
constexpr int kTopoFechado = 100;

// A class as the list shows it, and the code ObtemFiltros hands on for it.
struct Filtro {
  const char16_t* titulo;
  int codigo;
};

// In list order; codes 8 and 12 are never produced.
constexpr std::array<Filtro, 13> kFiltros = {{
    {u"Adjetivo", 1}, {u"Advérbio", 2}, {u"Artigo", 3}, {u"Conjunção", 4}, {u"Elemento de composição", 5},
    {u"Interjeição", 6}, {u"Numeral", 7}, {u"Preposição", 9}, {u"Pronome", 10}, {u"Substantivo", 11},
    {u"Verbo", 13}, {u"Gírias", 14}, {u"Estrangeiras", 15},
}};

// Resource string ids for the filter description, the summing note, the caption's first text and
// the summing box's tooltip.
constexpr int kFiltroTexto = 116;
constexpr int kFiltrosSomados = 118;
constexpr int kDescricaoInicial = 106;
constexpr int kDicaSomar = 710;

// Plain text, so a caption's text is never read as markup.
void rotulo(QLabel& label, const QString& texto, const QRect& lugar) {
  label.setGeometry(lugar);
  label.setTextFormat(Qt::PlainText);
  label.setText(texto);
}

// A picture that reads as a link: the text, in the panel's blue.
QPixmap textoImagem(const QString& texto, int width, int height) {
  QPixmap imagem(width, height);
  imagem.fill(coresJanela::painel);
  QPainter pintor(&imagem);
  QFont fonte(QStringLiteral("Verdana"));
  fonte.setPixelSize(11);
  fonte.setUnderline(true);
  pintor.setFont(fonte);
  pintor.setPen(coresJanela::texto);
  pintor.drawText(imagem.rect(), Qt::AlignCenter, texto);
  return imagem;
}

// The image acts as a link: the pointing-hand cursor, and the text drawn on the panel's colour.
void imagemTexto(ImageControl& imagem, const QString& texto, int left, int top, int width, int height) {
  imagem.setGeometry(left, top, width, height);
  imagem.setPicture(textoImagem(texto, width, height), false);
  imagem.setCursor(Qt::PointingHandCursor);
}

// The captions of the three option boxes, each level with its box.
QPixmap legendasOpcoes(int width, int height) {
  QPixmap imagem(width, height);
  imagem.fill(Qt::transparent);
  QPainter pintor(&imagem);
  QFont fonte(QStringLiteral("Verdana"));
  fonte.setPixelSize(11);
  pintor.setFont(fonte);
  pintor.setPen(Qt::black);
  const std::array<const char16_t*, 3> legendas = {u"Iniciadas por", u"Terminadas em", u"No texto do verbete"};
  const std::array<int, 3> topos = {0, 18, 37};  // the boxes' rows less the caption's top
  for (std::size_t i = 0; i < legendas.size(); ++i)
    pintor.drawText(QRect(0, topos[i], width, 13), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(legendas[i]));
  return imagem;
}

// Not hidden by the panel: shown whenever the window is.
bool mostrado(const QWidget& controle) { return controle.isVisibleTo(controle.parentWidget()); }

}  // namespace

// The controls are made as children of the window and placed here; the advanced panel and the
// filter list are built before liga connects their signals.
PainelBusca::PainelBusca(QWidget& janela, Dependencias dependencias)
    : txtEntrada(&janela),
      chkAvancada{{QCheckBox(&janela), QCheckBox(&janela), QCheckBox(&janela), QCheckBox(&janela)}},
      lblDescricaoPesquisa(&janela),
      txtEntrada1(&janela),
      txtEntrada2(&janela),
      lblPesquisa{{QLabel(&janela), QLabel(&janela), QLabel(&janela), QLabel(&janela)}},
      imgPesqAvancada(&janela),
      cmbFiltro(&janela),
      lstFiltros(&janela),
      imgAvancada(&janela),
      imgFechar(&janela),
      btBuscar(&janela),
      lblFiltros(&janela),
      m_dep(std::move(dependencias)) {
  txtEntrada.setGeometry(36, 75, 194, 16);
  txtEntrada.setFrame(false);
  // The first three boxes sit level with the captions in legendasOpcoes: 98 + 0, 98 + 18 and 98 +
  // 37. The fourth is the filter-summing box beside lblPesquisa[3].
  const std::array<QPoint, 4> caixas = {QPoint(44, 98), QPoint(44, 116), QPoint(44, 135), QPoint(47, 267)};
  for (std::size_t i = 0; i < caixas.size(); ++i) {
    chkAvancada[i].setGeometry(QRect(caixas[i], QSize(12, 13)));
    chkAvancada[i].hide();
  }
  lblDescricaoPesquisa.setGeometry(14, 161, 236, 25);
  lblDescricaoPesquisa.setWordWrap(true);
  // Small enough for two lines of every results caption in its box, count
  // included; the word lists' Verdana 7.5 needs three.
  QFont legenda(QStringLiteral("Verdana"));
  legenda.setPixelSize(9);
  lblDescricaoPesquisa.setFont(legenda);
  lblDescricaoPesquisa.hide();
  lblDescricaoPesquisa.setText(LoadResString(kDescricaoInicial));
  lblDescricaoPesquisa.setTextFormat(Qt::PlainText);  // it names the query as typed
  criaPainelAvancado();
  CarregaFiltros();
  liga();
}

void PainelBusca::criaPainelAvancado() {
  txtEntrada1.setGeometry(108, 57, 125, 16);
  txtEntrada2.setGeometry(108, 75, 125, 16);
  for (QLineEdit* campo : {&txtEntrada1, &txtEntrada2}) {
    campo->setFrame(false);
    campo->hide();
  }
  rotulo(lblPesquisa[0], QStringLiteral("Pesquisa:"), QRect(36, 58, 57, 13));
  rotulo(lblPesquisa[1], QStringLiteral("Terminada:"), QRect(36, 76, 73, 13));
  rotulo(lblPesquisa[2], QStringLiteral("Iniciada:"), QRect(36, 58, 57, 13));
  rotulo(lblPesquisa[3], QStringLiteral("Somar filtros"), QRect(64, 267, 84, 13));
  QFont fonte(QStringLiteral("Verdana"));
  fonte.setPixelSize(11);
  for (QLabel& legenda : lblPesquisa) legenda.setFont(fonte);
  // Only "Pesquisa:" stays shown: the panel starts in its simple shape with the single field.
  for (int i = 1; i < 4; ++i) lblPesquisa[i].hide();
  imgPesqAvancada.setGeometry(58, 98, 151, 51);
  imgPesqAvancada.setPixmap(legendasOpcoes(151, 51));
  imgPesqAvancada.hide();
  cmbFiltro.setGeometry(43, 156, 188, 20);
  cmbFiltro.addItems({QStringLiteral("Filtro Desligado"), QStringLiteral("Filtro Ligado")});
  cmbFiltro.hide();
  lstFiltros.setGeometry(43, 176, 188, 88);
  lstFiltros.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The captions' small type: the longest class, "Elemento de composição",
  // fits whole beside its box and the scroll bar.
  lstFiltros.setFont(fonte);
  lstFiltros.hide();
  // Both images share one place: exactly one of them is shown at a time, and each click swaps
  // them.
  imagemTexto(imgAvancada, QStringLiteral("Pesquisa avançada"), 33, 100, 118, 13);
  imagemTexto(imgFechar, QStringLiteral("Fechar"), 33, 100, 55, 16);
  imgFechar.hide();
  btBuscar.setGeometry(172, 99, 59, 17);
  btBuscar.setText(QStringLiteral("Buscar"));
  rotulo(lblFiltros, QString(), QRect(14, 188, 236, 15));
  lblFiltros.hide();
  chkAvancada[3].setToolTip(LoadResString(kDicaSomar));
}

void PainelBusca::liga() {
  // The image is the connection's context, so the lambda goes when the image does.
  QObject::connect(&imgAvancada, &VbControl::Click, &imgAvancada, [this] { imgAvancada_Click(); });
  QObject::connect(&imgFechar, &VbControl::Click, &imgFechar, [this] { imgFechar_Click(); });
  // Opening and closing from the keyboard: the focus passes to the image
  // shown in place of the one pressed.
  for (auto [imagem, outra, clica] : {std::tuple{&imgAvancada, &imgFechar, &PainelBusca::imgAvancada_Click},
                                      std::tuple{&imgFechar, &imgAvancada, &PainelBusca::imgFechar_Click}}) {
    imagem->setFocusPolicy(Qt::TabFocus);
    // Only keys vk::ehTeclaBotao accepts act. The click hides the image that has the focus, so the
    // focus is handed to the one shown in its place.
    QObject::connect(imagem, &VbControl::KeyDown, imagem, [this, outra, clica](int KeyCode, int Shift) {
      if (!vk::ehTeclaBotao(KeyCode, Shift)) return;
      (this->*clica)();
      outra->setFocus(Qt::OtherFocusReason);
    });
  }
  QObject::connect(&cmbFiltro, &QComboBox::activated, &cmbFiltro, [this] { cmbFiltro_Click(); });
  for (int i = 0; i < 4; ++i) {
    QCheckBox& caixa = chkAvancada[static_cast<std::size_t>(i)];
    // The index is captured by value, so each box reports its own index.
    QObject::connect(&caixa, &QCheckBox::clicked, &caixa, [this, i] { chkAvancada_Click(i); });
  }
}

// Opens the advanced shape: the pair of fields follows the first two boxes (chkAvancada_Click),
// and cmbFiltro_Click sets the block's top, shows or hides the filter list and lays the window
// out; the mode is set last.
void PainelBusca::imgAvancada_Click() {
  imgAvancada.hide();
  for (QWidget* controle :
       std::initializer_list<QWidget*>{&imgFechar, &chkAvancada[0], &chkAvancada[1], &chkAvancada[2], &chkAvancada[3],
                                       &imgPesqAvancada, &cmbFiltro})
    controle->show();
  // With the filter on, the filter list claims its space below the letter picker.
  if (cmbFiltro.currentIndex() == 1) m_dep.espacoDosFiltros(true);
  chkAvancada_Click(0);
  cmbFiltro_Click();
  m_modoBusca = 1;
}

// The filter list and the previous searches share the space below the
// letter picker.
void PainelBusca::mostraFiltros(bool visivel) {
  for (QWidget* controle : std::initializer_list<QWidget*>{&lstFiltros, &chkAvancada[3], &lblPesquisa[3]})
    controle->setVisible(visivel);
  m_dep.espacoDosFiltros(visivel);
}

void PainelBusca::cmbFiltro_Click() {
  // In the simple shape the combo is hidden, so the top is left as it is; the window is laid out
  // either way.
  if (mostrado(cmbFiltro)) {
    const bool ligado = cmbFiltro.currentIndex() == 1;
    // Example: "Filtro Ligado" (index 1) puts the block at row 285; "Filtro Desligado" at 180.
    m_TopoBusca = static_cast<std::int16_t>(ligado ? kTopoFiltros : kTopoAvancado);
    mostraFiltros(ligado);
  }
  m_dep.Form_Resize();
}

// Back to the simple shape at row 100: the single field and its caption, with every advanced
// control hidden.
void PainelBusca::imgFechar_Click() {
  m_TopoBusca = kTopoFechado;
  imgAvancada.show();
  for (QWidget* controle : std::initializer_list<QWidget*>{&imgFechar, &chkAvancada[0], &chkAvancada[1],
                                                           &chkAvancada[2], &imgPesqAvancada, &cmbFiltro, &lstFiltros})
    controle->hide();
  lblPesquisa[0].show();
  lblPesquisa[1].hide();
  lblPesquisa[2].hide();
  txtEntrada.show();
  txtEntrada1.hide();
  txtEntrada2.hide();
  chkAvancada[3].hide();
  // The space goes back to the previous searches only when the filter list held it.
  if (cmbFiltro.currentIndex() == 1) m_dep.espacoDosFiltros(false);
  m_dep.Form_Resize();
  m_modoBusca = 0;
}

// Shows the pair of fields only while the first two boxes are both checked. A click on one of
// those two carries the text over: turning the pair on copies the single field into the first of
// the pair; turning it off copies it back when the pair was shown. Example: "casa" in the single
// field, "Terminadas em" checked, then "Iniciadas por" checked: txtEntrada1 becomes "casa".
void PainelBusca::chkAvancada_Click(int Index) {
  const bool texto = Index == 0 || Index == 1;
  const bool par = parCampos();
  lblPesquisa[0].setVisible(!par);
  lblPesquisa[1].setVisible(par);
  lblPesquisa[2].setVisible(par);
  if (par) {
    txtEntrada.hide();
    if (texto) txtEntrada1.setText(txtEntrada.text());
  } else if (texto && mostrado(txtEntrada1)) {
    txtEntrada.setText(txtEntrada1.text());
  }
  txtEntrada.setVisible(!par);
  txtEntrada1.setVisible(par);
  txtEntrada2.setVisible(par);
}

// Sends a key typed elsewhere into the search field that should have it: the single field when the
// simple search or the single shape is in use, the first of the pair otherwise, and none when that
// field already has the focus.
void PainelBusca::recebeDigitacao(const QWidget* ativo, int& KeyCode, int Shift, bool buscaSimples,
                                  const std::function<bool()>& capsLock) {
  QLineEdit* campo = nullptr;
  if (ativo != &txtEntrada && (buscaSimples || !parCampos())) {
    campo = &txtEntrada;
  } else if (ativo != &txtEntrada1 && ativo != &txtEntrada2 && !buscaSimples && parCampos()) {
    campo = &txtEntrada1;
  }
  // Key codes below the letters are left alone.
  if (campo == nullptr || KeyCode < vk::LetterA) return;
  if (KeyCode <= vk::LetterZ) {
    // Shift counts only as the bare Shift mask and flips Caps Lock. Example: Caps Lock on and
    // Shift held give a lower-case letter.
    const bool maiuscula = capsLock() != (Shift == vb::vbShiftMask);
    // The key code is taken as the upper-case letter's character.
    const QChar letra(static_cast<char16_t>(KeyCode));
    campo->setText(maiuscula ? QString(letra) : QString(letra.toLower()));
    campo->setCursorPosition(1);
  } else {
    // Any key past the letters empties the field instead of starting it.
    campo->clear();
  }
  campo->setFocus();
  // Set to zero so the key is not handled again.
  KeyCode = 0;
}

bool PainelBusca::parCampos() const { return chkAvancada[0].isChecked() && chkAvancada[1].isChecked(); }

bool PainelBusca::filtrosSomados() const { return chkAvancada[3].isChecked(); }

void PainelBusca::marcaSomarFiltros(int valor) { chkAvancada[3].setChecked(valor != 0); }

void PainelBusca::CarregaFiltros() {
  // Index 0, "Filtro Desligado": the filter starts off.
  cmbFiltro.setCurrentIndex(0);
  for (const Filtro& filtro : kFiltros) {
    auto* item = new QListWidgetItem(QString::fromUtf16(filtro.titulo), &lstFiltros);  // owned by the list
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

// The codes of the checked classes, each followed by ";"; empty while the filter is off. Example:
// "Adjetivo" and "Verbo" checked give "1;13;".
QString PainelBusca::ObtemFiltros() const {
  QString codigos;
  if (cmbFiltro.currentIndex() != 1) return codigos;
  // Bounded by both the list and the table, since the list's position picks the code.
  for (int i = 0; i < lstFiltros.count() && i < static_cast<int>(kFiltros.size()); ++i) {
    if (lstFiltros.item(i)->checkState() == Qt::Checked)
      codigos += QString::number(kFiltros[static_cast<std::size_t>(i)].codigo) + u';';
  }
  return codigos;
}

// The checked classes' titles joined by " | ", behind string 116, with string 118 added when the
// summing box is checked; empty when the combo is hidden, the filter is off or nothing is checked.
QString PainelBusca::DescreveFiltros() const {
  QString s;
  if (mostrado(cmbFiltro) && cmbFiltro.currentIndex() == 1) {
    for (int i = 0; i < lstFiltros.count(); ++i) {
      const QListWidgetItem* item = lstFiltros.item(i);
      if (item->checkState() != Qt::Checked) continue;
      if (!s.isEmpty()) s += QStringLiteral(" | ");
      s += item->text();
    }
  }
  if (s.isEmpty()) return s;
  s = LoadResString(kFiltroTexto) + u' ' + s;
  if (filtrosSomados()) s += u' ' + LoadResString(kFiltrosSomados);
  return s;
}
