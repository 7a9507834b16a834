/*
 * Passes each dialog on to the wrapped dialogs only when `abre` allows it. `abre` is the one gate,
 * and it hides the splash when it opens.
 */
#include "DialogosJanela.h"

#include <utility>

DialogosJanela::DialogosJanela(dlg::IDialogs& dialogos, std::function<void()> escondeSplash)
    : m_dialogos(dialogos), m_escondeSplash(std::move(escondeSplash)) {}

bool DialogosJanela::abre() {
  // Once silent, the splash is left as it is.
  if (m_calado) return false;
  if (m_escondeSplash) m_escondeSplash();
  return true;
}

int DialogosJanela::MsgBox(const QString& prompt, int style, const QString& title) {
  if (abre()) return m_dialogos.MsgBox(prompt, style, title);
  qWarning("%s", qUtf8Printable(prompt));
  // The text is still logged, and the caller gets the answer a closed box would give for `style`.
  return dlg::answerWhenClosed(style);
}

QString DialogosJanela::BrowseForFolder(const QString& title, bool showNetwork) {
  return abre() ? m_dialogos.BrowseForFolder(title, showNetwork) : QString();
}

QString DialogosJanela::GetOpenFileName(const QString& title, const QString& filter, const QString& initialDir) {
  return abre() ? m_dialogos.GetOpenFileName(title, filter, initialDir) : QString();
}

std::int32_t DialogosJanela::ShowColor(std::int32_t color) {
  // A colour has no empty answer to return, so the silence is reported as a cancel.
  if (!abre()) throw dlg::CancelError();
  return m_dialogos.ShowColor(color);
}
