/*
 * Holds one hive as a map from case-folded key paths to keys, each key keeping its values in
 * insertion order plus an index from folded names, so lookups ignore case while the original
 * spellings are kept for writing. Every path is stripped of outer backslashes and folded before it
 * is looked up. toRegedit4 writes the keys in map order, and parse rebuilds a hive by routing the
 * parser's key and value callbacks into createKey and Key::set.
 */
#include "RegistryHive.h"

#include "Ansi.h"
#include "Regedit4Parser.h"

namespace reg {

RegistryHive::RegistryHive(QByteArray rootName) : rootName_(std::move(rootName)) {
  // The root lives under the empty path, so hasKey on "" or "\\" is always true.
  keys_.emplace(QString(), Key{});
}

// Folding makes "Software" and "SOFTWARE" the same key or value name.
QString RegistryHive::fold(const QByteArray& bytes) { return ansi::toUnicode(bytes).toCaseFolded(); }

QByteArray RegistryHive::trimPath(const QByteArray& path) {
  qsizetype begin = 0;
  qsizetype end = path.size();
  while (begin < end && path[begin] == '\\') ++begin;
  while (end > begin && path[end - 1] == '\\') --end;
  // "\\A\\B\\" becomes "A\\B"; a path made only of backslashes becomes empty, which is the root.
  return path.mid(begin, end - begin);
}

bool RegistryHive::hasKey(const QByteArray& path) const {
  return keys_.count(fold(trimPath(path))) != 0;
}

bool RegistryHive::hasSubkeys(const QByteArray& path) const {
  const QString folded = fold(trimPath(path));
  // For "A" the prefix is "A\\", so "AB" does not count; for the root the prefix is empty and
  // matches every key, which is why the root itself is skipped.
  const QString prefix = folded.isEmpty() ? QString() : folded + u'\\';
  for (const auto& [key, unused] : keys_) {
    if (key != folded && key.startsWith(prefix) && !key.isEmpty()) return true;
  }
  return false;
}

bool RegistryHive::createKey(const QByteArray& path) {
  const QByteArray trimmed = trimPath(path);
  if (hasKey(trimmed)) return false;
  qsizetype slash = -1;
  do {
    // Each ancestor is added first: "A\\B\\C" tries "A", then "A\\B", then, with slash at -1,
    // "A\\B\\C". Keys that already exist keep their stored spelling.
    slash = trimmed.indexOf('\\', slash + 1);
    const QByteArray partial = slash < 0 ? trimmed : trimmed.left(slash);
    const auto [key, added] = keys_.try_emplace(fold(partial));
    if (added) key->second.path = partial;
  } while (slash >= 0);
  return true;
}

bool RegistryHive::removeKey(const QByteArray& path) {
  const QString folded = fold(trimPath(path));
  // The root can never be removed.
  if (folded.isEmpty()) return false;
  return keys_.erase(folded) != 0;
}

const RegistryValue* RegistryHive::value(const QByteArray& path, const QByteArray& name) const {
  const auto key = keys_.find(fold(trimPath(path)));
  if (key == keys_.end()) return nullptr;
  const auto found = key->second.byName.constFind(fold(name));
  // byName holds indexes into values.
  return found == key->second.byName.cend() ? nullptr : &key->second.values[*found];
}

void RegistryHive::setValue(const QByteArray& path, const QByteArray& name, DWORD type,
                            const QByteArray& data) {
  keys_.at(fold(trimPath(path))).set(RegistryValue{name, type, data});
}

void RegistryHive::Key::set(RegistryValue value) {
  const QString folded = fold(value.name);
  const auto found = byName.constFind(folded);
  // A name that already exists keeps its first spelling and position; only its type and data are
  // replaced.
  if (found != byName.cend()) {
    RegistryValue& v = values[*found];
    v.type = value.type;
    v.data = std::move(value.data);
    return;
  }
  byName.insert(folded, values.size());
  values.push_back(std::move(value));
}

QByteArray RegistryHive::toRegedit4() const {
  QByteArray text = "REGEDIT4\n";
  // Map order puts a path before every longer path it prefixes, so the root comes first and each
  // parent comes before its children.
  for (const auto& [folded, key] : keys_) {
    text += '\n' + regedit4::formatKey(rootName_, key.path) + '\n';
    for (const RegistryValue& v : key.values) text += regedit4::formatValue(v) + '\n';
  }
  return text;
}

std::optional<RegistryHive> RegistryHive::parse(const QByteArray& rootName, const QByteArray& text,
                                                regedit4::ParseError* error) {
  RegistryHive hive(rootName);
  Key* current = nullptr;  // the key of the last key line: its values follow it
  const bool ok = regedit4::parse(text, rootName,
                                  {[&](const QByteArray& path) {
                                     hive.createKey(path);
                                     // Values go to the key of the last key line, which relies on
                                     // the parser reporting a key before any value.
                                     current = &hive.keys_.at(fold(trimPath(path)));
                                   },
                                   [&](const QByteArray&, RegistryValue v) { current->set(std::move(v)); }},
                                  error);
  // On a parse error the partly built hive is dropped.
  if (!ok) return std::nullopt;
  return hive;
}

}  // namespace reg
