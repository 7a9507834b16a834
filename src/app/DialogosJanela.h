#pragma once

#include "Dialogs.h"

#include <functional>

// The main window's dialogs, over the program's: the splash window is
// hidden before any dialog opens, so a message at start is never under it,
// and once the session ends (calaSe) no dialog opens at all, since nobody
// is left to answer it and the session's end must not wait: a message
// box's text goes to standard error and it answers as a box closed without
// a button would; the choosers answer cancelled.
class DialogosJanela final : public dlg::IDialogs {
 public:
  // `escondeSplash` may be empty.
  DialogosJanela(dlg::IDialogs& dialogos, std::function<void()> escondeSplash);
  Q_DISABLE_COPY_MOVE(DialogosJanela)

  // From now on no dialog opens. With `calado` false, they open again (a
  // save the session manager asked for, which must not wait either).
  void calaSe(bool calado = true) { m_calado = calado; }
  bool calado() const { return m_calado; }

  int MsgBox(const QString& prompt, int style, const QString& title) override;
  QString BrowseForFolder(const QString& title, bool showNetwork) override;
  QString GetOpenFileName(const QString& title, const QString& filter, const QString& initialDir) override;
  // Throws dlg::CancelError once silent.
  std::int32_t ShowColor(std::int32_t color) override;

 private:
  // Whether a dialog may open; the splash is hidden when it may.
  bool abre();

  dlg::IDialogs& m_dialogos;
  std::function<void()> m_escondeSplash;
  bool m_calado = false;
};
