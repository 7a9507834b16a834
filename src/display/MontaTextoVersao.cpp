/*
 * Builds the small HTML block that shows the program's version and the data's. The data part is
 * the first field of the database's info text. When the header file in the installed folder can be
 * read in full, its version and code labels follow in parentheses, HTML-encoded.
 */
#include "MontaTextoVersao.h"

#include "Ansi.h"
#include "CConfig.h"
#include "CodificaHTML.h"
#include "FormatoDados.h"
#include "IMiniVocabraDB.h"
#include "ProgramPaths.h"
#include "TabelaConfiguracoes.h"
#include "VersaoPrograma.h"

#include <QFile>

#include <exception>
#include <optional>

namespace modMain {
namespace {

namespace formato = dicionario::formato;

struct Rotulos {
  QString versao;
  QString codigo;
};

// Decodes kTamanhoRotulo bytes from `inicio` through ansi and trims spaces and NULs at both ends.
// A label made only of padding gives an empty text.
QString rotulo(const QByteArray& cabecalho, qsizetype inicio) {
  QString texto = ansi::toUnicode(cabecalho.mid(inicio, formato::kTamanhoRotulo));
  const auto margem = [](QChar c) { return c == u' ' || c == u'\0'; };
  while (!texto.isEmpty() && margem(texto.back())) texto.chop(1);
  while (!texto.isEmpty() && margem(texto.front())) texto.remove(0, 1);
  return texto;
}

std::optional<Rotulos> leCabecalho(const QString& pasta) {
  QFile file(paths::toFileSystem(pasta + u'/' + formato::kArquivoCabecalho));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray cabecalho = file.read(formato::kTamanhoCabecalho);
  // A file shorter than the header gives no labels at all, so the "(v…/c…)" part is left out
  // instead of showing half-read labels.
  if (cabecalho.size() < formato::kTamanhoCabecalho) return std::nullopt;
  return Rotulos{rotulo(cabecalho, formato::kInicioRotuloVersao), rotulo(cabecalho, formato::kInicioRotuloCodigo)};
}

QString campoZero(IMiniVocabraDB& pesquisa) {
  try {
    // Only the text before the first '|' is shown, and an info with no '|' is shown whole. Any
    // std::exception from the database gives an empty text, so the block is still built.
    return pesquisa.ObtemInfoDados().section(u'|', 0, 0);
  } catch (const std::exception&) {
    return QString();
  }
}

}  // namespace

QString MontaTextoVersao(CConfig& config, IMiniVocabraDB& pesquisa) {
  namespace T = TabelaConfiguracoes;
  // The folder comes from the configuration, with the application's own path as the fallback.
  const QString pasta = config.LeRegLM(T::nome(T::DirInstalado), paths::appPath());
  const std::optional<Rotulos> rotulos = leCabecalho(pasta);
  QString bloco = QStringLiteral("<font face='Arial' size=1>Interface ") + VersaoPrograma::Texto() +
                  QStringLiteral("<BR>Dados ") + campoZero(pesquisa);
  if (rotulos) {
    bloco += QStringLiteral(" (v") + CodificaHTML(rotulos->versao) + QStringLiteral("/c") + CodificaHTML(rotulos->codigo) +
             u')';
  }
  return bloco + QStringLiteral("<BR></font>");
}

}  // namespace modMain
