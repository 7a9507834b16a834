/*
 * Runs the built program as a child process inside a temporary home that it owns. The constructor
 * makes the config, notes and run-time folders and writes two settings into the user's hive. grava
 * and salvo go through that hive file. comoInstalado can switch later copies to a program folder
 * linked inside the home. inicia points each copy's HOME and XDG folders at the home, and the
 * destructor kills any copy still running.
 */
#include "ProgramaEmCasa.h"

#include "Registry.h"
#include "ValoresRegistro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramaEmCasa::ProgramaEmCasa() {
  QDir().mkpath(m_casa.path() + QStringLiteral("/config/minivocabra"));
  QDir().mkpath(pastaNotas());
  const QString runtime = m_casa.path() + QStringLiteral("/run");
  QDir().mkpath(runtime);
  // XDG_RUNTIME_DIR must be accessible only by its owner (mode 0700), as the XDG base directory
  // rules require.
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // These settings are written before any copy starts, so every copy finds the notes folder named
  // in its hive.
  grava("Instalacao", "1");
  grava("DirNotas", pastaNotas().toUtf8());
}

ProgramaEmCasa::~ProgramaEmCasa() {
  for (const auto& copia : m_copias) {
    // Finished copies are skipped; running ones are killed and waited for before their QProcess is
    // destroyed.
    if (copia->state() == QProcess::NotRunning) continue;
    copia->kill();
    copia->waitForFinished();
  }
}

QString ProgramaEmCasa::hive() const {
  return m_casa.path() + QStringLiteral("/config/minivocabra/HKEY_CURRENT_USER.reg");
}

void ProgramaEmCasa::grava(const QByteArray& nome, const QByteArray& valor) {
  // The hive is opened anew on each call, so reading in salvo sees what a copy wrote since.
  reg::Registry registro(hive(), m_casa.path() + QStringLiteral("/nenhuma.reg"), nullptr);
  valores::gravaTexto(registro, reg::HKEY_CURRENT_USER, valores::kChaveConfiguracoes, nome, valor);
}

QString ProgramaEmCasa::salvo(const QByteArray& nome) const {
  reg::Registry registro(hive(), m_casa.path() + QStringLiteral("/nenhuma.reg"), nullptr);
  return valores::leTexto(registro, reg::HKEY_CURRENT_USER, valores::kChaveConfiguracoes, nome);
}

bool ProgramaEmCasa::comoInstalado() {
  const QString instalada = casa() + QStringLiteral("/share/minivocabra/program");
  const QString construida =
      QDir::cleanPath(QFileInfo(QStringLiteral(MINIVOCABRA_PROGRAM)).absolutePath() + QStringLiteral("/../program"));
  // QFile::link fails when the link path already exists, so a second call returns false and leaves
  // m_pastaPrograma unchanged.
  if (!QDir().mkpath(QFileInfo(instalada).path()) || !QFile::link(construida, instalada)) return false;
  m_pastaPrograma = instalada;
  return true;
}

QProcess& ProgramaEmCasa::inicia(const std::function<void(QProcessEnvironment&)>& ajuste) {
  const QString casa = m_casa.path();
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("HOME"), casa);
  ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa + QStringLiteral("/config"));
  ambiente.insert(QStringLiteral("XDG_DATA_HOME"), casa + QStringLiteral("/data"));
  ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa + QStringLiteral("/run"));
  ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  if (!m_pastaPrograma.isEmpty()) ambiente.insert(QStringLiteral("MINIVOCABRA_PROGRAM_DIR"), m_pastaPrograma);
  if (ajuste) ajuste(ambiente);
  // Each QProcess lives on the heap, so the returned reference stays valid as m_copias grows.
  auto& copia = *m_copias.emplace_back(std::make_unique<QProcess>());
  copia.setProcessEnvironment(ambiente);
  copia.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  copia.start(QStringLiteral(MINIVOCABRA_PROGRAM), QStringList());
  return copia;
}
