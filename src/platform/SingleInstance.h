#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The folder of the files that mark the user's running program and reach it
// (the single-instance lock, the show-request socket): $XDG_RUNTIME_DIR, the
// session's folder of the user's own, when it is set and exists; failing
// it, "minivocabra-<uid>" in the temporary folder, made with mode 700. The
// temporary folder is everyone's, so a folder there is used only when it is
// the user's own, not a link, and closed to everyone else (one of the
// user's own that is open to others is closed again): no other user can
// plant or take the files in it.
struct RuntimeFolder {
  enum class Status {
    Usable,
    NotOwn,     // another user's, a link or no folder at all, or open to others
    CannotMake, // it is missing and cannot be made
  };
  QString path;
  Status status = Status::Usable;
  bool usable() const { return status == Status::Usable; }
  // The path of the file `name` in the folder.
  QString file(const QString& name) const { return path + u'/' + name; }
};
// Looks at the folder, making it when it is the temporary folder's and
// missing.
RuntimeFolder runtimeFolder();

// Whether another instance of the program runs: the first instance holds a
// lock file in runtimeFolder() for its whole life.
class ISingleInstance {
 public:
  // Why the lock was not taken though no other instance holds it; the
  // program then runs without it, and cannot stop a second start.
  struct Problem {
    enum class Kind {
      None,
      FolderNotOwn,    // `path`, the runtime folder, is not the user's own (RuntimeFolder::Status::NotOwn)
      CannotCreate,    // `path`, the lock file, cannot be made (no right, no room, its folder not made)
    };
    Kind kind = Kind::None;
    QString path;
  };

  virtual ~ISingleInstance() = default;
  // True when another live process holds the lock.
  virtual bool anotherIsRunning() = 0;
  // Once anotherIsRunning has answered false: why the lock is not held, or
  // Kind::None when it is.
  virtual Problem problem() const { return {}; }
};

class LockFileInstance final : public ISingleInstance {
 public:
  // `name` names the lock file; tests pass their own.
  explicit LockFileInstance(const QString& name = QStringLiteral("minivocabra.lock"));
  Q_DISABLE_COPY_MOVE(LockFileInstance)

  // Takes the lock on the first call; false when it was taken, or when it
  // cannot be taken for another reason than a running instance (problem()
  // says why); true when another process holds it. A lock left by a process
  // that died is taken.
  bool anotherIsRunning() override;
  Problem problem() const override { return problem_; }

 private:
  QString name_;
  std::unique_ptr<QLockFile> lock_;
  bool decided_ = false;
  bool another_ = false;
  Problem problem_;
};
