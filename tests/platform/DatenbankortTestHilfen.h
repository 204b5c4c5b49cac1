#pragma once
// What the tests of where the data bases are opened from share: the
// fixture with its template and its copy, a German message, a bound of the
// steps a check may take, and the reading and writing of a data base.
#include "platform/Datenbankort.h"
#include "database/UnbeschreibbarerOrdner.h"
#include "support/AllocationFault.h"
#include "support/Dateigroessengrenze.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <csignal>
#include <random>
#include <set>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace zeva::datenbankort {

namespace fs = std::filesystem;

// A message of these paths is German through and through: no line of
// SQLite's English texts or of its check report, and one line only.
inline void PruefeDeutsch(const std::string& meldung)
{
    EXPECT_EQ(meldung.find('\n'), std::string::npos) << meldung;
    // The files it names are the test's own folders; only the words count.
    std::string klein;
    bool inName = false;
    for (std::size_t i = 0; i < meldung.size(); ++i) {
        if (meldung.compare(i, 3, "\u201E") == 0)
            inName = true;
        else if (meldung.compare(i, 3, "\u201C") == 0)
            inName = false;
        else if (!inName)
            klein += static_cast<char>(std::tolower(static_cast<unsigned char>(meldung[i])));
    }
    for (const char* englisch : {"database", "malformed", "constraint", "disk image", "readonly", "read-only",
                                 "no such", "error", "failed", "attempt", "not a", "file is", "***", "page ",
                                 "permission", "denied", "directory", "i/o"})
        EXPECT_EQ(klein.find(englisch), std::string::npos) << englisch << " in: " << meldung;
}

// A guard against a reading that does not end: while it lives, the work of
// every connection opened is counted (each step of the machine's loops and
// each statement prepared), and once it is more than reading the small files
// of these tests takes many times over, every statement is interrupted and
// none is prepared any more. A scan that would go on for ever, even one of
// short statements, then fails the test instead of hanging it.
class Schrittgrenze {
public:
    Schrittgrenze()
    {
        s_schritte = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Verbunden));
    }
    ~Schrittgrenze() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Verbunden)); }
    Schrittgrenze(const Schrittgrenze&) = delete;
    Schrittgrenze& operator=(const Schrittgrenze&) = delete;

    bool Erreicht() const { return s_schritte > Grenze; }

private:
    static constexpr long long Grenze = 100'000;

    static int Verbunden(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_progress_handler(db, 1, [](void*) { return ++s_schritte > Grenze ? 1 : 0; }, nullptr);
        sqlite3_set_authorizer(
            db,
            [](void*, int, const char*, const char*, const char*, const char*) {
                return ++s_schritte > Grenze ? SQLITE_DENY : SQLITE_OK;
            },
            nullptr);
        return SQLITE_OK;
    }

    static inline long long s_schritte = 0;
};

inline std::string Inhalt(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Schreibe(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline void Ausfuehren(const fs::path& file, const std::string& sql)
{
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // No waiting for the disk: the tests look at the files, not at crashes.
    sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The rows of a query, each as its columns joined by "|".
inline std::vector<std::string> Zeilen(const fs::path& file, const std::string& sql)
{
    std::vector<std::string> zeilen;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
        std::string zeile;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            if (i > 0)
                zeile += '|';
            zeile += text != nullptr ? text : "NULL";
        }
        zeilen.push_back(zeile);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return zeilen;
}

// A small data base of the program's shape: build-ups with layers, materials
// with an autoincrement key, a table without categories and a version table.
const char* const Schema = R"(
CREATE TABLE [Wand] ([Wand-ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT, [kWert] REAL);
CREATE TABLE [Wandschicht] ([LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT, [Wand-ID] INTEGER,
  [Name] TEXT, [Position] INTEGER);
CREATE TABLE [Schicht] ([LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT, [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT, [Lambda] REAL);
CREATE TABLE [Verglasung] ([VerglasungID] INTEGER PRIMARY KEY, [Kategorie] REAL NOT NULL DEFAULT 0,
  [Name] TEXT);
CREATE TABLE [Kategorie] ([Kennummer] INTEGER PRIMARY KEY, [Bezeichnung] TEXT);
)";

// The renovation data base's shape, small: one kind of measure.
const char* const SanSchema = R"(
CREATE TABLE [SanWand] ([ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0, [Name] TEXT,
  [kWert] REAL);
)";

// What lies beside a copy at rest: the copy, its note and its lock file.
const std::vector<std::string> NurKopieUndIhreDateien = {"Bestand2000.db", "Bestand2000.db.sperre",
                                                         "Bestand2000.db.vorlage"};

class DatenbankortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = test::ProcessTempDir() / info->name();
        fs::remove_all(root);
        ort.programmOrdner = root / "programm";
        ort.benutzerOrdner = root / "benutzer";
        vorlage = ort.programmOrdner / "DB" / "Bestand2000.db";
        kopie = ort.benutzerOrdner / "DB" / "Bestand2000.db";
    }

    fs::path Oeffne(std::string* fehler = nullptr)
    {
        const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
        if (fehler != nullptr)
            *fehler = wahl.meldung;
        EXPECT_EQ(wahl.nurLesen, wahl.datei == vorlage);
        return wahl.datei;
    }

    // Replaces the template by a new build `sekunden` after the first one.
    void NeueVorlage(const std::string& sql, int sekunden)
    {
        const auto zeit = fs::last_write_time(vorlage);
        fs::remove(vorlage);
        Ausfuehren(vorlage, sql);
        fs::last_write_time(vorlage, zeit + std::chrono::seconds(sekunden));
    }

    // Starts afresh: the template `schema` and the user's copy of it, made at
    // first use, with `zeilen` stored.
    void KopieMit(const std::string& schema, const std::string& zeilen)
    {
        fs::remove_all(root);
        Ausfuehren(vorlage, schema);
        ASSERT_EQ(Oeffne(), kopie);
        Ausfuehren(kopie, zeilen);
    }

    std::vector<std::string> UebrigeDateien() const
    {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(kopie.parent_path()))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path root;
    Datenbankort ort;
    fs::path vorlage;
    fs::path kopie;
};

// A wait for another program that no busy machine outlasts; for tests whose
// point is what two programs do together, not what a wait in vain does.
inline constexpr std::chrono::milliseconds LangeWartezeit = std::chrono::minutes(5);

// Two programs (forked processes) that start `programm` at one moment, some
// way after the forks; each must end with 0.
inline void StarteZusammen(const std::function<int(int)>& programm)
{
    const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    std::vector<pid_t> programme;
    for (int i = 0; i < 2; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::this_thread::sleep_until(start);
            ::_exit(programm(i));
        }
        programme.push_back(pid);
    }
    for (const pid_t pid : programme) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

} // namespace zeva::datenbankort
