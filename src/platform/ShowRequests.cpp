/*
 * Lets a running copy of the program be asked to show its window. It listens on a local socket in
 * the runtime folder and emits ShowRequested for each "show" line it reads; a later copy connects,
 * writes that line and disconnects, retrying until its deadline. path_ stays empty when the
 * runtime folder is not usable, and both sides then do nothing.
 */
#include "ShowRequests.h"

#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace {

// The one request there is, a line of its own.
constexpr char kShow[] = "show\n";
constexpr int kWaitMs = 1000;  // for each step of one connection
constexpr int kRetryMs = 50;   // between tries while the running copy starts

QString socketPath(const QString& name) {
  const RuntimeFolder folder = runtimeFolder();
  return folder.usable() ? folder.file(name) : QString();
}

}  // namespace

ShowRequests::ShowRequests(const QString& name, QObject* parent) : QObject(parent), path_(socketPath(name)) {
  // Only the same user may connect.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &ShowRequests::accept);
}

bool ShowRequests::listen() {
  if (path_.isEmpty()) return false;
  // This removes a socket file left behind; done without the lock, it could take the socket of a
  // live copy.
  QLocalServer::removeServer(path_);
  return server_.listen(path_);
}

void ShowRequests::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(*socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Data may already be buffered before readyRead is connected, so the socket is read at once.
    read(*socket);  // what came with the connection
  }
}

void ShowRequests::read(QLocalSocket& socket) {
  while (socket.canReadLine()) {
    // Only complete lines are read, and any line other than exactly "show\n" is ignored.
    if (socket.readLine() == kShow) emit ShowRequested();
  }
}

bool ShowRequests::askToShow(std::chrono::milliseconds limit) {
  if (path_.isEmpty()) return false;
  const QDeadlineTimer deadline(limit);
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (socket.waitForConnected(kWaitMs)) {
      socket.write(kShow);
      // A false wait still counts as sent when nothing is left to write.
      const bool sent = socket.waitForBytesWritten(kWaitMs) || socket.bytesToWrite() == 0;
      socket.disconnectFromServer();
      return sent;
    }
    // The deadline is checked only after a failed try, so even a zero limit makes one try.
    if (deadline.hasExpired()) return false;
    QThread::msleep(kRetryMs);
  }
}
