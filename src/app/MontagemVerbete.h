#pragma once

#include <QString>

#include <cstdint>

class IMiniVocabraDB;

// What an entry is shown with besides its own HTML, built from the
// dictionary component: its word and title cleaned from the raw headword,
// the box of the other entries its word finds, the conjugation tables of a
// verb, and the forms that a full-text query highlights. Each takes the
// component it asks; a run-time error of the component goes to the caller.
namespace MontagemVerbete {

// The word of a raw headword: its first 39 characters trimmed, cut before
// the homograph mark (character 160), without "." and ":".
QString limpaVerbete(const QString& verbete);
// The title of a raw headword: its first 39 characters trimmed of blanks.
QString limpaVerbete1(const QString& verbete);

// The box of the other entries a flexible search for `palavra` finds, linked
// by id ("goID://<id>" as the page wrote the id), homograph numbers raised;
// "" when it finds fewer than two entries. Entry `ID` gets no link.
QString MontaAlternativas(IMiniVocabraDB& pesquisa, const QString& palavra, std::int32_t ID);

// The words of a full-text query, each followed by the forms the dictionary
// knows for it (cut before their homograph mark), separated by single blanks.
QString ExpandeFormasFrase(IMiniVocabraDB& pesquisa, const QString& frase);

// The conjugation tables of entry `ID`, whose raw headword is `titulo`; ""
// for an entry without them. A verb with a pronoun ("lembrar-se") whose data
// is missing is asked for again without it.
QString montaConjugacaoVerbete(IMiniVocabraDB& pesquisa, std::int32_t ID, const QString& titulo);

// The letter the word list of `palavra` is built from: the word's own first
// character in lower case (accented letters keep their accent), or
// `letraChave` (the first letter of its key) in lower case when that
// character is a separator with no key of its own ("-logia" is listed under
// "l", where its id lies).
QString letraDaLista(const QString& palavra, const QString& letraChave);

}  // namespace MontagemVerbete
