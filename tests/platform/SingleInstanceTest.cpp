#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each case gets its own runtime folder, so it never meets a running program.
class SingleInstanceTest : public ::testing::Test {
 protected:
  SingleInstanceTest() { qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8()); }
  ~SingleInstanceTest() override { qunsetenv("XDG_RUNTIME_DIR"); }
  QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheFirstTakesTheLockAndASecondProcessSeesIt) {
  int pronto[2];
  ASSERT_EQ(pipe(pronto), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    LockFileInstance primeira;
    const char sinal = primeira.anotherIsRunning() ? 'n' : 'y';
    (void)!write(pronto[1], &sinal, 1);
    pause();  // holds the lock until killed
    _exit(0);
  }
  char sinal = 0;
  ASSERT_EQ(read(pronto[0], &sinal, 1), 1);
  EXPECT_EQ(sinal, 'y');
  LockFileInstance segunda;
  EXPECT_TRUE(segunda.anotherIsRunning());
  EXPECT_TRUE(segunda.anotherIsRunning());  // asked once, answered alike

  kill(filho, SIGKILL);
  waitpid(filho, nullptr, 0);
  LockFileInstance depois;  // the lock of a process that died is taken over
  EXPECT_FALSE(depois.anotherIsRunning());
}

// Without a session's runtime folder the lock lies in the temporary folder,
// which every user may write (as /tmp, with the sticky bit). What another
// user leaves there never stops a start: the lock goes to a folder of the
// user's own, and one the user cannot trust is told, not used.
class SemPastaDeSessao : public ::testing::Test {
 protected:
  SemPastaDeSessao() {
    ::chmod(QFile::encodeName(temporaria.path()).constData(), 01777);
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", temporaria.path().toUtf8());
  }
  ~SemPastaDeSessao() override {
    qputenv("XDG_RUNTIME_DIR", sessao);
    qputenv("TMPDIR", tmp);
  }

  QString caminho(const char* nome) const { return temporaria.path() + u'/' + QString::fromLatin1(nome); }
  QString pastaPropria() const { return caminho("minivocabra-") + QString::number(::getuid()); }
  // Gives `arquivo` to the user nobody, as if that user had made it.
  static bool deOutro(const QString& arquivo) {
    return ::lchown(QFile::encodeName(arquivo).constData(), 65534, 65534) == 0;
  }

  const QByteArray sessao = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray tmp = qgetenv("TMPDIR");
  QTemporaryDir temporaria;
};

TEST_F(SemPastaDeSessao, WhatAnotherUserLeavesNeverStopsAStartAndAnUntrustedFolderIsTold) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's files need root";
  using Tipo = ISingleInstance::Problem::Kind;
  struct Caso {
    const char* nome;
    std::function<bool()> planta;
    Tipo problema;
  };
  const Caso casos[] = {
      {"a lock file where the program once kept it",
       [&] {
         const QString antigo = caminho("minivocabra.lock-") + QString::number(::getuid());
         QFile lixo(antigo);
         return lixo.open(QIODevice::WriteOnly) && lixo.write("qualquer coisa\n") > 0 && deOutro(antigo);
       },
       Tipo::None},
      {"another user's folder", [&] { return QDir().mkdir(pastaPropria()) && deOutro(pastaPropria()); },
       Tipo::FolderNotOwn},
      {"a link to a folder", [&] { return QFile::link(temporaria.path(), pastaPropria()); }, Tipo::FolderNotOwn},
      {"the user's own folder open to all",
       [&] {
         return QDir().mkdir(pastaPropria()) && ::chmod(QFile::encodeName(pastaPropria()).constData(), 0777) == 0;
       },
       Tipo::None},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QDir(temporaria.path()).removeRecursively();
    QDir().mkpath(temporaria.path());
    ::chmod(QFile::encodeName(temporaria.path()).constData(), 01777);
    ASSERT_TRUE(caso.planta());
    LockFileInstance instancia;
    EXPECT_FALSE(instancia.anotherIsRunning());
    EXPECT_EQ(instancia.problem().kind, caso.problema);
    if (caso.problema == Tipo::None) {
      EXPECT_EQ(QFileInfo(pastaPropria()).ownerId(), ::getuid());
      EXPECT_EQ(QFile::permissions(pastaPropria()) & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
                QFile::Permissions());
    } else {
      EXPECT_EQ(instancia.problem().path, pastaPropria());
    }
  }
}

}  // namespace
