#pragma once

#include "RegistryHive.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The REGEDIT4 text format of a hive file:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\SOFTWARE\Corvanta\MiniVocabra]
//   "ModoBusca"="0"
//   "Contagem"=dword:0000000a
//   "Multilinha"=hex(1):61,0d,0a,62,00
//
// The file is UTF-8 text. Key paths and value names, ANSI in memory, are
// written as UTF-8; read, each is taken as UTF-8 when it is valid UTF-8,
// else as Windows-1252 (older files). Every line, the last included, ends in
// a line break. Inside quotes "\" and '"' are escaped with "\". A REG_SZ
// whose data is text plus one terminating NUL, with no line break, is
// written in quotes, as UTF-8 (data that is not valid UTF-8, an older
// file's Windows-1252 text, is written as the same text in UTF-8) and read
// as written; any other data keeps its exact bytes as hex. ";" starts a
// comment line, "\" at the end of a hex line continues it.
namespace reg::regedit4 {

struct Sink {
  std::function<void(const QByteArray& path)> key;
  std::function<void(const QByteArray& path, RegistryValue value)> value;
};

// What is wrong with a file that does not parse, and on which line (from 1).
struct ParseError {
  enum class Kind {
    NoHeader,            // it does not start with REGEDIT4
    UnclosedKey,         // a key line without its "]"
    ForeignKey,          // a key of another hive
    ValueBeforeKey,
    BadValueName,
    NoEquals,            // a value name not followed by "="
    ContinuedAtEnd,      // a hex line ending in "\" on the last line
    BadData,
  };
  Kind kind = Kind::NoHeader;
  int line = 0;
};

// One key line ("[root\\path]"; the root alone for an empty path) and one
// value line, without their line ends.
QByteArray formatKey(const QByteArray& rootName, const QByteArray& path);
QByteArray formatValue(const RegistryValue& value);

// Parses a whole file for the hive `rootName`, reporting each key and value
// to `sink`. False on the first malformed line, with `*error` (when given)
// saying which and why. Time linear in the size of the text.
bool parse(const QByteArray& text, const QByteArray& rootName, const Sink& sink, ParseError* error);

}  // namespace reg::regedit4
