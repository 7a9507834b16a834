/*
 * Tests a Registry that answers the Windows registry A-functions from one REGEDIT4-style text file
 * per hive, a user hive under config/ and a machine hive at the test root. Each test opens a
 * Registry on TestFolders paths, with a callback that collects reports, and reads values back
 * through a fresh instance, so every check passes through the file on disk. Reading and damage
 * reporting happen when the Registry is built, and each set that succeeds rewrites its hive's
 * file. The tests cover file encoding, raw and DWORD data, Win32 return codes, hive separation,
 * leftover temporary files, unwritable or damaged files, and saves that fail partway.
 */
#include "Registry.h"

#include "Ansi.h"
#include "FailingFileWriter.h"
#include "SmallDisk.h"
#include "StoredText.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace reg;

namespace {

// The one key every test uses; the section headers the tests expect in the file end without the
// trailing backslash.
const QByteArray kKey = "SOFTWARE\\Corvanta\\MiniVocabra\\";

class RegistryTest : public ::testing::Test {
 protected:
  // Builds a Registry on the fixture's two hive paths; its reports go into `reports`, so a test
  // can count them right after this call.
  std::unique_ptr<Registry> open() {
    return std::make_unique<Registry>(world.userHive(), world.machineHive(),
                                      [this](const QString& m) { reports.push_back(m); });
  }
  // Writes `text` plus its NUL as REG_SZ, with the size counting the NUL; an ASSERT failure here
  // returns from this helper only.
  static void set(IRegistry& r, HKEY root, const QByteArray& name, const QByteArray& text) {
    HKEY key = 0;
    ASSERT_EQ(r.RegCreateKeyA(root, kKey, &key), ERROR_SUCCESS);
    const QByteArray data = text + '\0';
    ASSERT_EQ(r.RegSetValueExA(key, name, 0, REG_SZ, data.constData(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    r.RegCloseKey(key);
  }
  // Opens, queries and closes; `status` receives the first failing code, from either the open or
  // the query, and any failure yields an empty array.
  static QByteArray get(IRegistry& r, HKEY root, const QByteArray& name, LONG* status = nullptr) {
    HKEY key = 0;
    LONG result = r.RegOpenKeyExA(root, kKey, 0, KEY_QUERY_VALUE, &key);
    char buffer[500];
    DWORD size = sizeof buffer;
    if (result == ERROR_SUCCESS) {
      result = r.RegQueryValueExA(key, name, nullptr, buffer, &size);
      r.RegCloseKey(key);
    }
    if (status != nullptr) *status = result;
    // The bytes keep the terminator, which is why callers append '\0' or chop one byte.
    return result == ERROR_SUCCESS ? QByteArray(buffer, size) : QByteArray();
  }

  // Temporary folders whose hive paths are the files read back as config/HKEY_CURRENT_USER.reg and
  // HKEY_LOCAL_MACHINE.reg.
  TestFolders world;
  // Messages from the report callback, in order; empty means nothing was reported.
  std::vector<QString> reports;
};

TEST_F(RegistryTest, NamesAndDataSurviveTheFile) {
  // Text as the settings store writes it: UTF-8.
  const auto data = [](const QByteArray& name) { return "v:" + ansi::toUnicode(name).toUtf8() + " \\\""; };
  // Accented names in Windows-1252 bytes, an embedded quote, a backslash and trailing spaces, each
  // of which must survive quoting and must not be trimmed.
  const QByteArray names[] = {ansi::fromUnicode(QStringLiteral("Classe gramatical/Regência - Cor ")),
                              ansi::fromUnicode(QStringLiteral("Título - Tipo Fonte Padrão")),
                              "quote\"d", "back\\slash", "trailing  "};
  {
    // The first Registry is destroyed before the second opens, so the second sees only what
    // reached the file.
    auto r = open();
    for (const QByteArray& name : names) set(*r, HKEY_CURRENT_USER, name, data(name));
  }
  auto again = open();
  for (const QByteArray& name : names)
    EXPECT_EQ(get(*again, HKEY_CURRENT_USER, name), data(name) + '\0') << name.constData();
  EXPECT_TRUE(reports.empty());
}

// The file is UTF-8 throughout, accented value names included, so a text
// editor shows it as it is and saves it whole. An older file (names in
// Windows-1252, text in Windows-1252 or UTF-8) still reads, and any save
// writes it as UTF-8 with the same names and text.
TEST_F(RegistryTest, TheFileIsUtf8AndAnOlderWindows1252FileStillReads) {
  const QString name = QStringLiteral("Classe gramatical/Regência - Cor ");
  const QString older = QStringLiteral("/home/joão/Anotações");
  const QString newer = QStringLiteral("Ação");
  // A hand-written older file: the value name and DirNotas in Windows-1252, HistTit1 in UTF-8, so
  // both encodings appear in the same file.
  world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg"),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Corvanta\\MiniVocabra]\n\"" + ansi::fromUnicode(name) +
                  "\"=\"FF0000\"\n\"DirNotas\"=\"" + ansi::fromUnicode(older) + "\"\n\"HistTit1\"=\"" +
                  newer.toUtf8() + "\"\n");
  const auto readsAsWritten = [&](IRegistry& r) {
    // Names are passed in Windows-1252 as the A-functions take them; "FF0000" plus its NUL is 7
    // bytes.
    EXPECT_EQ(get(r, HKEY_CURRENT_USER, ansi::fromUnicode(name)), QByteArray("FF0000", 7));
    // chopped(1) drops the NUL before decode turns the stored bytes back into text.
    EXPECT_EQ(storedtext::decode(get(r, HKEY_CURRENT_USER, "DirNotas").chopped(1)), older);
    EXPECT_EQ(storedtext::decode(get(r, HKEY_CURRENT_USER, "HistTit1").chopped(1)), newer);
  };
  {
    auto r = open();
    // Reading alone is checked first; the set that follows makes the whole hive be written out
    // again.
    readsAsWritten(*r);
    set(*r, HKEY_CURRENT_USER, "ModoBusca", "1");
  }
  const QByteArray file = world.read(QStringLiteral("config/HKEY_CURRENT_USER.reg"));
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(file);
  // After that save, the entire file must decode as UTF-8 without error.
  EXPECT_FALSE(utf8.hasError()) << file.constData();
  EXPECT_TRUE(text.contains(u'"' + name + QStringLiteral("\"=\"FF0000\""))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("\"DirNotas\"=\"") + older + u'"')) << qPrintable(text);
  auto again = open();
  readsAsWritten(*again);
  EXPECT_TRUE(reports.empty());
}

TEST_F(RegistryTest, RawDataAndDwordsRoundTrip) {
  {
    auto r = open();
    HKEY key = 0;
    ASSERT_EQ(r->RegCreateKeyA(HKEY_CURRENT_USER, kKey, &key), ERROR_SUCCESS);
    // The size 6 is passed explicitly, so the CR LF, the embedded NUL and the missing terminator
    // are all kept as given.
    const QByteArray raw("a\r\nb\0c", 6);  // line break, embedded NUL, no terminator
    r->RegSetValueExA(key, "raw", 0, REG_SZ, raw.constData(), 6);
    const quint32 dword = 0xDEADBEEF;
    r->RegSetValueExA(key, "dw", 0, REG_DWORD, reinterpret_cast<const char*>(&dword), 4);
    // An empty name is the key's default value, 8 bytes with the NUL.
    r->RegSetValueExA(key, "", 0, REG_SZ, "default", 8);
    r->RegCloseKey(key);
  }
  auto again = open();
  HKEY key = 0;
  ASSERT_EQ(again->RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  char buffer[16];
  DWORD size = sizeof buffer;
  DWORD type = 0;
  // Asking for "RAW" finds the value set as "raw", so names match regardless of case.
  ASSERT_EQ(again->RegQueryValueExA(key, "RAW", &type, buffer, &size), ERROR_SUCCESS);  // any case
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(QByteArray(buffer, size), QByteArray("a\r\nb\0c", 6));
  size = sizeof buffer;
  ASSERT_EQ(again->RegQueryValueExA(key, "dw", &type, buffer, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  // The DWORD comes back as the four bytes it was written from, in memory order.
  EXPECT_EQ(QByteArray(buffer, size), QByteArray("\xEF\xBE\xAD\xDE", 4));
  size = sizeof buffer;
  EXPECT_EQ(again->RegQueryValueExA(key, "", nullptr, buffer, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 8u);
}

TEST_F(RegistryTest, CodesOfTheOperations) {
  auto r = open();
  HKEY key = 0;
  // Before any create, opening fails and does not make the key.
  EXPECT_EQ(r->RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key), ERROR_FILE_NOT_FOUND);
  DWORD disposition = 0;
  ASSERT_EQ(r->RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, {}, 0, KEY_WRITE, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  // The first create reports a new key; the same call later reports the existing one.
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  char buffer[4];
  DWORD size = sizeof buffer;
  // A KEY_WRITE handle refuses queries, just as a KEY_READ handle refuses sets further on.
  EXPECT_EQ(r->RegQueryValueExA(key, "x", nullptr, buffer, &size), ERROR_ACCESS_DENIED);  // write-only handle
  EXPECT_EQ(r->RegSetValueExA(key, "x", 0, REG_SZ, "12345", 6), ERROR_SUCCESS);
  EXPECT_EQ(r->RegCloseKey(key), ERROR_SUCCESS);
  // Closing the same handle a second time fails.
  EXPECT_EQ(r->RegCloseKey(key), ERROR_INVALID_HANDLE);

  ASSERT_EQ(r->RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, {}, 0, KEY_READ, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_EQ(r->RegSetValueExA(key, "x", 0, REG_SZ, "1", 2), ERROR_ACCESS_DENIED);  // read-only handle
  size = sizeof buffer;
  // The 4-byte buffer is smaller than "12345" plus NUL, so the call gives ERROR_MORE_DATA and sets
  // size to the 6 bytes needed.
  EXPECT_EQ(r->RegQueryValueExA(key, "x", nullptr, buffer, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(r->RegQueryValueExA(key, "missing", nullptr, buffer, &size), ERROR_FILE_NOT_FOUND);
  r->RegCloseKey(key);

  // A key with subkeys is not deleted; a leaf is.
  EXPECT_EQ(r->RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Corvanta"), ERROR_ACCESS_DENIED);
  // Deleting the leaf works once; afterwards both opening it and deleting it again give
  // ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(r->RegDeleteKeyA(HKEY_CURRENT_USER, kKey), ERROR_SUCCESS);
  EXPECT_EQ(r->RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(r->RegDeleteKeyA(HKEY_CURRENT_USER, kKey), ERROR_FILE_NOT_FOUND);
}

// Only the hive that was written gets a file; the user hive file is never created.
TEST_F(RegistryTest, HivesAreSeparateFiles) {
  auto r = open();
  set(*r, HKEY_LOCAL_MACHINE, "Instalacao", "7");
  LONG status = 0;
  get(*r, HKEY_CURRENT_USER, "Instalacao", &status);
  EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(QFile::exists(world.machineHive()));
  EXPECT_FALSE(QFile::exists(world.userHive()));
  EXPECT_TRUE(world.read(QStringLiteral("HKEY_LOCAL_MACHINE.reg"))
                  .contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvanta\\MiniVocabra]\n\"Instalacao\"=\"7\""));
}

TEST_F(RegistryTest, InterruptedWriteLeavesTheLastGoodHive) {
  {
    auto r = open();
    set(*r, HKEY_CURRENT_USER, "ModoBusca", "1");
  }
  const QByteArray good = world.read(QStringLiteral("config/HKEY_CURRENT_USER.reg"));
  // What a crash during the next write leaves: half a temporary file beside it.
  world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg.Xy12Ab"), good.left(good.size() / 2));
  // The half-written temporary beside the hive is not read: the value stays as last saved and
  // nothing is reported.
  auto again = open();
  EXPECT_EQ(get(*again, HKEY_CURRENT_USER, "ModoBusca"), QByteArray("1", 2));
  EXPECT_TRUE(reports.empty());
}

TEST_F(RegistryTest, UnwritableHiveRefusesTheValue) {
  // A plain file where the hive's folder should be makes that path impossible to create.
  world.write(QStringLiteral("blocker"), "a file where a folder should be");
  Registry r(world.root() + QStringLiteral("/blocker/HKEY_CURRENT_USER.reg"), world.machineHive(), nullptr);
  HKEY key = 0;
  // The create fails with ERROR_CANTWRITE because it cannot be saved, and the open that follows
  // shows the key was not kept in memory either.
  EXPECT_EQ(r.RegCreateKeyA(HKEY_CURRENT_USER, kKey, &key), ERROR_CANTWRITE);
  EXPECT_EQ(r.RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, UnreadableHiveIsSetAsideOnceAndNeverOverwritten) {
  // Each case is unreadable; an empty file, a file of only whitespace, and a key from the other
  // hive all count as damage.
  const QByteArray cases[] = {
      "garbage\n",
      "REGEDIT4\n\"value before key\"=\"x\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"unterminated=\"x\n",
      "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n",  // another hive's key
      "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"n\"=hex(1):zz\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"n\"=dword:123\n",
      "",  // empty
      " \n\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"n\"=hex(1):61,62",  // cut inside the line
  };
  for (const QByteArray& text : cases) {
    // The folder is cleared each round so an earlier .ilegivel copy cannot change the name chosen
    // for the next one.
    QDir(world.root() + QStringLiteral("/config")).removeRecursively();
    world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg"), text);
    reports.clear();
    auto r = open();
    ASSERT_EQ(reports.size(), 1u) << text.constData();
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("O arquivo de configurações ") + world.userHive() +
                                      QStringLiteral(" está danificado (")))
        << qPrintable(reports[0]);
    // The damaged file is set aside byte for byte.
    EXPECT_EQ(world.read(QStringLiteral("config/HKEY_CURRENT_USER.reg.ilegivel")), text);
    set(*r, HKEY_CURRENT_USER, "ModoBusca", "0");  // the program goes on with an empty hive
    // Saving into the now empty hive leaves the set-aside copy untouched.
    EXPECT_EQ(world.read(QStringLiteral("config/HKEY_CURRENT_USER.reg.ilegivel")), text);
  }
}

TEST_F(RegistryTest, TheReportSaysInPortugueseWhatIsWrongAndWhereTheFileWent) {
  world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg"), "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"x\"\n");
  // With .ilegivel already taken, the damaged file goes to .ilegivel2.
  world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg.ilegivel"), "an earlier one");
  auto r = open();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], QStringLiteral("O arquivo de configurações %1 está danificado (linha 4: um nome de valor sem "
                                       "\"=\"). Ele foi guardado como %1.ilegivel2 e as configurações voltam aos "
                                       "valores padrão.")
                            .arg(world.userHive()));

  reports.clear();
  // A folder in place of the hive file cannot be read, which gives the second message, promising
  // the file is left alone for this run.
  QDir().mkpath(world.userHive() + QStringLiteral(".d"));
  Registry folder(world.userHive() + QStringLiteral(".d"), world.machineHive(),
                  [this](const QString& m) { reports.push_back(m); });
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], QStringLiteral("Não foi possível ler o arquivo de configurações %1.d. As configurações voltam "
                                       "aos valores padrão e o arquivo não será alterado nesta execução.")
                            .arg(world.userHive()));
}

TEST_F(RegistryTest, HiveCutInTheMiddleIsReadOrSetAside) {
  {
    auto r = open();
    for (int i = 0; i < 20; ++i) set(*r, HKEY_CURRENT_USER, "Valor" + QByteArray::number(i), "texto " + QByteArray::number(i));
  }
  const QByteArray whole = world.read(QStringLiteral("config/HKEY_CURRENT_USER.reg"));
  // The file is cut every 7 bytes from 0; a cut at a line end may leave a valid shorter file or an
  // empty one, which counts as damaged, hence at most one report.
  for (qsizetype cut = 0; cut < whole.size(); cut += 7) {
    QDir(world.root() + QStringLiteral("/config")).removeRecursively();
    const QByteArray part = whole.left(cut);
    world.write(QStringLiteral("config/HKEY_CURRENT_USER.reg"), part);
    reports.clear();
    auto r = open();  // never a crash; a cut inside a line is always seen
    if (part.endsWith('\n')) EXPECT_LE(reports.size(), 1u) << cut;
    else EXPECT_EQ(reports.size(), 1u) << cut;
  }
}

}  // namespace

namespace {

class RegistryFullDisk : public ::testing::Test {
 protected:
  static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Sets a value and reads it back from the same registry.
  static LONG setThenGet(IRegistry& r, const QByteArray& name, const QByteArray& text, QByteArray* read) {
    HKEY key = 0;
    r.RegCreateKeyA(HKEY_CURRENT_USER, kKey, &key);
    const QByteArray data = text + '\0';
    const LONG status = r.RegSetValueExA(key, name, 0, REG_SZ, data.constData(), static_cast<DWORD>(data.size()));
    r.RegCloseKey(key);
    r.RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key);
    char buffer[64] = {};
    DWORD size = sizeof buffer;
    read->clear();
    if (r.RegQueryValueExA(key, name, nullptr, buffer, &size) == ERROR_SUCCESS) *read = QByteArray(buffer, size);
    r.RegCloseKey(key);
    return status;
  }
};

// The settings file on a disk too full for the next save: the save fails,
// the value is not taken, and the file keeps every earlier setting.
TEST_F(RegistryFullDisk, ASaveThatDoesNotFitFailsAndKeepsTheFileWhole) {
  const SmallDisk disk(64);
  // The test is skipped where no small file system can be mounted.
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  const QString hive = disk.path() + QStringLiteral("/HKEY_CURRENT_USER.reg");
  Registry r(hive, disk.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"), nullptr);
  QByteArray read;
  ASSERT_EQ(setThenGet(r, "DirNotas", "/home/ana/notas", &read), ERROR_SUCCESS);
  const QByteArray saved = readFile(hive);
  disk.fillLeaving(4096);
  // With the disk filled, the 9000-byte value cannot be saved.
  EXPECT_EQ(setThenGet(r, "Grande", QByteArray(9000, 'g'), &read), ERROR_CANTWRITE);
  // The refused value is not held in memory either.
  EXPECT_TRUE(read.isEmpty());
  EXPECT_EQ(readFile(hive), saved);
  // A fresh Registry on the same file still saves, and the earlier setting is kept.
  Registry again(hive, disk.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"), nullptr);
  EXPECT_EQ(setThenGet(again, "ModoBusca", "1", &read), ERROR_SUCCESS);
  EXPECT_TRUE(readFile(hive).contains("\"DirNotas\"=\"/home/ana/notas\""));
}

TEST_F(RegistryFullDisk, AFailedWriteThroughTheFileLayerKeepsTheValueOut) {
  TestFolders world;
  FailingFileWriter writer;
  // Writes go through the injected writer, so failures can be switched on at will.
  Registry r(world.userHive(), world.machineHive(), nullptr, writer);
  QByteArray read;
  ASSERT_EQ(setThenGet(r, "ModoBusca", "1", &read), ERROR_SUCCESS);
  const QByteArray saved = readFile(world.userHive());
  writer.failWritesTo();
  EXPECT_EQ(setThenGet(r, "ModoBusca", "0", &read), ERROR_CANTWRITE);
  // After the failed save the old value "1" is still what the registry returns.
  EXPECT_EQ(read, QByteArray("1", 2));
  EXPECT_EQ(readFile(world.userHive()), saved);
  // The one failed save made exactly one write attempt.
  EXPECT_EQ(writer.failures(), 1);
}

}  // namespace
