#pragma once

#include <QString>

// What the data builder writes and the dictionary component reads: the
// files of a data folder and the format version that both must agree on.
namespace dicionario::formato {

// The SQLite database of the entries, beside the 46-byte header file.
inline const QString kArquivoBase = QStringLiteral("minivocabra.db");
inline const QString kArquivoCabecalho = QStringLiteral("dic030.dat");

// Raised whenever the tables or the stored text change shape; a folder of
// another version is refused rather than misread.
inline constexpr int kVersao = 1;

// The header file: four 32-bit little-endian numbers (format version,
// entries, abbreviations, verbs), then two 15-character ANSI text fields
// padded with blanks (data version, data code).
inline constexpr int kTamanhoRotulo = 15;
inline constexpr int kInicioRotuloVersao = 16;
inline constexpr int kInicioRotuloCodigo = kInicioRotuloVersao + kTamanhoRotulo;
inline constexpr int kTamanhoCabecalho = kInicioRotuloCodigo + kTamanhoRotulo;
static_assert(kTamanhoCabecalho == 46);

// Names of the word index's blobs (table `indice`). Each list blob holds
// one UTF-8 text per entry (or term), each followed by "\n".
inline constexpr char kIndiceTitulos[] = "titulos";
inline constexpr char kIndiceChaves[] = "chaves";
inline constexpr char kIndiceClasses[] = "classes";  // 2 bytes per entry, little-endian
inline constexpr char kIndiceTermos[] = "termos";    // the sorted words of the text index

}  // namespace dicionario::formato
