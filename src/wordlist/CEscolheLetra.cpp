/*
 * Draws the letter picker and turns pointer and key input into a chosen letter. Each change to the
 * selection, the hover mark or the keyboard letter updates a field and then calls DesenhaLetras,
 * which lays the plain bitmap and the marked cells into the back buffer and copies the result to
 * the visible box. The mouse handlers convert twips to pixels before LetraEm maps a point to a
 * cell. Escolhe is the path that both a mouse release and Space or Enter take to set the selection
 * and raise SelecionaLetra. Until Inicializa runs, DesenhaLetras returns at once because both box
 * pointers are null.
 */
#include "CEscolheLetra.h"

#include "ResourceImages.h"
#include "Twips.h"
#include "VirtualKeys.h"

#include <algorithm>
#include <cmath>

namespace {

// Celula and LetraEm both derive every position from these constants, so they must match the cell
// layout of the three bitmaps.
constexpr int kCelula = 19;
constexpr int kColunas = 13;
constexpr int kLargura = kCelula * kColunas;  // 247
constexpr int kAltura = kCelula * 2;          // 38

// A null QChar fails this test, so every "no letter" state is skipped by the drawing and by
// Escolhe.
bool EhLetra(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// The cell of a letter in the bitmaps.
QRect Celula(QChar letra) {
  const int codigo = letra.unicode();
  // Letters from "N" on sit in the second row: "P" gives ('P' - 'N') * 19 = 38, a cell at x 38 and
  // y 19.
  if (codigo >= 'N') return QRect((codigo - 'N') * kCelula, kCelula, kCelula, kCelula);
  return QRect((codigo - 'A') * kCelula, 0, kCelula, kCelula);
}

}  // namespace

CEscolheLetra::CEscolheLetra(QObject* parent) : QObject(parent) {}

void CEscolheLetra::Inicializa(PictureBox& img, PictureBox& backBuffer) {
  m_PictureBox = &img;
  backBuffer_ = &backBuffer;
  bmpNormal_ = res::LoadResPicture(401);
  bmpSelecionado_ = res::LoadResPicture(402);
  bmpDestaque_ = res::LoadResPicture(403);
  img.setScale(VbControl::Scale::Twips);
  backBuffer.resize(kLargura, kAltura);
  img.setPicture(bmpNormal_);
  selecionada_ = QChar();
  destaqueLetra_ = QChar();
  connect(&img, &VbControl::MouseMove, this, &CEscolheLetra::m_PictureBox_MouseMove);
  connect(&img, &VbControl::MouseUp, this, &CEscolheLetra::m_PictureBox_MouseUp);
  connect(&img, &VbControl::GotFocus, this, &CEscolheLetra::m_PictureBox_GotFocus);
  connect(&img, &VbControl::LostFocus, this, &CEscolheLetra::m_PictureBox_LostFocus);
  connect(&img, &VbControl::KeyDown, this, &CEscolheLetra::m_PictureBox_KeyDown);
  // A click need not give the box the focus: the hover mark also goes when
  // the pointer leaves it, wherever it goes.
  connect(&img, &VbControl::MouseLeave, this, &CEscolheLetra::LimparDestaque);
}

QChar CEscolheLetra::LetraEm(double x, double y) {
  // The right and bottom edges are outside: x = 247 would give column 13, past the columns 0 to
  // 12.
  if (x < 0 || y < 0 || x >= kLargura || y >= kAltura) return QChar();
  // x * 13 / 247 is x / 19, so x = 40 gives floor(2.1) = 2, the third column: "C" in the top row
  // or "P" in the bottom one.
  const int celula = static_cast<int>(std::floor(x * kColunas / kLargura));
  return QChar((y < kCelula ? 'A' : 'N') + celula);
}

void CEscolheLetra::LimparDestaque() {
  destaqueLetra_ = QChar();
  // Forgetting the last drawn hover lets MouseMove draw the mark again when the pointer returns to
  // the same letter.
  ultimoDestaque_ = QChar();
  DesenhaLetras();
}

void CEscolheLetra::LimparSelecao() {
  selecionada_ = QChar();
  LimparDestaque();
}

void CEscolheLetra::MarcaLetra(const QString& letra) {
  const QChar primeira = letra.isEmpty() ? QChar() : letra.at(0);
  // Lower-case or other characters leave no selection at all rather than keeping the previous one.
  selecionada_ = EhLetra(primeira) ? primeira : QChar();
  DesenhaLetras();
}

void CEscolheLetra::m_PictureBox_MouseMove(int, int, double x, double y) {
  // Redraws only when the hovered letter changes and is not the selected one, so moves inside one
  // cell draw nothing.
  destaqueLetra_ = LetraEm(x / twips::perPixelX(), y / twips::perPixelY());
  if (EhLetra(destaqueLetra_) && destaqueLetra_ != ultimoDestaque_ && destaqueLetra_ != selecionada_) {
    DesenhaLetras();
  }
}

// A release outside the cells changes nothing.
void CEscolheLetra::m_PictureBox_MouseUp(int, int, double x, double y) {
  Escolhe(LetraEm(x / twips::perPixelX(), y / twips::perPixelY()));
}

void CEscolheLetra::Escolhe(QChar letra) {
  if (!EhLetra(letra)) return;
  selecionada_ = letra;
  // LimparDestaque also redraws, so the new selection is on screen before the signal goes out.
  LimparDestaque();
  emit SelecionaLetra(QString(selecionada_));
}

void CEscolheLetra::m_PictureBox_GotFocus() {
  // The keyboard letter is null until the box first gets the focus, and KeyDown ignores keys until
  // then.
  letraTeclado_ = EhLetra(selecionada_) ? selecionada_ : QLatin1Char('A');
  DesenhaLetras();
}

void CEscolheLetra::m_PictureBox_LostFocus() { LimparDestaque(); }

void CEscolheLetra::m_PictureBox_KeyDown(int KeyCode, int Shift) {
  // A key with Ctrl or Alt held is ignored; Shift alone is allowed.
  if ((Shift & ~vb::vbShiftMask) != 0 || !EhLetra(letraTeclado_)) return;
  const int atual = letraTeclado_.unicode();
  int nova = atual;
  switch (KeyCode) {
    case vk::Left: nova = atual - 1; break;
    case vk::Right: nova = atual + 1; break;
    case vk::Home: nova = 'A'; break;
    case vk::End: nova = 'Z'; break;
    case vk::Space:
    case vk::Enter: Escolhe(letraTeclado_); return;
    default: return;
  }
  // The ends do not wrap: Left on "A" gives 'A' - 1, which is clamped back to "A".
  letraTeclado_ = QChar(std::clamp(nova, int{'A'}, int{'Z'}));
  DesenhaLetras();
}

void CEscolheLetra::DesenhaLetras() {
  if (!m_PictureBox || !backBuffer_) return;
  DrawingSurface& composto = backBuffer_->surface();
  // The picture is rebuilt from the plain bitmap each time, so a mark that was cleared disappears.
  composto.Cls();
  composto.PaintPicture(bmpNormal_, 0, 0);
  // The letter's cell from `imagem`, when it is a letter.
  const auto pintaCelula = [&composto](QChar letra, const QImage& imagem) {
    if (!EhLetra(letra)) return;
    const QRect celula = Celula(letra);
    composto.PaintPicture(imagem, celula.x(), celula.y(), celula);
  };
  pintaCelula(selecionada_, bmpSelecionado_);
  // This is the value that MouseMove compares against to skip redraws.
  if (EhLetra(destaqueLetra_)) ultimoDestaque_ = destaqueLetra_;
  pintaCelula(destaqueLetra_, bmpDestaque_);
  // The keyboard letter uses the hover bitmap and is drawn only while the box has the focus.
  if (m_PictureBox->hasFocus()) pintaCelula(letraTeclado_, bmpDestaque_);
  // The finished picture is copied in one call, so the visible box never shows the plain bitmap
  // alone between steps.
  m_PictureBox->surface().PaintPicture(composto.image(), 0, 0);
  m_PictureBox->Refresh();
}
