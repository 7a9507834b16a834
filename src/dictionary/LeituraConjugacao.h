#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one reader of conjugation data, for the builder's check, the forms the
// flexible search finds a verb by, and the program's conjugation tables.
//
// Data is an ending rule, character 160, then the stored forms joined by ";"
// (text after a second character 160 is not a form). A plain rule E makes a
// stem, the verb before its last E, and each form is an ending. A variation
// rule X|E makes a template, the verb before its last E with the character
// at its last X marked by character 160, and each form is R|F: the mark
// replaced by R, then F. A form "/" (or an F of "/") does not exist.
namespace dicionario {

// Data cut at its character 160s.
struct PartesConjugacao {
  qsizetype partes = 0;  // how many parts character 160 cuts the data into
  QString regra;         // the ending rule (part 0)
  QStringList formas;    // the stored forms (part 1 split at ";"), none when part 1 is empty
};
PartesConjugacao separaConjugacao(const QString& dados);

// Where the stored form `indice` (from 0) stands in the tables: its tense, 1
// to 13 (14 past the 72nd form), and its person, 0 ("eu") to 5 ("eles").
// Tenses 1 to 9 and 11 have six forms, the imperative (10) five from "tu",
// the gerund (12) one, as person 5, and the participle (13) up to six.
struct LugarDaForma {
  int tempo = 0;
  int pessoa = 0;
};
LugarDaForma lugarDaForma(int indice);

inline constexpr int kImperativo = 10;
inline constexpr int kGerundio = 12;
inline constexpr int kUltimoTempo = 13;
inline constexpr int kMaximoFormas = 72;

// An ending rule applied to a verb: how its stored forms become shown forms.
class Desinencia final {
 public:
  enum class Estado {
    Pronta,
    TerminacaoAusente,  // E (or the plain rule) does not occur in the verb
    LetraAusente,       // X does not occur in the verb before E's last occurrence
  };

  Desinencia(const QString& verbo, const QString& regra);

  Estado estado() const { return estado_; }
  bool variacao() const { return variacao_; }

  // The shown form of a stored form: "/" for a form that does not exist,
  // nothing for a form that has no "|" under a variation rule. Only for a
  // rule whose estado() is Pronta.
  std::optional<QString> mostra(const QString& forma) const;

 private:
  bool variacao_ = false;
  Estado estado_ = Estado::Pronta;
  QString base_;  // the stem, or the template with its mark
};

}  // namespace dicionario
