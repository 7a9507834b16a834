#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// The dictionary component's word-list text: a word, "|", its entry id as
// decimal text, "|", again and again ("casa|120|casaca|121|"); "" is an empty
// page. The letter list's chunks, the result pages and the forms of a word
// all come in it, and every reader takes it apart here, by one rule.
namespace ListaPalavraID {

struct Par {
  QString palavra;
  std::int32_t id = 0;
  // The id as the page wrote it ("007"): what the pages' links carry.
  QString idTexto;

  friend bool operator==(const Par&, const Par&) = default;
};

// The pairs of `pagina` in order: the text is split on "|" and read two
// items at a time, a word and the id after it, so the "|" after the last id
// may be missing ("casa|120|casaca|121" holds two pairs). The id is a whole
// decimal number that fits 32 signed bits (white space around it and a sign
// allowed); reading stops at the first word without one, so a word with no
// id after it is no pair. The word is kept whole, homograph mark included.
QList<Par> Pares(const QString& pagina);

}  // namespace ListaPalavraID
