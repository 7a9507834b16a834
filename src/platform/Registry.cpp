/*
 * Implements the registry calls over two in-memory hives, each loaded once from its hive file when
 * the registry is built. Every call first turns its handle into a hive, a full path and an access
 * mask through resolve, which maps the two predefined roots directly and any other handle through
 * the open_ map that newHandle fills. Changes pass through commit: outside a group, a copy of the
 * hive is changed and saved, and it replaces the hive only when the save succeeds. Between
 * BeginChanges and EndChanges, changes apply in memory, and endGroup then saves or restores each
 * changed hive.
 */
#include "Registry.h"

#include "ProgramPaths.h"

#include <QDir>

#include <cstring>

namespace reg {

QString defaultUserHivePath() {
  // An XDG_CONFIG_HOME that is unset or empty falls back to ~/.config; with HOME=/home/u this
  // gives /home/u/.config/minivocabra/HKEY_CURRENT_USER.reg.
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/minivocabra/HKEY_CURRENT_USER.reg");
}

QString defaultMachineHivePath() { return paths::appPath() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"); }

Registry::Registry(const QString& userHivePath, const QString& machineHivePath, HiveFile::Reporter report,
                   files::IFileWriter& writer)
    : user_{HiveFile(userHivePath, "HKEY_CURRENT_USER", report, writer), RegistryHive("HKEY_CURRENT_USER"), {}},
      machine_{HiveFile(machineHivePath, "HKEY_LOCAL_MACHINE", report, writer), RegistryHive("HKEY_LOCAL_MACHINE"),
               {}} {
  // After these loads, data is replaced only by commit and endGroup, so what the files say is read
  // here and nowhere else in this class.
  user_.data = user_.file.load();
  machine_.data = machine_.file.load();
}

std::unique_ptr<Registry> Registry::openDefault(HiveFile::Reporter report) {
  QString user = qEnvironmentVariable(kUserHiveVariable);
  QString machine = qEnvironmentVariable(kMachineHiveVariable);
  // A variable that is set but empty counts as unset.
  if (user.isEmpty()) user = defaultUserHivePath();
  if (machine.isEmpty()) machine = defaultMachineHivePath();
  return std::make_unique<Registry>(user, machine, std::move(report));
}

bool Registry::resolve(HKEY key, const QByteArray& subKey, OpenKey& out) const {
  if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
    // resolve is const, but callers change the hive through out.hive, hence the cast; the roots
    // always carry KEY_ALL_ACCESS.
    out.hive = const_cast<Hive*>(key == HKEY_CURRENT_USER ? &user_ : &machine_);
    out.path = subKey;
    out.access = KEY_ALL_ACCESS;
    return true;
  }
  const auto found = open_.find(key);
  if (found == open_.end()) return false;
  out = found->second;
  // Paths are joined with one backslash: handle path "SOFTWARE\A" with subKey "B" gives
  // "SOFTWARE\A\B"; an empty handle path takes subKey alone, and an empty subKey keeps the
  // handle's own path.
  if (!subKey.isEmpty()) out.path = out.path.isEmpty() ? subKey : out.path + '\\' + subKey;
  return true;
}

HKEY Registry::newHandle(const OpenKey& open) {
  // Handles count up by one from the starting value and are never reused; closing one only erases
  // its map entry.
  const HKEY handle = nextHandle_++;
  open_.emplace(handle, open);
  return handle;
}

LONG Registry::save(Hive& hive, const RegistryHive& changed) {
  // Nothing is written for a read-only file, and because commit keeps its copy only on success,
  // memory stays as it was.
  if (hive.file.readOnly()) return ERROR_WRITE_PROTECT;
  return hive.file.save(changed) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

template <typename Change>
LONG Registry::commit(Hive& hive, Change change) {
  if (inGroup_) {
    // Only the group's first change to this hive takes the snapshot, so later changes cannot
    // overwrite the state from before the group; the file is not touched until EndChanges.
    if (!hive.beforeGroup) hive.beforeGroup = hive.data;
    change(hive.data);
    return ERROR_SUCCESS;
  }
  // Changing a copy means a failed save leaves hive.data exactly as it was.
  RegistryHive changed = hive.data;
  change(changed);
  const LONG saved = save(hive, changed);
  if (saved == ERROR_SUCCESS) hive.data = std::move(changed);
  return saved;
}

LONG Registry::RegOpenKeyExA(HKEY key, const QByteArray& subKey, DWORD, DWORD samDesired, HKEY* result) {
  OpenKey open;
  if (!resolve(key, subKey, open)) return ERROR_INVALID_HANDLE;
  if (!open.hive->data.hasKey(open.path)) return ERROR_FILE_NOT_FOUND;
  // The new handle gets the asked access, which later query and set calls check.
  open.access = samDesired;
  if (result != nullptr) *result = newHandle(open);
  return ERROR_SUCCESS;
}

LONG Registry::RegQueryValueExA(HKEY key, const QByteArray& valueName, DWORD* type, char* data,
                                DWORD* dataSize) {
  OpenKey open;
  if (!resolve(key, {}, open)) return ERROR_INVALID_HANDLE;
  // Root handles always pass, since resolve gives them KEY_ALL_ACCESS.
  if ((open.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  const RegistryValue* value = open.hive->data.value(open.path, valueName);
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  if (type != nullptr) *type = value->type;
  const auto size = static_cast<DWORD>(value->data.size());
  // Without a size pointer, only a type or existence query (no buffer) succeeds.
  if (dataSize == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  // A buffer that is too small gets nothing copied: for 12 bytes of data and *dataSize 8,
  // *dataSize becomes 12 and ERROR_MORE_DATA is returned. A null buffer with a size pointer just
  // reports the size.
  if (data != nullptr && size > *dataSize) {
    *dataSize = size;
    return ERROR_MORE_DATA;
  }
  if (data != nullptr) std::memcpy(data, value->data.constData(), size);
  *dataSize = size;
  return ERROR_SUCCESS;
}

LONG Registry::RegSetValueExA(HKEY key, const QByteArray& valueName, DWORD, DWORD type, const char* data,
                              DWORD size) {
  OpenKey open;
  if (!resolve(key, {}, open)) return ERROR_INVALID_HANDLE;
  if ((open.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  // setValue finds the key with at(), which throws std::out_of_range for a missing key, so
  // existence is checked first.
  if (!open.hive->data.hasKey(open.path)) return ERROR_FILE_NOT_FOUND;
  // Null data stores an empty value, whatever size says.
  const QByteArray bytes(data, data == nullptr ? 0 : static_cast<qsizetype>(size));
  return commit(*open.hive, [&](RegistryHive& hive) { hive.setValue(open.path, valueName, type, bytes); });
}

LONG Registry::RegCreateKeyA(HKEY key, const QByteArray& subKey, HKEY* result) {
  // Same as the Ex form, asking for all access and no disposition.
  return RegCreateKeyExA(key, subKey, 0, {}, 0, KEY_ALL_ACCESS, nullptr, result, nullptr);
}

LONG Registry::RegCreateKeyExA(HKEY key, const QByteArray& subKey, DWORD, const QByteArray&, DWORD,
                               DWORD samDesired, void*, HKEY* result, DWORD* disposition) {
  OpenKey open;
  if (!resolve(key, subKey, open)) return ERROR_INVALID_HANDLE;
  const bool exists = open.hive->data.hasKey(open.path);
  // An existing key is opened without a commit, so no save happens; a missing one is created
  // together with any missing parents.
  if (!exists) {
    const LONG created = commit(*open.hive, [&](RegistryHive& hive) { hive.createKey(open.path); });
    if (created != ERROR_SUCCESS) return created;
  }
  if (disposition != nullptr) *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  open.access = samDesired;
  if (result != nullptr) *result = newHandle(open);
  return ERROR_SUCCESS;
}

LONG Registry::RegDeleteKeyA(HKEY key, const QByteArray& subKey) {
  OpenKey open;
  if (!resolve(key, subKey, open)) return ERROR_INVALID_HANDLE;
  // An empty subKey is refused, so a handle cannot delete its own key, nor can a root be deleted.
  if (!open.hive->data.hasKey(open.path) || subKey.isEmpty()) return ERROR_FILE_NOT_FOUND;
  // Only keys without subkeys can go, because removeKey erases a single entry and would otherwise
  // leave its children behind.
  if (open.hive->data.hasSubkeys(open.path)) return ERROR_ACCESS_DENIED;
  return commit(*open.hive, [&](RegistryHive& hive) { hive.removeKey(open.path); });
}

LONG Registry::RegCloseKey(HKEY key) {
  // Roots are never in open_, so closing them is a no-op.
  if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  return open_.erase(key) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// Groups do not nest: a second BeginChanges changes nothing, and the first EndChanges ends the
// group.
void Registry::BeginChanges() { inGroup_ = true; }

LONG Registry::EndChanges(bool discard) {
  if (!inGroup_) return ERROR_INVALID_PARAMETER;
  inGroup_ = false;
  // Both hives are ended even when the first fails, so neither keeps a stale snapshot.
  const LONG userSaved = endGroup(user_, discard);
  const LONG machineSaved = endGroup(machine_, discard);
  // A write failure outranks a write-protected file: user ERROR_WRITE_PROTECT with machine
  // ERROR_CANTWRITE gives ERROR_CANTWRITE; otherwise the user hive's error comes first.
  if (userSaved == ERROR_CANTWRITE || machineSaved == ERROR_CANTWRITE) return ERROR_CANTWRITE;
  return userSaved != ERROR_SUCCESS ? userSaved : machineSaved;
}

LONG Registry::endGroup(Hive& hive, bool discard) {
  if (!hive.beforeGroup) return ERROR_SUCCESS;  // not changed
  RegistryHive before = std::move(*hive.beforeGroup);
  hive.beforeGroup.reset();
  const LONG saved = discard ? ERROR_SUCCESS : save(hive, hive.data);
  // Discarding, or failing to save, restores the snapshot, so memory again matches what the file
  // holds.
  if (discard || saved != ERROR_SUCCESS) hive.data = std::move(before);
  return saved;
}

QString Registry::HiveFilePath(HKEY root) const {
  if (root == HKEY_CURRENT_USER) return user_.file.path();
  if (root == HKEY_LOCAL_MACHINE) return machine_.file.path();
  // Opened handles get an empty path; only the roots have files.
  return QString();
}

}  // namespace reg
