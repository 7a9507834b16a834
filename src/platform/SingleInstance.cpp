/*
 * Finds the runtime folder and takes the single-instance lock inside it. runtimeFolder prefers
 * $XDG_RUNTIME_DIR and otherwise makes or checks a per-uid folder in the temporary folder;
 * LockFileInstance decides once and keeps that answer.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's own folder in the temporary folder, which every user may write.
RuntimeFolder privateTemporaryFolder() {
  RuntimeFolder folder{QDir::tempPath() + QStringLiteral("/minivocabra-") + QString::number(::getuid())};
  const QByteArray native = QFile::encodeName(folder.path);
  struct stat info {};
  // EEXIST means the folder already exists; it is checked next like a new one.
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    folder.status = RuntimeFolder::Status::CannotMake;
  } else if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
    folder.status = RuntimeFolder::Status::NotOwn;
  } else if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
    folder.status = RuntimeFolder::Status::NotOwn;
  }
  return folder;
}

}  // namespace

RuntimeFolder runtimeFolder() {
  const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // A session folder that exists is used without further checks.
  if (!session.isEmpty() && QDir(session).exists()) return RuntimeFolder{session};
  return privateTemporaryFolder();
}

LockFileInstance::LockFileInstance(const QString& name) : name_(name) {}

bool LockFileInstance::anotherIsRunning() {
  if (decided_) return another_;
  decided_ = true;
  const RuntimeFolder folder = runtimeFolder();
  const QString path = folder.file(name_);
  // A folder that could not be made is not caught here: tryLock then fails with another error and
  // is reported as CannotCreate.
  if (folder.status == RuntimeFolder::Status::NotOwn) {
    problem_ = {Problem::Kind::FolderNotOwn, folder.path};
    return false;
  }
  lock_ = std::make_unique<QLockFile>(path);
  // With a stale time of 0, the lock's age alone never makes it stale.
  lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale
  if (lock_->tryLock(0)) return false;
  // Only LockFailedError means another process holds the lock; any other failure is recorded and
  // the program runs without the lock.
  another_ = lock_->error() == QLockFile::LockFailedError;
  if (!another_) problem_ = {Problem::Kind::CannotCreate, path};
  return another_;
}
