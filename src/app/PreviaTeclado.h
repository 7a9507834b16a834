#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The window's preview of the keyboard: every key pressed or released on a
// window goes to the window's handlers before the focused control sees it,
// and a key a handler sets to 0 goes no further. Only the delivery to the
// focused control (the window itself when nothing has the focus) counts, not
// the propagation of an ignored key to its parents, so each key is
// previewed once. Tab and Shift+Tab (without Ctrl or Alt) are always the
// window's: no control keeps them for itself.
class PreviaTeclado final : public QObject {
 public:
  // The handlers take the key code and shift state of VirtualKeys.h; each
  // may set the code to 0 to swallow the key.
  struct Dependencias {
    QWidget& janela;            // the window whose keys are previewed
    const QWidget& campoBusca;  // the search field, whose presses have a handler of their own too
    // Tab (true) or Shift+Tab (false) was pressed.
    std::function<void(bool frente)> tabula;
    // A key pressed, then, when it is still a key and the search field has
    // the focus, the field's own handler.
    std::function<void(int& KeyCode, int Shift)> Form_KeyDown;
    std::function<void(int& KeyCode, int Shift)> txtEntrada_KeyDown;
    // A key released (not the releases of a key's repeat); a handler that
    // runs a command clears the shift state too.
    std::function<void(int& KeyCode, int& Shift)> Form_KeyUp;
  };

  // Watches the application's keys from now until destroyed. The window and
  // the field must outlive the preview.
  explicit PreviaTeclado(Dependencias dependencias);
  ~PreviaTeclado() override;
  Q_DISABLE_COPY_MOVE(PreviaTeclado)

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

 private:
  const Dependencias m_dep;
};
