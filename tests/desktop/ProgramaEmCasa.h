#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// The program as built, run as a user runs it on the test's desktop: in a
// home of its own (settings, data, notes and run-time folders). The user's
// hive names the notes folder of that home, which the build's program
// folder lacks (the program would say so in a message box over the start).
class ProgramaEmCasa final {
 public:
  ProgramaEmCasa();
  ~ProgramaEmCasa();
  Q_DISABLE_COPY_MOVE(ProgramaEmCasa)

  // Stores the text `valor` as the setting `nome` in the user's hive.
  void grava(const QByteArray& nome, const QByteArray& valor);
  // The setting `nome` as the program left it in the user's hive; "" when
  // it is not there.
  QString salvo(const QByteArray& nome) const;
  // The home folder ($HOME; XDG_CONFIG_HOME is its "config", XDG_DATA_HOME
  // its "data"), and the user's settings file in it.
  QString casa() const { return m_casa.path(); }
  QString hive() const;
  QString pastaNotas() const { return casa() + QStringLiteral("/notas"); }

  // From now on copies run as installed: their program folder (the build's,
  // reached through a link) is the home's share/minivocabra/program, so the
  // sheets the user's own are those of the home's data/minivocabra/css.
  // False when the link cannot be made.
  bool comoInstalado();

  // Starts a copy of the program; `ajuste` may change its environment first.
  // Copies still running at the end are killed.
  QProcess& inicia(const std::function<void(QProcessEnvironment&)>& ajuste = {});

 private:
  QTemporaryDir m_casa;
  QString m_pastaPrograma;  // empty: the build's, found beside the program
  std::vector<std::unique_ptr<QProcess>> m_copias;
};
