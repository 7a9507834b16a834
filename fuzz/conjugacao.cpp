// The conjugation rules. The input is a verb, a line break and its data.
// Data the builder accepts must give the program's conjugation tables, and
// the forms the flexible search finds the verb by must be the forms those
// tables show.

#include "FuzzInput.h"

#include "FormasConjugacao.h"
#include "MontaConjugacao.h"
#include "ValidaConjugacao.h"

#include <QSet>

namespace {

// The forms a conjugation table shows, less those that do not exist ("/").
QSet<QString> formasDaTabela(const QString& html) {
  static const QString abre = QStringLiteral("<span id='conj'>");
  QSet<QString> formas;
  for (qsizetype i = html.indexOf(abre); i >= 0; i = html.indexOf(abre, i)) {
    i += abre.size();
    QString forma = html.mid(i, html.indexOf(QStringLiteral("</span>"), i) - i);
    for (const char* fim : {"&nbsp;", "<br>", "\r\n"}) {
      if (forma.endsWith(QLatin1String(fim))) forma.chop(qsizetype(qstrlen(fim)));
    }
    if (!forma.isEmpty() && forma != u"/") formas.insert(forma);
  }
  return formas;
}

// Text that the table's markup could be mistaken for.
bool pareceMarcacao(const QString& texto) {
  return texto.contains(u'<') || texto.contains(u'&') || texto.contains(u'\r') || texto.contains(u'\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::text(data, size);
  const qsizetype lineEnd = text.indexOf(u'\n');
  if (lineEnd < 0) return 0;
  const QString verb = text.left(lineEnd);
  const QString conjugation = text.mid(lineEnd + 1);
  if (!dicionario::problemaDaConjugacao(verb, conjugation).isEmpty()) return 0;

  QStringList forms = dicionario::formasDaConjugacao(verb, conjugation);
  fuzz::require(!forms.contains(QString()), "no form is empty");
  fuzz::require(forms.removeDuplicates() == 0, "each form comes once");
  QString table;
  try {
    table = modMain::MontaConjugacao(verb, conjugation);
  } catch (const modMain::ErroConjugacao& e) {
    fuzz::require(false, e.what());
  }
  if (pareceMarcacao(verb) || pareceMarcacao(conjugation)) return 0;
  fuzz::require(formasDaTabela(table) == QSet<QString>(forms.begin(), forms.end()),
                "the search finds a verb by the forms its tables show");
  return 0;
}
