#pragma once

#include "PictureBox.h"

#include <QChar>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

// The letter picker: the alphabet as a bitmap of two rows of 13 cells of
// 19 x 19 pixels ("A" to "M", then "N" to "Z") in a picture box, with the
// letter under the pointer and the selected letter marked. Each picture is
// composed in a hidden back buffer and then shown. A click on a letter raises
// SelecionaLetra. The visible box reports the mouse in twips.
//
// With the focus (the owner decides whether the box takes it) the keyboard
// has a letter of its own, marked as the pointer's is: it starts on the
// selected letter (or "A"), Left and Right move it along the alphabet, Home
// and End take it to "A" and "Z", and Space or Enter pick it as a click
// does.
class CEscolheLetra final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CEscolheLetra)

 public:
  explicit CEscolheLetra(QObject* parent = nullptr);

  // Binds the visible box (set to report twips) and the back buffer (sized
  // to the bitmaps), shows the plain alphabet, and clears the selection and
  // the hover mark. Both boxes must outlive the picker.
  void Inicializa(PictureBox& img, PictureBox& backBuffer);
  // Clears the hover mark and redraws; the main window calls it on every
  // mouse move over itself.
  void LimparDestaque();
  // Clears the selection and the hover mark and redraws.
  void LimparSelecao();
  // Selects, from code, the letter that `letra` starts with (none when it is
  // empty or not "A" to "Z") and redraws; raises no event.
  void MarcaLetra(const QString& letra);

  // The letter at a point of the box in pixels; a null QChar outside the
  // 26 cells.
  static QChar LetraEm(double x, double y);
  // The selected letter; a null QChar for none.
  QChar LetraSelecionada() const { return selecionada_; }

 signals:
  // A letter was clicked (also the one already selected).
  void SelecionaLetra(const QString& letra);

 private:
  void DesenhaLetras();
  void Escolhe(QChar letra);
  void m_PictureBox_MouseMove(int button, int shift, double x, double y);
  void m_PictureBox_MouseUp(int button, int shift, double x, double y);
  void m_PictureBox_GotFocus();
  void m_PictureBox_LostFocus();
  void m_PictureBox_KeyDown(int KeyCode, int Shift);

  QPointer<PictureBox> m_PictureBox;
  QPointer<PictureBox> backBuffer_;
  QImage bmpNormal_, bmpSelecionado_, bmpDestaque_;
  QChar selecionada_;
  QChar destaqueLetra_;
  QChar ultimoDestaque_;
  QChar letraTeclado_;  // the keyboard's letter, marked while the box has the focus
};
