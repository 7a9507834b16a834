/*
 * Compiles a read source into a data folder in stages: `compila` checks the source, `ordena` sorts
 * the entries into id order and makes each one's search key, `resolveConjugacoes` copies shared
 * conjugation data, and `escreveEm` writes the database and the header into a temporary folder
 * that then replaces the destination. erro_ and resumo_ are reset on every call and afterwards
 * hold the first failure and the counts. The header takes its counts from resumo_, so they must be
 * filled before anything is written.
 */
#include "CompiladorDados.h"

#include "Ansi.h"
#include "EscritorBase.h"
#include "FileWriter.h"
#include "FormatoDados.h"
#include "NormalizaPalavra.h"
#include "TrocaPasta.h"
#include "ValidaConjugacao.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace dicionario {
namespace {

void poeInteiro(QByteArray& saida, std::int32_t valor) {
  // Four bytes, lowest first: 300 (0x12C) becomes 2C 01 00 00; a negative value goes in as its
  // two's-complement bits through the unsigned cast.
  for (int i = 0; i < 4; ++i) saida += static_cast<char>(static_cast<std::uint32_t>(valor) >> (8 * i));
}

// A fixed-length ANSI text field padded with blanks.
QByteArray rotulo(const QString& texto) {
  // The text is cut to kTamanhoRotulo bytes after conversion, not characters, and a shorter one
  // gets blanks up to that length, so every label has the same size.
  QByteArray bytes = ansi::fromUnicode(texto).left(formato::kTamanhoRotulo);
  return bytes + QByteArray(formato::kTamanhoRotulo - bytes.size(), ' ');
}

// The 46-byte header: format version, entries, abbreviations, verbs, then
// the data version and the data code.
QByteArray cabecalho(const Fonte& fonte, const CompiladorDados::Resumo& resumo) {
  QByteArray saida;
  poeInteiro(saida, formato::kVersao);
  poeInteiro(saida, resumo.verbetes);
  poeInteiro(saida, resumo.abreviaturas);
  poeInteiro(saida, resumo.verbos);
  return saida + rotulo(fonte.info.versao) + rotulo(fonte.info.codigo);
}

}  // namespace

bool CompiladorDados::compila(Fonte fonte, const QString& destino) {
  // Both are cleared so nothing from an earlier call survives into this one.
  erro_ = {};
  resumo_ = {};
  if (fonte.verbetes.empty()) erro_.motivo = QStringLiteral("the source has no entries");
  // Both checks run; when both fail, this message is the one reported, being set last.
  if (!fonte.temInfo) erro_.motivo = QStringLiteral("the source has no 'dicionario' record");
  if (!erro_.motivo.isEmpty()) return false;
  std::vector<std::string> chaves;
  // Sorting comes first, so "first entry with a headword" in the conjugation lookup means first in
  // id order.
  if (!ordena(fonte, chaves) || !resolveConjugacoes(fonte)) return false;
  resumo_.verbetes = static_cast<int>(fonte.verbetes.size());
  resumo_.abreviaturas = static_cast<int>(fonte.abreviaturas.size());
  // Counted after resolution, so entries that borrowed another verb's data count as verbs too.
  resumo_.verbos = static_cast<int>(std::count_if(fonte.verbetes.begin(), fonte.verbetes.end(),
                                                  [](const VerbeteFonte& v) { return !v.conjugacao.isEmpty(); }));
  const QString temporaria = pastaTemporariaPara(destino);
  if (temporaria.isEmpty()) {
    erro_ = {destino, 0, QStringLiteral("cannot make a folder beside it to write into")};
    return false;
  }
  QString motivo;
  // Renaming happens only after a complete write; on any failure the temporary folder is removed,
  // and an error already set by the writing is kept over the rename's reason.
  const bool ok = escreveEm(temporaria, fonte, chaves) && substituiPasta(temporaria, destino, motivo);
  if (!ok) {
    QDir(temporaria).removeRecursively();
    if (erro_.motivo.isEmpty()) erro_ = {destino, 0, motivo};
  }
  return ok;
}

// Ids: entries in the order of their search key, headword, homograph number.
bool CompiladorDados::ordena(Fonte& fonte, std::vector<std::string>& chaves) {
  std::vector<std::string> chaveDe;
  chaveDe.reserve(fonte.verbetes.size());
  // Each key is computed once, indexed by the entry's original position, for the comparisons and
  // for `chaves`.
  for (const VerbeteFonte& v : fonte.verbetes) chaveDe.push_back(modMain::NormalizaPalavra(v.palavra).toStdString());
  std::vector<std::size_t> ordem(fonte.verbetes.size());
  std::iota(ordem.begin(), ordem.end(), 0);
  const auto& vs = fonte.verbetes;
  // The key is compared as bytes, then the headword, then the homograph number; the stable sort
  // keeps source order among equal entries.
  std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
    if (const int c = chaveDe[a].compare(chaveDe[b]); c != 0) return c < 0;
    if (const int c = QString::compare(vs[a].palavra, vs[b].palavra); c != 0) return c < 0;
    return vs[a].homografo < vs[b].homografo;
  });
  std::vector<VerbeteFonte> ordenados;
  ordenados.reserve(ordem.size());
  for (std::size_t i = 0; i < ordem.size(); ++i) {
    const VerbeteFonte& v = vs[ordem[i]];
    // Equal headwords give equal keys, so duplicates end up adjacent; the entry reported is the
    // later one in the source, and the message cites the earlier one's line.
    if (i > 0 && ordenados.back().palavra == v.palavra && ordenados.back().homografo == v.homografo) {
      erro_ = {v.arquivo, v.linha, QStringLiteral("'%1' is already an entry (line %2); give each a homograph number")
                                       .arg(v.titulo()).arg(ordenados.back().linha)};
      return false;
    }
    ordenados.push_back(v);
    // `chaves` grows in step with the sorted entries, so `chaves[i]` is the key of id `i`.
    chaves.push_back(chaveDe[ordem[i]]);
  }
  fonte.verbetes = std::move(ordenados);
  return true;
}

// "conj: como verb" takes the data of the entry with that headword (or,
// failing that, title) that has data of its own.
bool CompiladorDados::resolveConjugacoes(Fonte& fonte) {
  // Only entries with data of their own enter the map, so a reference to an entry that itself
  // borrows finds nothing; a headword keeps its first entry, a title its last.
  QHash<QString, QString> proprias;
  for (const VerbeteFonte& v : fonte.verbetes) {
    if (v.conjugacao.isEmpty()) continue;
    if (!proprias.contains(v.palavra)) proprias.insert(v.palavra, v.conjugacao);
    proprias.insert(v.titulo(), v.conjugacao);
  }
  for (VerbeteFonte& v : fonte.verbetes) {
    if (v.conjugacaoComo.isEmpty()) continue;
    // A name missing from the map yields an empty string, which counts as unknown.
    const QString dados = proprias.value(v.conjugacaoComo);
    QString motivo = dados.isEmpty() ? QStringLiteral("no entry '%1' with a conjugation of its own").arg(v.conjugacaoComo)
                                     : problemaDaConjugacao(v.palavra, dados);
    if (!motivo.isEmpty()) {
      erro_ = {v.arquivo, v.linhaConjugacao, motivo};
      return false;
    }
    v.conjugacao = dados;
  }
  return true;
}

bool CompiladorDados::escreveEm(const QString& pasta, const Fonte& fonte, const std::vector<std::string>& chaves) {
  EscritorBase escritor;
  // The database is written first; the header is written only if that succeeds.
  if (!escritor.escreve(pasta + u'/' + formato::kArquivoBase, fonte, chaves)) {
    erro_ = {pasta, 0, escritor.erro()};
    return false;
  }
  const QString arquivo = pasta + u'/' + formato::kArquivoCabecalho;
  if (!gravador_->write(arquivo, cabecalho(fonte, resumo_))) {
    erro_ = {arquivo, 0, QStringLiteral("cannot write")};
    return false;
  }
  return true;
}

}  // namespace dicionario
