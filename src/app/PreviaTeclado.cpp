#include "PreviaTeclado.h"

#include "VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Alt with a letter or another typing key is a command (Alt+A and Alt+U
// open the menus on their release): it types nothing into the focused
// control.
bool altDigita(const QKeyEvent& tecla, int Shift) {
  return (Shift & vb::vbAltMask) != 0 && !tecla.text().isEmpty() && tecla.text().at(0).isPrint();
}

// Tab (forwards) or Shift+Tab (backwards), without Ctrl or Alt.
bool ehTab(const QKeyEvent& tecla) {
  return (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab) &&
         (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

}  // namespace

PreviaTeclado::PreviaTeclado(Dependencias dependencias) : m_dep(std::move(dependencias)) {
  qApp->installEventFilter(this);
}

PreviaTeclado::~PreviaTeclado() { qApp->removeEventFilter(this); }

bool PreviaTeclado::eventFilter(QObject* alvo, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(alvo);
  if (widget == nullptr || widget->window() != &m_dep.janela) return false;
  QWidget* foco = QApplication::focusWidget();
  if (widget != (foco != nullptr ? foco : &m_dep.janela)) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  // The window's own Tab order: a control (the page's links, the note
  // box) does not keep the Tab key to itself.
  if (ehTab(*tecla)) {
    if (tipo == QEvent::KeyPress)
      m_dep.tabula(tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier) == 0);
    return true;
  }
  int KeyCode = vk::keyCode(*tecla);
  int Shift = vk::shiftState(*tecla);
  if (tipo == QEvent::KeyRelease) {
    if (tecla->isAutoRepeat()) return false;
    m_dep.Form_KeyUp(KeyCode, Shift);
    return KeyCode == 0;
  }
  m_dep.Form_KeyDown(KeyCode, Shift);
  if (KeyCode != 0 && widget == &m_dep.campoBusca) m_dep.txtEntrada_KeyDown(KeyCode, Shift);
  return KeyCode == 0 || altDigita(*tecla, Shift);
}
