/*
 * Lays out and wires the main window's image-button chrome. The constructor only places the
 * controls and sets their pictures and tips. `liga` connects each button through `ligaBotao`,
 * turning releases and keys into the class's signals. The hover skins are kept by `MarcarBotao`
 * and `DesmarcarBotoes`, which share the `botoesComPele` table and each button's Tag. `posiciona`
 * moves the controls whenever the window's size changes.
 */
#include "ChromeJanela.h"

#include "DragThreshold.h"
#include "PopupMenu.h"
#include "ResourceImages.h"
#include "ResourceStrings.h"
#include "VirtualKeys.h"
#include "WindowDrag.h"

namespace {

// The Tag a skinned button carries while its hover picture shows; Tags are compared with it after
// lowering their case.
const QString kSelecionado = QStringLiteral("selecionado");

// The maximise button's picture: restore on a maximised window.
QString figuraMaximizar(bool maximizada) {
  return maximizada ? QStringLiteral("BTNRESTAURAR") : QStringLiteral("BTNMAXIMIZAR");
}
// Appended to a button's normal bitmap name to give its hover bitmap, so "BTNCASA" becomes
// "BTNCASASELECIONADO".
const QString kSufixoHover = QStringLiteral("SELECIONADO");

// The object name set here is what `MarcarBotao` and `DesmarcarBotoes` match buttons by, so each
// must be distinct.
void botao(ImageControl& imagem, const char* nome, const char* bitmap, int left, int top, int width, int height) {
  imagem.setGeometry(left, top, width, height);
  imagem.setObjectName(QString::fromLatin1(nome));
  imagem.loadPicture(QString::fromLatin1(bitmap));
}

}  // namespace

// The controls are members already parented to the window when this body runs, so they can be
// placed and given tips here.
ChromeJanela::ChromeJanela(Dependencias dependencias)
    : m_dep(std::move(dependencias)), m_ponteiroBotao(res::LoadResCursor(101)) {
  criaControles();
  defineDicas();
}

ChromeJanela::~ChromeJanela() = default;

void ChromeJanela::criaControles() {
  // The title area gets no picture; it only catches drags and double-clicks over the left 392
  // pixels of the top band.
  imgMove.setGeometry(0, 0, 392, 43);
  imgMove.setObjectName(QStringLiteral("imgMove"));
  botao(imgArquivo, "imgArquivo", "BTNARQUIVO", 166, 21, 43, 17);
  botao(imgAjuda, "imgAjuda", "BTNAJUDA", 223, 21, 34, 18);
  botao(btCasa, "btCasa", "BTNCASA", 279, 12, 26, 26);
  botao(btAnterior, "btAnterior", "BTNSETAESQUERDA", 323, 13, 26, 23);
  botao(btProximo, "btProximo", "BTNSETADIREITA", 353, 13, 26, 23);
  botao(btVisual[0], "btVisual1", "BTNVISUAL1", 432, 11, 25, 25);
  botao(btVisual[1], "btVisual2", "BTNVISUAL2", 469, 11, 25, 25);
  botao(btVisual[2], "btVisual3", "BTNVISUAL3", 505, 11, 25, 25);
  botao(imgPrinter, "imgPrinter", "BTNPRINTER", 683, 11, 25, 25);
  botao(imgNota, "imgNota", "BTNLAPIS", 723, 11, 25, 25);
  botao(imgMin, "imgMin", "BTNMINIMIZAR", 784, 5, 17, 17);
  botao(imgMax, "imgMax", "BTNMAXIMIZAR", 804, 5, 17, 17);
  botao(imgClose, "imgClose", "BTNFECHAR", 824, 5, 17, 17);
  ImgResize.setGeometry(822, 615, 24, 23);
  ImgResize.setObjectName(QStringLiteral("ImgResize"));
  ImgResize.setCursor(Qt::SizeFDiagCursor);
}

void ChromeJanela::defineDicas() {
  btCasa.setToolTip(LoadResString(701));
  btAnterior.setToolTip(LoadResString(702));
  btProximo.setToolTip(LoadResString(703));
  btVisual[0].setToolTip(LoadResString(704));
  btVisual[1].setToolTip(LoadResString(705));
  btVisual[2].setToolTip(LoadResString(706));
  imgPrinter.setToolTip(LoadResString(707));
  imgNota.setToolTip(LoadResString(708));
}

void ChromeJanela::liga() {
  // Turns a pointer to one of the class's signals into a callable that raises it, so each button
  // below needs only its signal named.
  const auto emite = [this](void (ChromeJanela::*sinal)()) { return [this, sinal] { emit(this->*sinal)(); }; };
  ligaBotao(btAnterior, emite(&ChromeJanela::btAnterior_MouseUp));
  ligaBotao(btProximo, emite(&ChromeJanela::btProximo_MouseUp));
  ligaBotao(btCasa, emite(&ChromeJanela::btCasa_MouseUp));
  ligaBotao(imgPrinter, emite(&ChromeJanela::imgPrinter_MouseUp));
  ligaBotao(imgNota, emite(&ChromeJanela::imgNota_MouseUp));
  ligaBotao(imgMin, emite(&ChromeJanela::imgMin_MouseUp));
  ligaBotao(imgMax, emite(&ChromeJanela::imgMax_MouseUp), false);
  ligaBotao(imgClose, emite(&ChromeJanela::imgClose_MouseUp));
  ligaBotao(imgArquivo, emite(&ChromeJanela::imgArquivo_MouseUp), false);
  ligaBotao(imgAjuda, emite(&ChromeJanela::imgAjuda_MouseUp), false);
  connect(&imgMax, &VbControl::MouseDown, this, [this] { imgMax.loadPicture(bitmapMaximizar()); });
  // A display-model button first tells which model button the pointer is
  // over, then is marked as the others are; a press on it does nothing.
  for (int i = 0; i < 3; ++i) {
    // `i` is 0 to 2 for the array and the signal, while `usandoBotoes` numbers the buttons 1 to 3.
    ImageControl& botao = btVisual[static_cast<std::size_t>(i)];
    connect(&botao, &VbControl::MouseMove, this,
            [this, i] { m_dep.usandoBotoes(static_cast<std::int16_t>(i + 1)); });
    ligaBotao(botao, [this, i] { emit btVisual_MouseUp(i); }, false);
  }
  // The window system moves or resizes the window once a press has become
  // a drag, so that clicks (the double-click too) stay the window's own; it
  // takes the window from where the pointer is then, the drag distance on
  // from the press. Only a window in the normal state is moved by its title
  // area.
  connect(new DragThreshold(imgMove), &DragThreshold::dragged, this, [this] {
    // Whether the window is maximised is asked when the drag begins, not when the press was made.
    if (!m_dep.maximizada()) m_dep.arrasto->startMove(m_dep.janela);
  });
  connect(&imgMove, &VbControl::DblClick, this, &ChromeJanela::imgMove_DblClick);
  connect(new DragThreshold(ImgResize), &DragThreshold::dragged, this,
          [this] { m_dep.arrasto->startResize(m_dep.janela, Qt::BottomEdge | Qt::RightEdge); });
}

// Every skinned button: a move over it marks it, a press clears the skins
// when `pressaoDesmarca`, a release inside runs `solto`. It is a stop of
// the Tab key, where Space and Enter run `solto` too.
void ChromeJanela::ligaBotao(ImageControl& botao, const std::function<void()>& solto, bool pressaoDesmarca) {
  botao.setMouseIcon(&m_ponteiroBotao);
  botao.setFocusPolicy(Qt::TabFocus);
  connect(&botao, &VbControl::KeyDown, this, [solto](int KeyCode, int Shift) {
    if (vk::ehTeclaBotao(KeyCode, Shift)) solto();
  });
  connect(&botao, &VbControl::MouseMove, this,
          [this, &botao](int Button, int, double, double) { MarcarBotao(&botao, static_cast<std::int16_t>(Button)); });
  if (pressaoDesmarca) connect(&botao, &VbControl::MouseDown, this, [this] { DesmarcarBotoes(nullptr); });
  // The release position arrives in the control's scale, which `soltouDentro` measures against.
  connect(&botao, &VbControl::MouseUp, this, [&botao, solto](int, int, double X, double Y) {
    if (soltouDentro(botao, X, Y)) solto();
  });
}

bool ChromeJanela::soltouDentro(const ImageControl& controle, double X, double Y) {
  // Width and height are converted to the X and Y scale, and both edges are inclusive: a release
  // exactly at the scaled width still counts as inside.
  return X >= 0 && X <= controle.toScaleX(controle.width()) && Y >= 0 && Y <= controle.toScaleY(controle.height());
}

QString ChromeJanela::bitmapMaximizar() const { return figuraMaximizar(m_dep.maximizada()); }

void ChromeJanela::atualizaBotoesVisual() {
  // Button n takes the picture `nomeVisual(n)`, so `btVisual[0]` shows model 1.
  for (std::int16_t n = 1; n <= 3; ++n) btVisual[static_cast<std::size_t>(n - 1)].loadPicture(m_dep.nomeVisual(n));
}

// Rebuilt on every call, so `imgMax`'s normal bitmap follows the current maximised state. The
// display-model buttons are absent, so they never take a skin.
std::array<std::pair<ImageControl*, QString>, 10> ChromeJanela::botoesComPele() {
  return {{{&btAnterior, QStringLiteral("BTNSETAESQUERDA")},
           {&btProximo, QStringLiteral("BTNSETADIREITA")},
           {&btCasa, QStringLiteral("BTNCASA")},
           {&imgMin, QStringLiteral("BTNMINIMIZAR")},
           {&imgMax, bitmapMaximizar()},
           {&imgClose, QStringLiteral("BTNFECHAR")},
           {&imgNota, QStringLiteral("BTNLAPIS")},
           {&imgPrinter, QStringLiteral("BTNPRINTER")},
           {&imgAjuda, QStringLiteral("BTNAJUDA")},
           {&imgArquivo, QStringLiteral("BTNARQUIVO")}}};
}

void ChromeJanela::MarcarBotao(ImageControl* btn, std::int16_t Button) {
  // Runs before the early returns, so even a move with a button held brings the model pictures
  // back.
  atualizaBotoesVisual();
  if (Button != 0 || btn == nullptr) return;
  DesmarcarBotoes(btn);
  // A model button or other control missing from the table matches nothing here: the others' skins
  // are cleared, but it gets none.
  const QString nome = btn->objectName().toLower();
  for (const auto& [botao, normal] : botoesComPele()) {
    if (botao->objectName().toLower() != nome) continue;
    if (btn->Tag.toLower() == kSelecionado) return;
    btn->loadPicture(normal + kSufixoHover);
    btn->Tag = kSelecionado;
    return;
  }
}

void ChromeJanela::DesmarcarBotoes(ImageControl* btnNaoDesmarcar) {
  // Object names are set in `botao` and are never empty, so an empty name here spares no button.
  const QString poupado = btnNaoDesmarcar != nullptr ? btnNaoDesmarcar->objectName() : QString();
  for (const auto& [botao, normal] : botoesComPele()) {
    // Only buttons with a Tag, that is with a skin showing, are reloaded.
    if (botao->Tag.isEmpty() || (!poupado.isEmpty() && botao->objectName() == poupado)) continue;
    botao->Tag.clear();
    botao->loadPicture(normal);
  }
  atualizaBotoesVisual();
  // 0 tells the window no display-model button is under the pointer.
  m_dep.usandoBotoes(0);
}

void ChromeJanela::mostraMaximizada(bool maximizada) {
  imgMax.loadPicture(figuraMaximizar(maximizada));
}

void ChromeJanela::mostraBarraVerbete(bool visivel) {
  for (ImageControl* botao : {&imgNota, &imgPrinter, &btVisual[0], &btVisual[1], &btVisual[2]})
    botao->setVisible(visivel);
}

void ChromeJanela::mostraGrip(bool visivel) { ImgResize.setVisible(visivel); }

void ChromeJanela::abreMenu(ImageControl& botao, const QString& bitmapMenu, QMenu& menu) {
  DesmarcarBotoes(nullptr);
  botao.loadPicture(bitmapMenu);
  // The Tag makes the `DesmarcarBotoes` after the popup reload this button's normal bitmap.
  botao.Tag = kSelecionado;
  // The button's position is relative to the window; the menu opens 2 pixels below its bottom
  // edge.
  m_dep.menus->popup(menu, m_dep.janela.mapToGlobal(QPoint(botao.x(), botao.y() + botao.height() + 2)));
  DesmarcarBotoes(nullptr);
}

std::vector<QWidget*> ChromeJanela::ordemTabulacao() {
  return {&imgArquivo,  &imgAjuda,   &btCasa,  &btAnterior, &btProximo, &btVisual[0], &btVisual[1],
          &btVisual[2], &imgPrinter, &imgNota, &imgMin,     &imgMax,    &imgClose};
}

void ChromeJanela::posiciona(int W, int H) {
  posicionaBarra(W);
  // Buttons 20 pixels apart from the right edge. For W = 846 this gives close 824, maximise 804
  // and minimise 784, the design places.
  imgMax.move(W - 42, imgMax.y());
  imgMin.move(W - 62, imgMin.y());
  imgClose.move(W - 22, imgClose.y());
  // Offsets equal to the grip's size keep it flush in the corner. For 846 x 638 it lands at 822,
  // 615.
  ImgResize.move(W - 24, H - 23);
}

void ChromeJanela::posicionaBarra(int W) {
  if (W > 700) {
    // For W = 846 this gives note 723 and printer 683, as in the design; the model buttons go back
    // to their fixed places.
    imgNota.move(W - 123, imgNota.y());
    imgPrinter.move(W - 163, imgPrinter.y());
    btVisual[0].move(432, btVisual[0].y());
    btVisual[1].move(469, btVisual[1].y());
    btVisual[2].move(505, btVisual[2].y());
    return;
  }
  const int g = (W - 76 - 416) / 5;  // whole pixels: the difference is an integer already
  const std::array<QWidget*, 5> botoes = {&btVisual[0], &btVisual[1], &btVisual[2], &imgPrinter, &imgNota};
  // The i-th button goes to 420 + i·g. For W = 700, g = 208 / 5 = 41, so the buttons sit at 420,
  // 461, 502, 543 and 584.
  for (std::size_t i = 0; i < botoes.size(); ++i) botoes[i]->move(420 + static_cast<int>(i) * g, botoes[i]->y());
}
