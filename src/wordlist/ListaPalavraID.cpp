/*
 * Turns a page split on "|" into word and id pairs, in order.
 */
#include "ListaPalavraID.h"

#include <QStringList>

namespace ListaPalavraID {

QList<Par> Pares(const QString& pagina) {
  const QStringList itens = pagina.split(u'|');
  QList<Par> pares;
  pares.reserve(itens.size() / 2);
  for (qsizetype i = 0; i + 1 < itens.size(); i += 2) {
    bool lido = false;
    const std::int32_t id = itens[i + 1].toInt(&lido, 10);
    // A bad id ends the reading, so every pair after it is dropped too.
    if (!lido) break;
    pares.append(Par{itens[i], id, itens[i + 1]});
  }
  return pares;
}

}  // namespace ListaPalavraID
