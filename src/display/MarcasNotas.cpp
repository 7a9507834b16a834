#include "MarcasNotas.h"

#include "ArquivoNaPasta.h"
#include "ErroNotas.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most a bitmap can hold: one bit for every id up to the largest.
constexpr qint64 kMaximo = std::numeric_limits<std::int32_t>::max() / 8 + 1;

// The bitmap at its size: the least size at least (a short file reads as
// clear beyond its end), and beyond that no further than its last mark.
QByteArray noTamanho(QByteArray marcas) {
  qsizetype fim = marcas.size();
  while (fim > MarcasNotas::Tamanho && marcas[fim - 1] == '\0') --fim;
  marcas.resize(std::max(fim, MarcasNotas::Tamanho), '\0');
  return marcas;
}

}  // namespace

QString MarcasNotas::arquivo() const { return m_pasta + QStringLiteral("/notas.dat"); }

MarcasNotas::Carga MarcasNotas::carrega(const QString& pasta) {
  m_pasta = pasta;
  m_bytes = QByteArray(Tamanho, '\0');
  m_lida = {};
  if (!QFileInfo::exists(m_pasta)) return Carga::Ausente;
  std::optional<QByteArray> lidos;
  try {
    lidos = leDisco();
    if (!lidos && apareceuAoCriar()) lidos = leDisco();
  } catch (const ErroNotas& erro) {
    m_lida = identidadeAtual();  // tried again once the file changes
    return erro.causa() == ErroNotas::Causa::ArquivoRecusado ? Carga::Recusada : Carga::SemGravacao;
  }
  if (lidos) m_bytes = *lidos;
  m_lida = identidadeAtual();
  return substituivel() ? Carga::Lida : Carga::SemGravacao;
}

// A save writes a new file beside notas.dat and renames it over the old
// one: what it needs is a folder that takes new files and lets the file be
// replaced. The file's own permissions play no part (in a folder shared by
// a group it is often another user's, mode 644), except in a folder with
// the sticky bit, where only the owner of the file or of the folder may
// replace it.
bool MarcasNotas::substituivel() const {
  const QByteArray pasta = QFile::encodeName(m_pasta);
  struct stat infoPasta {};
  if (::faccessat(AT_FDCWD, pasta.constData(), W_OK | X_OK, AT_EACCESS) != 0 ||
      ::stat(pasta.constData(), &infoPasta) != 0)
    return false;
  struct stat infoArquivo {};
  if ((infoPasta.st_mode & S_ISVTX) == 0 || ::lstat(QFile::encodeName(arquivo()).constData(), &infoArquivo) != 0)
    return true;
  const uid_t eu = ::geteuid();
  return eu == 0 || infoArquivo.st_uid == eu || infoPasta.st_uid == eu;
}

// Made only where there is nothing (another program may make it at the
// same time), never following a link.
bool MarcasNotas::apareceuAoCriar() const {
  const int fd = ::open(QFile::encodeName(arquivo()).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST;
  ::close(fd);
  return false;
}

std::optional<QByteArray> MarcasNotas::leDisco() const {
  const std::optional<QByteArray> lidos = ArquivoNaPasta::le(m_pasta, arquivo(), kMaximo);
  if (!lidos) return std::nullopt;
  return noTamanho(*lidos);
}

MarcasNotas::Identidade MarcasNotas::identidadeAtual() const {
  struct stat info {};
  if (m_pasta.isEmpty() || ::stat(QFile::encodeName(arquivo()).constData(), &info) != 0) return {};
  return {true,
          static_cast<quint64>(info.st_dev),
          static_cast<quint64>(info.st_ino),
          static_cast<qint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec),
          static_cast<qint64>(info.st_mtim.tv_nsec),
          static_cast<qint64>(info.st_ctim.tv_sec),
          static_cast<qint64>(info.st_ctim.tv_nsec)};
}

void MarcasNotas::atualiza() {
  const Identidade agora = identidadeAtual();
  if (!agora.existe || agora == m_lida) return;
  try {
    if (const std::optional<QByteArray> lidos = leDisco()) m_bytes = *lidos;
    m_lida = agora;
  } catch (const ErroNotas& erro) {
    m_lida = agora;  // tried again once the file changes
    qWarning("notes: keeping the marks read before: %s", erro.what());
  }
}

qsizetype MarcasNotas::indice(std::int32_t id) {
  if (id < 0) throw std::out_of_range("negative entry id");
  return id / 8;
}

bool MarcasNotas::tem(std::int32_t id) const {
  const qsizetype i = indice(id);
  return i < m_bytes.size() && (static_cast<unsigned char>(m_bytes[i]) & (1u << (id % 8))) != 0;
}

void MarcasNotas::marca(std::int32_t id, const TravaNotas&) { poe(id, true); }

void MarcasNotas::desmarca(std::int32_t id, const TravaNotas&) { poe(id, false); }

// A file that has gone since it was read is made again from the marks
// known here.
void MarcasNotas::poe(std::int32_t id, bool marcado) {
  const qsizetype i = indice(id);
  if (m_pasta.isEmpty()) throw ErroNotas("the notes bitmap was never loaded");
  if (std::optional<QByteArray> lidos = leDisco()) m_bytes = *lidos;
  QByteArray novos = m_bytes;
  if (i >= novos.size()) novos.resize(i + 1, '\0');
  const unsigned bit = 1u << (id % 8);
  const auto antes = static_cast<unsigned char>(novos[i]);
  novos[i] = static_cast<char>(marcado ? (antes | bit) : (antes & ~bit));
  novos = noTamanho(novos);
  ArquivoNaPasta::grava(*m_gravador, m_pasta, arquivo(), novos);
  m_bytes = novos;
  m_lida = identidadeAtual();
}
