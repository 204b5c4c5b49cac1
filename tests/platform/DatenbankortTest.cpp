// Where the data bases are opened from: the files beside the program are
// templates that are never written; the user works on a copy in his data
// folder, and a newer template gets a fresh copy that keeps his own rows.
#include "platform/Datenbankort.h"
#include "platform/Fehlergrund.h"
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

// A failure of the disk, injected: while `g_syncFehlerIn` is set, fsync of a
// file whose path contains it fails with EIO. The test program's own fsync
// takes the place of the C library's for every caller.
namespace {
std::atomic<const char*> g_syncFehlerIn{nullptr};
std::atomic<int> g_syncAufrufe{0};
// A slow disk, injected: while `g_syncHalten` is set, fsync of a new copy
// itself ("...neu-<pid>", not the template's bytes on their way into it),
// which comes once the user's rows are in it and before it takes the old
// copy's place, waits, and `g_syncHaelt` tells that one does.
std::atomic<bool> g_syncHalten{false};
std::atomic<bool> g_syncHaelt{false};
} // namespace

extern "C" int fsync(int fd)
{
    if (g_syncHalten.load()) {
        char pfad[PATH_MAX] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), pfad, sizeof pfad - 1);
        const std::string datei(pfad, n > 0 ? static_cast<std::size_t>(n) : 0U);
        if (datei.find(".neu-") != std::string::npos && datei.find(".part-") == std::string::npos) {
            g_syncHaelt = true;
            while (g_syncHalten.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (const char* muster = g_syncFehlerIn.load()) {
        char pfad[PATH_MAX] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), pfad, sizeof pfad - 1);
        if (n > 0 && std::string(pfad, static_cast<std::size_t>(n)).find(muster) != std::string::npos) {
            ++g_syncAufrufe;
            errno = EIO;
            return -1;
        }
    }
    using Fsync = int (*)(int);
    static const auto echt = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return echt(fd);
}

// A file system without hard links (FAT, some network shares), injected:
// while `g_linkFehler` is not 0, link fails with that error.
namespace {
std::atomic<int> g_linkFehler{0};
std::atomic<int> g_linkAufrufe{0};
} // namespace

extern "C" int link(const char* alt, const char* neu)
{
    if (const int fehler = g_linkFehler.load()) {
        ++g_linkAufrufe;
        errno = fehler;
        return -1;
    }
    using Link = int (*)(const char*, const char*);
    static const auto echt = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    return echt(alt, neu);
}

namespace zeva {
namespace {

namespace fs = std::filesystem;

// A message of these paths is German through and through: no line of
// SQLite's English texts or of its check report, and one line only.
void PruefeDeutsch(const std::string& meldung)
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

std::string Inhalt(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Schreibe(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void Ausfuehren(const fs::path& file, const std::string& sql)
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
std::vector<std::string> Zeilen(const fs::path& file, const std::string& sql)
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

TEST_F(DatenbankortTest, TheTemplateIsCopiedAtFirstUseAndNeverWritten)
{
    // A writable template, as in the build folder: it is still not the file in use.
    Ausfuehren(vorlage, std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);");
    const std::string vorher = Inhalt(vorlage);
    std::string fehler = "alt";
    EXPECT_EQ(Oeffne(&fehler), kopie);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(Inhalt(kopie), vorher);

    // The user stores a row; the next start keeps the copy as it is.
    Ausfuehren(kopie, "INSERT INTO [Wand] VALUES (2, 0, 'Meine Wand', 0.3);");
    EXPECT_EQ(Oeffne(), kopie);
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] ORDER BY 1"),
              (std::vector<std::string>{"Meine Wand", "Vollziegel"}));
    EXPECT_EQ(Inhalt(vorlage), vorher);
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
}

TEST_F(DatenbankortTest, ANewerTemplateGetsAFreshCopyWithTheUsersRowsAndTheirLayers)
{
    Ausfuehren(vorlage, std::string(Schema) + R"(
        INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);
        INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (1, 'Ziegel', 1);
        INSERT INTO [Schicht] VALUES (1, 3, 'Beton', 2.0);
        INSERT INTO [Verglasung] VALUES (1, 2, 'Einfachglas');
        INSERT INTO [Kategorie] VALUES (3, 'Beton');)");
    ASSERT_EQ(Oeffne(), kopie);
    // The user's own rows: two build-ups (one under a key the new template
    // takes), a material, a glazing.
    Ausfuehren(kopie, R"(
        INSERT INTO [Wand] VALUES (2, 0, 'Meine Wand', 0.3);
        INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (2, 'Putz', 1), (2, 'Dämmung', 2);
        INSERT INTO [Wand] VALUES (5, 0, 'Meine zweite Wand', 0.25);
        INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (5, 'Holz', 1);
        INSERT INTO [Schicht] ([Kategorie], [Name], [Lambda]) VALUES (0, 'Mein Stoff', 0.04);
        INSERT INTO [Verglasung] VALUES (9, 0, 'Mein Glas');)");

    // The new template: one row changed, one added (under the user's key 2),
    // a layer row of its own, and a column more.
    NeueVorlage(std::string(Schema) + R"(
        ALTER TABLE [Wand] ADD COLUMN [Dicke] REAL DEFAULT 0.5;
        INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.5, 0.36);
        INSERT INTO [Wand] VALUES (2, 1, 'Hohlblock', 1.1, 0.3);
        INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (1, 'Ziegel', 1), (2, 'Block', 1);
        INSERT INTO [Schicht] VALUES (1, 3, 'Beton', 2.1);
        INSERT INTO [Verglasung] VALUES (1, 2, 'Einfachglas');
        INSERT INTO [Kategorie] VALUES (3, 'Beton');)",
                10);

    std::string fehler = "alt";
    EXPECT_EQ(Oeffne(&fehler), kopie);
    EXPECT_EQ(fehler, "");
    // Key 2 was taken by the template: the user's build-up moved to the next
    // free key with its layers; key 5 was free and kept.
    EXPECT_EQ(Zeilen(kopie, "SELECT [Wand-ID], [Kategorie], [Name], [kWert], [Dicke] FROM [Wand] ORDER BY 1"),
              (std::vector<std::string>{"1|1|Vollziegel|1.5|0.36", "2|1|Hohlblock|1.1|0.3",
                                        "3|0|Meine Wand|0.3|0.5", "5|0|Meine zweite Wand|0.25|0.5"}));
    EXPECT_EQ(Zeilen(kopie, "SELECT [Wand-ID], [Name], [Position] FROM [Wandschicht] ORDER BY 1, 3"),
              (std::vector<std::string>{"1|Ziegel|1", "2|Block|1", "3|Putz|1", "3|Dämmung|2", "5|Holz|1"}));
    EXPECT_EQ(Zeilen(kopie, "SELECT [Kategorie], [Name], [Lambda] FROM [Schicht] ORDER BY 2"),
              (std::vector<std::string>{"3|Beton|2.1", "0|Mein Stoff|0.04"}));
    EXPECT_EQ(Zeilen(kopie, "SELECT [VerglasungID], [Name] FROM [Verglasung] ORDER BY 1"),
              (std::vector<std::string>{"1|Einfachglas", "9|Mein Glas"}));
    // No dated or half-made copy is left once the new one is complete.
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);

    // The next start finds the copy up to date and renews nothing.
    Ausfuehren(kopie, "INSERT INTO [Verglasung] VALUES (10, 1, 'nicht vom Benutzer');");
    EXPECT_EQ(Oeffne(), kopie);
    EXPECT_EQ(Zeilen(kopie, "SELECT count(*) FROM [Verglasung]"), std::vector<std::string>{"3"});
}

TEST_F(DatenbankortTest, TheVersionRowDecidesBeforeTheBuildTime)
{
    const std::string versionen = "CREATE TABLE [Versionsnummer] ([ID] INTEGER PRIMARY KEY, "
                                  "[Version-Nr] INTEGER, [Datum] TEXT);";
    Ausfuehren(vorlage, std::string(Schema) + versionen + "INSERT INTO [Versionsnummer] VALUES (1, 3, '2026-01-01');");
    ASSERT_EQ(Oeffne(), kopie);
    Ausfuehren(kopie, "INSERT INTO [Verglasung] VALUES (10, 1, 'Zeile der Kopie');");

    // Built later, but an older version: the copy stays.
    NeueVorlage(std::string(Schema) + versionen + "INSERT INTO [Versionsnummer] VALUES (1, 2, '2025-01-01');", 10);
    Oeffne();
    EXPECT_EQ(Zeilen(kopie, "SELECT count(*) FROM [Verglasung]"), std::vector<std::string>{"1"});

    // A higher version with an earlier build time is newer.
    NeueVorlage(std::string(Schema) + versionen + "INSERT INTO [Versionsnummer] VALUES (1, 4, '2027-01-01');", -20);
    Oeffne();
    EXPECT_EQ(Zeilen(kopie, "SELECT count(*) FROM [Verglasung]"), std::vector<std::string>{"0"});
    EXPECT_EQ(Zeilen(kopie, "SELECT [Version-Nr] FROM [Versionsnummer]"), std::vector<std::string>{"4"});

    EXPECT_TRUE(IstNeuer({5, 0}, {4, 100}));
    EXPECT_FALSE(IstNeuer({4, 100}, {5, 0}));
    EXPECT_TRUE(IstNeuer({4, 100}, {4, 50}));
    EXPECT_TRUE(IstNeuer({-1, 100}, {4, 50}));
    EXPECT_FALSE(IstNeuer({-1, 50}, {-1, 50}));
}

TEST_F(DatenbankortTest, AFailedRenewalKeepsTheOldCopyAndSaysWhy)
{
    Ausfuehren(vorlage, std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);");
    ASSERT_EQ(Oeffne(), kopie);
    // The user's copy has a row the new template cannot take (its table
    // turned [Name] into a NOT NULL column the old row leaves empty).
    Ausfuehren(kopie, "INSERT INTO [Wand] VALUES (2, 0, NULL, 0.3);");
    const std::string vorher = Inhalt(kopie);
    NeueVorlage(R"(CREATE TABLE [Wand] ([Wand-ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0,
                   [Name] TEXT NOT NULL, [kWert] REAL);)",
                10);

    std::string fehler;
    EXPECT_EQ(Oeffne(&fehler), kopie);
    // The real file, the reason, what happens now; never a temporary file.
    EXPECT_EQ(fehler.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C konnte nicht aktualisiert werden (", 0),
              0U)
        << fehler;
    // The reason in German, by its code, not SQLite's "NOT NULL constraint failed".
    EXPECT_NE(fehler.find("(ein Eintrag verletzt eine Regel der Datenbank)"), std::string::npos) << fehler;
    PruefeDeutsch(fehler);
    EXPECT_NE(fehler.find("Die bisherige Kopie mit Ihren eigenen Einträgen bleibt in Gebrauch; der nächste Start "
                          "versucht es erneut."),
              std::string::npos)
        << fehler;
    for (const char* temporaer : {".neu", ".part", ".bis-", "Database error"})
        EXPECT_EQ(fehler.find(temporaer), std::string::npos) << fehler;
    EXPECT_EQ(Inhalt(kopie), vorher);
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
}

TEST_F(DatenbankortTest, ACopyWithoutItsNoteIsRenewedOnceKeepingTheUsersRows)
{
    // A copy from before the notes were kept: its age is unknown.
    Ausfuehren(vorlage, std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.5);");
    Ausfuehren(kopie, std::string(Schema) + R"(INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);
                                              INSERT INTO [Wand] VALUES (3, 0, 'Meine Wand', 0.3);)");
    EXPECT_EQ(Oeffne(), kopie);
    EXPECT_EQ(Zeilen(kopie, "SELECT [Wand-ID], [kWert] FROM [Wand] ORDER BY 1"),
              (std::vector<std::string>{"1|1.5", "3|0.3"}));
    EXPECT_TRUE(fs::exists(kopie.string() + ".vorlage"));
}

// A damaged copy (cut short, overwritten, emptied) is set aside under a dated
// name, a fresh copy takes its place with every user row that can still be
// read, and the message names both files.
TEST_F(DatenbankortTest, ADamagedCopyIsSetAsideAndReplacedWithTheReadableRows)
{
    struct Fall {
        const char* name;
        // Damages the copy; true when the user's build-up can still be read.
        std::function<bool(const fs::path&)> beschaedige;
    };
    const Fall faelle[] = {
        {"Seite überschrieben",
         [](const fs::path& k) {
             // The glazings' page is garbage: the build-ups stay readable.
             const auto seite = std::stoul(Zeilen(k, "PRAGMA page_size").at(0));
             const auto nr =
                 std::stoul(Zeilen(k, "SELECT rootpage FROM sqlite_master WHERE name = 'Verglasung'").at(0));
             std::fstream datei(k, std::ios::binary | std::ios::in | std::ios::out);
             datei.seekp(static_cast<std::streamoff>(seite * (nr - 1)));
             datei << std::string(seite, 'x');
             return true;
         }},
        {"abgeschnitten",
         [](const fs::path& k) {
             // Pages 1 to 3 stay: the schema, the build-ups and their layers.
             fs::resize_file(k, fs::file_size(k) / 2);
             return true;
         }},
        {"keine Datenbank",
         [](const fs::path& k) {
             Schreibe(k, std::string(5000, 'x'));
             return false;
         }},
        {"leer",
         [](const fs::path& k) {
             fs::resize_file(k, 0);
             return false;
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(root);
        Ausfuehren(vorlage, std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);");
        ASSERT_EQ(Oeffne(), kopie);
        Ausfuehren(kopie, R"(
            INSERT INTO [Wand] VALUES (2, 0, 'Meine Wand', 0.3);
            INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (2, 'Putz', 1), (2, 'Dämmung', 2);
            INSERT INTO [Verglasung] VALUES (9, 0, 'Mein Glas');)");
        const bool lesbar = fall.beschaedige(kopie);
        const std::string beschaedigt = Inhalt(kopie);

        std::string fehler;
        EXPECT_EQ(Oeffne(&fehler), kopie);
        std::vector<fs::path> beiseite;
        for (const auto& e : fs::directory_iterator(kopie.parent_path()))
            if (e.path().filename().string().starts_with("Bestand2000.beschaedigt-"))
                beiseite.push_back(e.path());
        ASSERT_EQ(beiseite.size(), 1U);
        EXPECT_EQ(beiseite[0].extension(), ".db");
        EXPECT_EQ(Inhalt(beiseite[0]), beschaedigt);
        EXPECT_NE(fehler.find("\u201E" + kopie.string() + "\u201C"), std::string::npos) << fehler;
        EXPECT_NE(fehler.find("\u201E" + beiseite[0].string() + "\u201C"), std::string::npos) << fehler;
        EXPECT_NE(fehler.find("beschädigt"), std::string::npos) << fehler;
        PruefeDeutsch(fehler);

        EXPECT_EQ(Zeilen(kopie, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] WHERE [Kategorie] = 1"),
                  std::vector<std::string>{"Vollziegel"});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] WHERE [Kategorie] = 0"),
                  lesbar ? std::vector<std::string>{"Meine Wand"} : std::vector<std::string>{});
        EXPECT_EQ(Zeilen(kopie, "SELECT count(*) FROM [Wandschicht] JOIN [Wand] USING ([Wand-ID]) "
                                "WHERE [Kategorie] = 0"),
                  std::vector<std::string>{lesbar ? "2" : "0"});
        EXPECT_EQ(Zeilen(kopie, "SELECT count(*) FROM [Verglasung]"), std::vector<std::string>{"0"});

        // The fresh copy is sound: the next start says nothing and sets nothing aside.
        EXPECT_EQ(Oeffne(&fehler), kopie);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(std::count_if(fs::directory_iterator(kopie.parent_path()), fs::directory_iterator(),
                                [](const auto& e) { return e.path().filename().string().find("beschaedigt") !=
                                                           std::string::npos; }),
                  1);
    }
}

// Two programs (forked processes) that start `programm` at one moment, some
// way after the forks; each must end with 0.
void StarteZusammen(const std::function<int(int)>& programm)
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

// Two programs started together after an update: both renew the same copies
// at the same moment. One renews, the other finds the copy renewed; neither
// reports a failure, and the copy holds the user's rows and the template's.
TEST_F(DatenbankortTest, TwoProgramsStartedTogetherLoseNoRow)
{
    const std::vector<std::string> dateien = {"Bestand2000.db", "San2kvyke.db"};
    constexpr int Versuche = 30;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        SCOPED_TRACE("Versuch " + std::to_string(versuch));
        fs::remove_all(root);
        for (const auto& name : dateien) {
            const bool san = name == "San2kvyke.db";
            const fs::path v = ort.programmOrdner / "DB" / name;
            Ausfuehren(v, san ? std::string(SanSchema) + "INSERT INTO [SanWand] VALUES (1, 1, 'Dämmung', 0.4);"
                              : std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);");
            ASSERT_EQ(Datenbankdatei(ort, name).datei, ort.benutzerOrdner / "DB" / name);
            Ausfuehren(ort.benutzerOrdner / "DB" / name, san ? "INSERT INTO [SanWand] VALUES (2, 0, 'Meine Dämmung', 0.3);" : R"(
                INSERT INTO [Wand] VALUES (2, 0, 'Meine Wand', 0.3);
                INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (2, 'Putz', 1), (2, 'Dämmung', 2);
                INSERT INTO [Verglasung] VALUES (9, 0, 'Mein Glas');)");
            const auto zeit = fs::last_write_time(v);
            fs::remove(v);
            Ausfuehren(v, san ? std::string(SanSchema) + R"(
                INSERT INTO [SanWand] VALUES (1, 1, 'Dämmung', 0.35);
                INSERT INTO [SanWand] VALUES (2, 1, 'Neue Dämmung', 0.3);)"
                              : std::string(Schema) + R"(
                INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.5);
                INSERT INTO [Wand] VALUES (2, 1, 'Hohlblock', 1.1);)");
            fs::last_write_time(v, zeit + std::chrono::seconds(10));
        }

        StarteZusammen([&](int) {
            int ergebnis = 0;
            for (const auto& name : dateien) {
                const Datenbankwahl wahl = Datenbankdatei(ort, name);
                if (wahl.datei != ort.benutzerOrdner / "DB" / name || !wahl.meldung.empty()) {
                    std::fprintf(stderr, "%s: %s\n", name.c_str(), wahl.meldung.c_str());
                    ergebnis = 1;
                }
            }
            std::fflush(stderr);
            return ergebnis;
        });

        for (const auto& name : dateien) {
            SCOPED_TRACE(name);
            const fs::path k = ort.benutzerOrdner / "DB" / name;
            EXPECT_EQ(Zeilen(k, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
            if (name == "San2kvyke.db") {
                // The template took the user's key 2: his measure moved to 3.
                EXPECT_EQ(Zeilen(k, "SELECT [ID], [Kategorie], [Name], [kWert] FROM [SanWand] ORDER BY 1"),
                          (std::vector<std::string>{"1|1|Dämmung|0.35", "2|1|Neue Dämmung|0.3",
                                                    "3|0|Meine Dämmung|0.3"}));
                continue;
            }
            EXPECT_EQ(Zeilen(k, "SELECT [Wand-ID], [Kategorie], [Name], [kWert] FROM [Wand] ORDER BY 1"),
                      (std::vector<std::string>{"1|1|Vollziegel|1.5", "2|1|Hohlblock|1.1", "3|0|Meine Wand|0.3"}));
            EXPECT_EQ(Zeilen(k, "SELECT [Wand-ID], [Name] FROM [Wandschicht] ORDER BY [Position]"),
                      (std::vector<std::string>{"3|Putz", "3|Dämmung"}));
            EXPECT_EQ(Zeilen(k, "SELECT [Name] FROM [Verglasung]"), std::vector<std::string>{"Mein Glas"});
        }
        // Nothing half-made or dated is left behind.
        for (const auto& e : fs::directory_iterator(kopie.parent_path())) {
            const std::string n = e.path().filename().string();
            EXPECT_TRUE(n.ends_with(".db") || n.ends_with(".vorlage") || n.ends_with(".sperre")) << n;
            EXPECT_EQ(n.find(".bis-"), std::string::npos) << n;
        }
        if (HasFailure())
            break;
    }
}

TEST_F(DatenbankortTest, WithoutATemplateOrAUserFolder)
{
    // No template, no copy: the template's path, so opening reports the missing file.
    std::string fehler;
    EXPECT_EQ(Oeffne(&fehler), vorlage);
    EXPECT_EQ(fehler, "");
    EXPECT_FALSE(fs::exists(kopie));
    // No template, but the user's copy: the copy.
    Schreibe(kopie, "kopie");
    EXPECT_EQ(Oeffne(), kopie);

    // Without a user folder the template is all there is, for reading only.
    Ausfuehren(vorlage, Schema);
    Datenbankort ohne = ort;
    ohne.benutzerOrdner.clear();
    const Datenbankwahl ohneOrdner = Datenbankdatei(ohne, "Bestand2000.db");
    EXPECT_EQ(ohneOrdner.datei, vorlage);
    EXPECT_TRUE(ohneOrdner.nurLesen);
    EXPECT_NE(ohneOrdner.meldung.find("eigene Einträge können nicht gespeichert werden"), std::string::npos);

    // A user folder that cannot be made (a file stands in its way, which
    // stops root too): the template, for reading only, and a German sentence
    // with the folder and the system's reason.
    Schreibe(root / "datei", "x");
    Datenbankort versperrt = ort;
    versperrt.benutzerOrdner = root / "datei";
    const std::string vorher = Inhalt(vorlage);
    const Datenbankwahl wahl = Datenbankdatei(versperrt, "Bestand2000.db");
    EXPECT_EQ(wahl.datei, vorlage);
    EXPECT_TRUE(wahl.nurLesen);
    const std::string grund = "ein Teil des Pfades ist kein Ordner";
    EXPECT_EQ(wahl.meldung, "Im Ordner \u201E" + (root / "datei" / "DB").string() +
                                "\u201C kann keine Kopie der Datenbank Bestand2000.db angelegt werden (" + grund +
                                "). Die mitgelieferte Datenbank \u201E" + vorlage.string() +
                                "\u201C wird nur gelesen; eigene Einträge können nicht gespeichert werden. Der "
                                "nächste Start versucht es erneut.");
    PruefeDeutsch(wahl.meldung);
    EXPECT_EQ(Inhalt(vorlage), vorher);
}

// Another program holds the lock past the wait and has noted nothing in it
// (it has just taken the lock, or its lock file takes no note). A copy made
// from the template beside the program is used as it is, without a message.
// A copy due for renewal is read, for reading only, with a message: the
// holder renews it, and what was stored in it meanwhile would be lost when
// the renewed copy takes its place. A later start renews it and goes on.
TEST_F(DatenbankortTest, WhileAnotherProgramHoldsTheLockOnlyACopyNotDueForRenewalIsWritten)
{
    struct Fall {
        const char* name;
        bool neueVorlage;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"aktuell", false, ""},
        {"zu erneuern", true,
         "Die Datenbank \u201E" + kopie.string() +
             "\u201C wird gerade von einem anderen Programm aktualisiert. Sie wird nur gelesen; eigene Einträge "
             "können nicht gespeichert werden. Nach dem nächsten Start lassen sie sich wieder speichern."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.4);",
                 "INSERT INTO [Wand] VALUES (2, 0, 'Meine Wand', 0.3);");
        if (fall.neueVorlage)
            NeueVorlage(std::string(Schema) + "INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1.5);", 10);
        const std::string vorher = Inhalt(kopie);

        const std::string sperre = kopie.string() + ".sperre";
        const int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        ort.sperrfrist = std::chrono::milliseconds(20);
        const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
        EXPECT_EQ(wahl.datei, kopie);
        EXPECT_EQ(wahl.nurLesen, fall.neueVorlage);
        EXPECT_EQ(wahl.meldung, fall.meldung);
        PruefeDeutsch(wahl.meldung);
        EXPECT_TRUE(Inhalt(kopie) == vorher);
        ::close(fd);

        std::string meldung = "alt";
        EXPECT_EQ(Oeffne(&meldung), kopie);
        EXPECT_EQ(meldung, "");
        EXPECT_EQ(Zeilen(kopie, "SELECT [Wand-ID], [kWert] FROM [Wand] ORDER BY 1"),
                  (std::vector<std::string>{fall.neueVorlage ? "1|1.5" : "1|1.4", "2|0.3"}));
    }
}

// The existing-components data base's shape for the damage cases: a build-up
// that counts its layers, the layers, boilers and two tables of the
// template's own rows. Each table fits one page: 1 schema, 2 [Wand],
// 3 [Wandschicht], 4 sqlite_sequence, 5 [Heizkessel], 6 [Kategorie],
// 7 [Versionsnummer].
const char* const BestandSchema = R"(
CREATE TABLE [Wand] ([Wand-ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0, [Name] TEXT,
  [Schichtzahl] INTEGER DEFAULT 0, [kWert] REAL);
CREATE TABLE [Wandschicht] ([LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT, [Wand-ID] INTEGER, [Name] TEXT,
  [Position] INTEGER);
CREATE TABLE [Heizkessel] ([HeizungID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0,
  [Name] TEXT, [Brennstoff] INTEGER);
CREATE TABLE [Kategorie] ([Kennummer] INTEGER PRIMARY KEY, [Bezeichnung] TEXT);
CREATE TABLE [Versionsnummer] ([ID] INTEGER PRIMARY KEY, [Version-Nr] INTEGER, [Datum] TEXT);
INSERT INTO [Wand] VALUES (1, 1, 'Vollziegel', 1, 1.4);
INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (1, 'Ziegel', 1);
INSERT INTO [Heizkessel] VALUES (1, 1, 'Niedertemperaturkessel', 0);
INSERT INTO [Kategorie] VALUES (3, 'Beton');
INSERT INTO [Versionsnummer] VALUES (1, 3, '2026-01-01');
)";

// The user's own rows: a wall with its two layers and a boiler.
const char* const BenutzerZeilen = R"(
INSERT INTO [Wand] VALUES (2, 0, 'Meine Wand', 2, 0.3);
INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) VALUES (2, 'Putz', 1), (2, 'Dämmung', 2);
INSERT INTO [Heizkessel] VALUES (7, 0, 'Mein Kessel', 1);
)";

std::vector<fs::path> Beiseitegelegte(const fs::path& ordner)
{
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().filename().string().starts_with("Bestand2000.beschaedigt-"))
            dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// Rewrites the definition of a table in the schema, as a stray write into the
// file's first page would: the rows stay as they were stored.
void SchreibeSchema(const fs::path& datei, const std::string& tabelle, const std::string& alt,
                    const std::string& neu)
{
    const auto vorher = Zeilen(datei, "SELECT sql FROM sqlite_master WHERE name = '" + tabelle + "'");
    ASSERT_EQ(vorher.size(), 1U);
    ASSERT_NE(vorher[0].find(alt), std::string::npos) << vorher[0];
    Ausfuehren(datei, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '" + alt + "', '" +
                          neu + "') WHERE name = '" + tabelle + "';");
}

// One cell of a page of a table's b-tree as the file holds it: the row's
// number (in an inner page the highest number below its child), where that
// number stands in the file, and in an inner page the child it leads to.
struct Zelle {
    long long nummer = 0;
    std::size_t stelle = 0; // where the number begins in the file
    std::size_t hinter = 0; // the first byte behind it
    long long groesse = 0;  // in a leaf: the size of the record behind the number
    unsigned kind = 0;
};

// A page of a table's b-tree (not the file's first): its cells in order, and
// in an inner page the child right of them all.
struct Baumseite {
    bool blatt = false;
    std::vector<Zelle> zellen;
    unsigned rechts = 0;
};

unsigned Seitengroesse(const fs::path& datei)
{
    return static_cast<unsigned>(std::stoul(Zeilen(datei, "PRAGMA page_size").at(0)));
}

unsigned Wurzel(const fs::path& datei, const std::string& tabelle)
{
    return static_cast<unsigned>(
        std::stoul(Zeilen(datei, "SELECT rootpage FROM sqlite_master WHERE name = '" + tabelle + "'").at(0)));
}

Baumseite LeseBaumseite(const fs::path& datei, unsigned nr)
{
    const std::size_t seite = Seitengroesse(datei);
    const std::size_t anfang = seite * (nr - 1);
    const std::string inhalt = Inhalt(datei).substr(anfang, seite);
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(inhalt.at(i)); };
    const auto Vier = [&](std::size_t i) {
        return (unsigned{Byte(i)} << 24) | (unsigned{Byte(i + 1)} << 16) | (unsigned{Byte(i + 2)} << 8) | Byte(i + 3);
    };
    // SQLite's varint: seven bits a byte while the high bit is set, the
    // ninth byte whole.
    const auto Varint = [&](std::size_t& i) {
        long long wert = 0;
        for (int n = 0; n < 9; ++n) {
            const unsigned char b = Byte(i++);
            if (n == 8)
                return static_cast<long long>((static_cast<unsigned long long>(wert) << 8) | b);
            wert = (wert << 7) | (b & 0x7F);
            if ((b & 0x80) == 0)
                break;
        }
        return wert;
    };
    Baumseite ergebnis;
    ergebnis.blatt = Byte(0) == 0x0D;
    EXPECT_TRUE(ergebnis.blatt || Byte(0) == 0x05) << "page " << nr << " is no page of a table's tree";
    const std::size_t kopf = ergebnis.blatt ? 8 : 12;
    if (!ergebnis.blatt)
        ergebnis.rechts = Vier(8);
    const std::size_t zellen = Byte(3) * 256U + Byte(4);
    for (std::size_t z = 0; z < zellen; ++z) {
        std::size_t i = Byte(kopf + 2 * z) * 256U + Byte(kopf + 1 + 2 * z);
        Zelle zelle;
        if (ergebnis.blatt) {
            zelle.groesse = Varint(i);
        } else {
            zelle.kind = Vier(i);
            i += 4;
        }
        zelle.stelle = anfang + i;
        zelle.nummer = Varint(i);
        zelle.hinter = anfang + i;
        ergebnis.zellen.push_back(zelle);
    }
    return ergebnis;
}

// The cell of row `id` in the page of `tabelle` (one leaf page).
Zelle ZelleDerZeile(const fs::path& datei, const std::string& tabelle, long long id)
{
    for (const auto& z : LeseBaumseite(datei, Wurzel(datei, tabelle)).zellen)
        if (z.nummer == id)
            return z;
    ADD_FAILURE() << "no row " << id << " in " << tabelle;
    return {};
}

// Overwrites one byte of the file, as a stray write would.
void SchreibeByte(const fs::path& datei, std::size_t stelle, unsigned char wert)
{
    std::fstream f(datei, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(stelle));
    f.put(static_cast<char>(wert));
}

// Lets the cell of an inner page lead to another child.
void SchreibeKind(const fs::path& datei, const Zelle& zelle, unsigned kind)
{
    for (int i = 0; i < 4; ++i)
        SchreibeByte(datei, zelle.stelle - 4 + static_cast<std::size_t>(i),
                     static_cast<unsigned char>(kind >> (24 - 8 * i)));
}

// Overwrites a cell's number of one byte by another.
void SchreibeNummer(const fs::path& datei, const Zelle& zelle, long long nummer)
{
    ASSERT_EQ(zelle.hinter, zelle.stelle + 1);
    ASSERT_TRUE(nummer >= 0 && nummer < 128);
    SchreibeByte(datei, zelle.stelle, static_cast<unsigned char>(nummer));
}

// Cuts the file short right behind the number of row `id` in the page of
// `tabelle` (one leaf page): that row keeps its number, and its values read
// as zeros, as if the record stored none.
void SchneideHinterNummer(const fs::path& datei, const std::string& tabelle, long long id)
{
    fs::resize_file(datei, ZelleDerZeile(datei, tabelle, id).hinter);
}

// Spreads [Heizkessel] over three leaves of its tree: boilers of the
// template with long names fill them (their numbers stay below 128, one
// byte each), and the user's boiler moves to the end, alone on the last
// leaf. Returns the tree's root page.
unsigned KesselAufDreiBlaettern(const fs::path& datei)
{
    Ausfuehren(datei, "DELETE FROM [Heizkessel] WHERE [Kategorie] = 0;");
    const unsigned wurzel = Wurzel(datei, "Heizkessel");
    for (int id = 8; id < 120; ++id) {
        Ausfuehren(datei, "INSERT INTO [Heizkessel] VALUES (" + std::to_string(id) + ", 1, 'Kessel der Vorlage " +
                              std::string(200, 'k') + "', 0);");
        const Baumseite oben = LeseBaumseite(datei, wurzel);
        if (!oben.blatt && oben.zellen.size() == 2) {
            // The newest leaf holds this one row: it becomes the user's.
            EXPECT_EQ(LeseBaumseite(datei, oben.rechts).zellen.size(), 1U);
            Ausfuehren(datei, "UPDATE [Heizkessel] SET [Kategorie] = 0, [Name] = 'Mein Kessel', [Brennstoff] = 1 "
                              "WHERE [HeizungID] = " +
                                  std::to_string(id) + ";");
            return wurzel;
        }
    }
    ADD_FAILURE() << "the boilers never filled three leaves";
    return wurzel;
}

// The copy's note says it was made from an older template, so the template
// is due to renew it: a damage must show without comparing the two.
void VorlageNeuer(const fs::path& kopie)
{
    Schreibe(kopie.string() + ".vorlage", "1 0\n");
}

// Lets the layers of the template's wall fill pages of their own behind the
// user's layers (new pages go to the file's end) and writes garbage over the
// last of them: some layers are lost, the user's two are not.
void ZerstoereSchichten(const fs::path& datei, std::size_t seite)
{
    Ausfuehren(datei, "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                      "INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position]) "
                      "SELECT 1, 'Ziegel ' || i, i FROM n;");
    std::fstream f(datei, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(fs::file_size(datei) - seite));
    f << std::string(seite, 'x');
}

// Holds the file under SQLite's exclusive lock from a second process, as
// another program writing into it does, until it goes out of scope.
class ExklusivGesperrt {
public:
    explicit ExklusivGesperrt(const fs::path& datei)
    {
        int bereit[2];
        int ende[2];
        if (::pipe(bereit) != 0 || ::pipe(ende) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(bereit[0]);
            ::close(ende[1]);
            sqlite3* db = nullptr;
            const bool gesperrt = sqlite3_open(datei.c_str(), &db) == SQLITE_OK &&
                                  sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char zeichen = gesperrt ? 'j' : 'n';
            [[maybe_unused]] const ssize_t n = ::write(bereit[1], &zeichen, 1);
            char egal = 0;
            while (::read(ende[0], &egal, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(bereit[1]);
        ::close(ende[0]);
        m_ende = ende[1];
        char zeichen = 0;
        while (::read(bereit[0], &zeichen, 1) < 0 && errno == EINTR) {
        }
        ::close(bereit[0]);
        m_gesperrt = zeichen == 'j';
    }
    ~ExklusivGesperrt()
    {
        if (m_ende >= 0)
            ::close(m_ende);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    ExklusivGesperrt(const ExklusivGesperrt&) = delete;
    ExklusivGesperrt& operator=(const ExklusivGesperrt&) = delete;

    bool Gesperrt() const { return m_gesperrt; }

private:
    pid_t m_pid = -1;
    int m_ende = -1;
    bool m_gesperrt = false;
};

// SQLite finds no memory beyond what it holds while it lives. Lowering the
// hard limit lowers the soft one with it: both are restored.
class OhneSqliteSpeicher {
public:
    OhneSqliteSpeicher() { sqlite3_hard_heap_limit64(sqlite3_memory_used() + 1); }
    ~OhneSqliteSpeicher()
    {
        sqlite3_hard_heap_limit64(m_hart);
        sqlite3_soft_heap_limit64(m_weich);
    }
    OhneSqliteSpeicher(const OhneSqliteSpeicher&) = delete;
    OhneSqliteSpeicher& operator=(const OhneSqliteSpeicher&) = delete;

private:
    const sqlite3_int64 m_hart = sqlite3_hard_heap_limit64(-1);
    const sqlite3_int64 m_weich = sqlite3_soft_heap_limit64(-1);
};

// SQLite refuses to read the table `tabelle` of the file `datei` on every
// connection opened while it lives: a read that fails part way through a
// check, as one does when memory runs out there.
class LesenVerweigert {
public:
    LesenVerweigert(const fs::path& datei, std::string tabelle)
    {
        s_datei = datei.string();
        s_tabelle = std::move(tabelle);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Verbunden));
    }
    ~LesenVerweigert() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Verbunden)); }
    LesenVerweigert(const LesenVerweigert&) = delete;
    LesenVerweigert& operator=(const LesenVerweigert&) = delete;

private:
    static int Verbunden(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        const char* datei = sqlite3_db_filename(db, "main");
        if (datei == nullptr || s_datei != datei)
            return SQLITE_OK;
        sqlite3_set_authorizer(
            db,
            [](void*, int aktion, const char* tabelle, const char*, const char*, const char*) {
                return aktion == SQLITE_READ && tabelle != nullptr && s_tabelle == tabelle ? SQLITE_DENY : SQLITE_OK;
            },
            nullptr);
        return SQLITE_OK;
    }

    static inline std::string s_datei;
    static inline std::string s_tabelle;
};

// A check of the copy that cannot run to its end proves nothing: while
// another program holds the copy under an exclusive lock past the wait,
// while there is too little memory for the check, or when a later step of
// it fails (reading a table, reading the template its tables are compared
// with), the copy is neither used nor set aside; the template is read, for
// reading only, and the message says why. The next start checks the copy
// again and uses it, or replaces it when it is damaged.
TEST_F(DatenbankortTest, ACopyWhoseCheckCannotRunIsNotUsedAndCheckedAgainAtTheNextStart)
{
    struct Fall {
        const char* name;
        // Keeps the check from running to its end while the returned guard lives.
        std::function<std::shared_ptr<void>()> verhindere;
        std::string grund;
        bool beschaedigt; // a user's wall with a U-value of 0
    };
    const Fall faelle[] = {
        {"von einem anderen Programm exklusiv gesperrt",
         [&]() -> std::shared_ptr<void> {
             auto sperre = std::make_shared<ExklusivGesperrt>(kopie);
             EXPECT_TRUE(sperre->Gesperrt());
             return sperre;
         },
         "die Datenbank wird gerade von einem anderen Programm benutzt", true},
        {"zu wenig Arbeitsspeicher", [] { return std::make_shared<OhneSqliteSpeicher>(); },
         "nicht genügend Arbeitsspeicher", true},
        {"die Werte einer Tabelle lassen sich nicht lesen",
         [&] { return std::make_shared<LesenVerweigert>(kopie, "Wand"); }, "keine Berechtigung", true},
        {"die Vorlage lässt sich gerade nicht lesen",
         [&] { return std::make_shared<LesenVerweigert>(vorlage, "sqlite_master"); }, "keine Berechtigung", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(BestandSchema, BenutzerZeilen);
        // A check that could not run sets nothing aside, damaged or not.
        if (fall.beschaedigt)
            Ausfuehren(kopie, "UPDATE [Wand] SET [kWert] = 0 WHERE [Wand-ID] = 2;");
        const std::string vorher = Inhalt(kopie);
        ort.sperrfrist = std::chrono::milliseconds(50);
        Datenbankwahl wahl;
        {
            const auto guard = fall.verhindere();
            wahl = Datenbankdatei(ort, "Bestand2000.db");
        }
        EXPECT_EQ(wahl.datei, vorlage);
        EXPECT_TRUE(wahl.nurLesen);
        EXPECT_EQ(wahl.meldung, "Die Datenbank \u201E" + kopie.string() +
                                    "\u201C konnte nicht auf Schäden geprüft werden (" + fall.grund +
                                    "). Die mitgelieferte Datenbank \u201E" + vorlage.string() +
                                    "\u201C wird nur gelesen; eigene Einträge können nicht gespeichert werden. "
                                    "Der nächste Start prüft sie erneut.");
        PruefeDeutsch(wahl.meldung);
        EXPECT_TRUE(Inhalt(kopie) == vorher);
        EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
        EXPECT_EQ(Inhalt(kopie.string() + ".sperre"), "");

        // The next start checks it: a damaged copy is set aside once and
        // replaced, a sound one used.
        std::string meldung;
        EXPECT_EQ(Oeffne(&meldung), kopie);
        if (fall.beschaedigt) {
            EXPECT_EQ(meldung.rfind("Die Datenbank \u201E" + kopie.string() +
                                        "\u201C ist beschädigt (in der Tabelle [Wand] stehen beschädigte Werte)",
                                    0),
                      0U)
                << meldung;
        } else {
            EXPECT_EQ(meldung, "");
        }
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()).size(), fall.beschaedigt ? 1U : 0U);
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0"),
                  std::vector<std::string>{"Mein Kessel"});
    }
}

// The number of pages in the file's head counts only while the counter
// written beside it matches the head's change counter (an older SQLite left
// it stale); the file's length must then still be whole pages. A copy cut
// inside its last page, or one whose count no longer fits its length while
// the counter is valid, is damaged; a sound copy with a stale count is not.
// A copy cut to nothing is damaged also when it is due for renewal.
TEST_F(DatenbankortTest, TheLengthInTheHeadCountsWhileItsCounterIsValid)
{
    const auto SchreibeVier = [&](std::size_t stelle, std::uint32_t wert) {
        for (int i = 0; i < 4; ++i)
            SchreibeByte(kopie, stelle + static_cast<std::size_t>(i), static_cast<unsigned char>(wert >> (24 - 8 * i)));
    };
    const auto LiesVier = [&](std::size_t stelle) {
        const std::string kopf = Inhalt(kopie).substr(0, 100);
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i)
            wert = (wert << 8) | static_cast<unsigned char>(kopf[stelle + static_cast<std::size_t>(i)]);
        return wert;
    };
    struct Fall {
        const char* name;
        std::function<void()> beschaedige;
        const char* grund; // nullptr: sound
    };
    const Fall faelle[] = {
        {"Zähler ungültig, Seitenzahl falsch",
         [&] {
             SchreibeVier(92, LiesVier(24) + 1);
             SchreibeVier(28, LiesVier(28) + 3);
         },
         nullptr},
        {"Zähler ungültig, in der letzten Seite abgeschnitten",
         [&] {
             // The last pages are free (a long entry's, deleted): what the
             // cut takes there no check of SQLite's reads.
             Ausfuehren(kopie, "INSERT INTO [Heizkessel] VALUES (99, 0, replace(hex(zeroblob(20000)), '0', 'y'), 1);"
                               "DELETE FROM [Heizkessel] WHERE [HeizungID] = 99;");
             SchreibeVier(92, LiesVier(24) + 1);
             fs::resize_file(kopie, fs::file_size(kopie) - 22);
             EXPECT_EQ(Zeilen(kopie, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
         },
         "die Datei ist nicht so lang, wie ihr Kopf angibt"},
        {"Zähler gültig, eine Seite zu viel",
         [&] {
             std::ofstream(kopie, std::ios::binary | std::ios::app) << std::string(Seitengroesse(kopie), '\0');
         },
         "die Datei ist nicht so lang, wie ihr Kopf angibt"},
        {"auf nichts gekürzt, zur Erneuerung fällig",
         [&] {
             VorlageNeuer(kopie);
             fs::resize_file(kopie, 0);
         },
         "die Datei enthält keine Tabellen"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(BestandSchema, BenutzerZeilen);
        fall.beschaedige();
        std::string meldung;
        EXPECT_EQ(Oeffne(&meldung), kopie);
        if (fall.grund == nullptr)
            EXPECT_EQ(meldung, "");
        else
            EXPECT_EQ(meldung.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (" + fall.grund + ")",
                                    0),
                      0U)
                << meldung;
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()).size(), fall.grund == nullptr ? 0U : 1U);
    }
}

// Each case of the table once as it is and once with the flag set.
template <class Fall, std::size_t N>
std::vector<std::pair<const Fall&, bool>> MitUndOhne(const Fall (&faelle)[N])
{
    std::vector<std::pair<const Fall&, bool>> laeufe;
    for (const bool mit : {false, true})
        for (const auto& fall : faelle)
            laeufe.emplace_back(fall, mit);
    return laeufe;
}

// SQLite keeps as few pages in its cache as it can while it lives: the
// writes of a transaction go into the file before it ends, as those of a
// large one do.
class KleinerSeitenpuffer {
public:
    KleinerSeitenpuffer() { sqlite3_soft_heap_limit64(1); }
    ~KleinerSeitenpuffer() { sqlite3_soft_heap_limit64(m_vorher); }
    KleinerSeitenpuffer(const KleinerSeitenpuffer&) = delete;
    KleinerSeitenpuffer& operator=(const KleinerSeitenpuffer&) = delete;

private:
    const sqlite3_int64 m_vorher = sqlite3_soft_heap_limit64(-1);
};

// Every kind of damage ends with a working copy holding every user row that
// can still be read (a wall never without its layers), a set-aside file with
// the damaged bytes, and a German message that says how many entries were
// carried.
TEST_F(DatenbankortTest, EveryKindOfDamageKeepsTheReadableRows)
{
    constexpr std::size_t Seite = 4096;
    struct Fall {
        const char* name;
        std::function<void(const fs::path&)> beschaedige;
        bool wand;    // the user's wall and its layers can still be read
        bool kessel;  // the user's boiler can still be read
        std::string satz;
        std::string grund = {}; // why the copy counts as damaged, when the case is about that
    };
    // Changes the copy by `sql` and cuts its last page off, which makes it
    // damaged.
    const auto UndLetzteSeiteWeg = [](std::string sql) {
        return [sql](const fs::path& k) {
            Ausfuehren(k, sql);
            fs::resize_file(k, fs::file_size(k) - Seite);
        };
    };
    const Fall faelle[] = {
        {"letzte Seite abgeschnitten", [](const fs::path& k) { fs::resize_file(k, fs::file_size(k) - Seite); },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"8 KB Zufall in den Schichten",
         [](const fs::path& k) {
             std::mt19937 zufall(53);
             std::string bytes(2 * Seite, '\0');
             for (auto& b : bytes)
                 b = static_cast<char>(zufall() & 0xFF);
             std::fstream datei(k, std::ios::binary | std::ios::in | std::ios::out);
             datei.seekp(static_cast<std::streamoff>(2 * Seite)); // pages 3 and 4
             datei << bytes;
         },
         false, true,
         // The wall says it has 2 layers and none can be read: it stays behind.
         " Übernommen wurde ein eigener Eintrag; ein eigener Eintrag ließ sich nicht vollständig lesen."},
        {"Tabelle gelöscht", [](const fs::path& k) { Ausfuehren(k, "DROP TABLE [Heizkessel];"); }, true, false,
         " Übernommen wurde ein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        {"alle Tabellen gelöscht",
         [](const fs::path& k) {
             Ausfuehren(k, "DROP TABLE [Wand]; DROP TABLE [Wandschicht]; DROP TABLE [Heizkessel]; "
                           "DROP TABLE [Kategorie]; DROP TABLE [Versionsnummer];");
         },
         false, false, " Übernommen wurde kein eigener Eintrag."},
        // The boilers hold a value fewer than their table has columns: none
        // of them fits it.
        {"Spalte gelöscht", [](const fs::path& k) { Ausfuehren(k, "ALTER TABLE [Heizkessel] DROP COLUMN [Brennstoff];"); },
         true, false, " Übernommen wurde ein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        {"Kopf überschrieben",
         [](const fs::path& k) {
             std::fstream datei(k, std::ios::binary | std::ios::in | std::ios::out);
             datei << std::string(100, 'x');
         },
         false, false, " Übernommen wurde kein eigener Eintrag."},
        {"Länge null", [](const fs::path& k) { fs::resize_file(k, 0); }, false, false,
         " Übernommen wurde kein eigener Eintrag."},
        {"in der Seite der Kessel abgeschnitten",
         [](const fs::path& k) {
             // The boilers' page keeps its head and its list of rows; the
             // rows themselves, at the page's end, read as zeros.
             fs::resize_file(k, 4 * Seite + 1234);
         },
         true, false, " Übernommen wurde ein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        // The rows are read by the template's columns, whatever the damaged
        // file's own definition calls them.
        {"Spalte umbenannt",
         [](const fs::path& k) { Ausfuehren(k, "ALTER TABLE [Wand] RENAME COLUMN [Name] TO [Bezeichnung];"); },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"hinter der Nummer des eigenen Kessels abgeschnitten",
         [](const fs::path& k) { SchneideHinterNummer(k, "Heizkessel", 7); },
         // A row that keeps its number but no value is no row of the user's.
         true, false, " Übernommen wurde ein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        // No key the program gives; the stray record of a damaged page.
        {"Zeile mit der Nummer 0",
         UndLetzteSeiteWeg("INSERT INTO [Heizkessel] VALUES (0, 0, 'Kessel aus Resten', 1);"), true, true,
         " Übernommen wurden 2 eigene Einträge. Teile der Datei ließen sich nicht lesen"},
        {"Name des Kessels verloren", UndLetzteSeiteWeg("UPDATE [Heizkessel] SET [Name] = NULL WHERE [HeizungID] = 7;"),
         true, false, " Übernommen wurde ein eigener Eintrag; ein eigener Eintrag ließ sich nicht vollständig lesen."},
        {"Name einer Schicht verloren",
         UndLetzteSeiteWeg("UPDATE [Wandschicht] SET [Name] = NULL WHERE [Wand-ID] = 2 AND [Position] = 2;"), false,
         true, " Übernommen wurde ein eigener Eintrag; ein eigener Eintrag ließ sich nicht vollständig lesen."},
        {"Spalte umbenannt, Vorlage neuer",
         [](const fs::path& k) {
             Ausfuehren(k, "ALTER TABLE [Wand] RENAME COLUMN [Name] TO [Bezeichnung];");
             VorlageNeuer(k);
         },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Spalte der Schichten umbenannt",
         [](const fs::path& k) { Ausfuehren(k, "ALTER TABLE [Wandschicht] RENAME COLUMN [Name] TO [Stoff];"); },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Spalten im Schema vertauscht",
         [](const fs::path& k) {
             SchreibeSchema(k, "Heizkessel", "[Kategorie] INTEGER NOT NULL DEFAULT 0,\n  [Name] TEXT",
                            "[Name] TEXT, [Kategorie] INTEGER NOT NULL DEFAULT 0");
         },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Spaltennamen im Schema vertauscht",
         [](const fs::path& k) {
             SchreibeSchema(k, "Heizkessel", "[Kategorie] INTEGER NOT NULL DEFAULT 0,\n  [Name] TEXT",
                            "[Name] INTEGER NOT NULL DEFAULT 0, [Kategorie] TEXT");
         },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Spaltennamen im Schema vertauscht, Vorlage neuer",
         [](const fs::path& k) {
             SchreibeSchema(k, "Heizkessel", "[Kategorie] INTEGER NOT NULL DEFAULT 0,\n  [Name] TEXT",
                            "[Name] INTEGER NOT NULL DEFAULT 0, [Kategorie] TEXT");
             VorlageNeuer(k);
         },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Schichten teils zerstört",
         [](const fs::path& k) { ZerstoereSchichten(k, Seite); },
         // The wall says it has 2 layers, and 2 were read.
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Schichten teils zerstört, ohne Schichtzahl",
         [](const fs::path& k) {
             Ausfuehren(k, "ALTER TABLE [Wand] DROP COLUMN [Schichtzahl];");
             ZerstoereSchichten(k, Seite);
         },
         // The walls hold a value fewer than their table has columns: none
         // of them fits it.
         false, true, " Übernommen wurde ein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        {"Nummer einer Zeile fällt",
         [](const fs::path& k) {
             // Row 3 of the boilers' page reads as number 0, lower than the
             // rows before it; the user's boiler comes behind it.
             Ausfuehren(k, "INSERT INTO [Heizkessel] VALUES (2, 1, 'K2', 0), (3, 1, 'K3', 0), (4, 1, 'K4', 0), "
                           "(5, 1, 'K5', 0), (6, 1, 'K6', 0);");
             SchreibeNummer(k, ZelleDerZeile(k, "Heizkessel", 3), 0);
         },
         true, true, " Übernommen wurden 2 eigene Einträge. Teile der Datei ließen sich nicht lesen"},
        {"Suche beginnt vor ihrem Anfang",
         [](const fs::path& k) {
             // The tree claims more numbers for its first leaf than that
             // holds, the second leaf begins with a row numbered 0, and its
             // fourth row cannot be read: a search for the rows behind the
             // first leaf returns that 0 first, and reading on from it meets
             // the unreadable row again.
             const Baumseite oben = LeseBaumseite(k, KesselAufDreiBlaettern(k));
             const Baumseite zweites = LeseBaumseite(k, oben.zellen.at(1).kind);
             SchreibeNummer(k, oben.zellen.at(0), oben.zellen.at(0).nummer + 7);
             SchreibeNummer(k, zweites.zellen.at(0), 0);
             // A head longer than the whole record.
             SchreibeByte(k, zweites.zellen.at(3).hinter, 0x7F);
         },
         true, true, " Übernommen wurden 2 eigene Einträge. Teile der Datei ließen sich nicht lesen"},
        {"Blatt des eigenen Kessels zweimal im Baum",
         [](const fs::path& k) {
             // The tree leads to the leaf with the user's boiler in place of
             // the second leaf too: reading on, the boiler comes twice.
             const Baumseite oben = LeseBaumseite(k, KesselAufDreiBlaettern(k));
             SchreibeKind(k, oben.zellen.at(1), oben.rechts);
         },
         true, true, " Übernommen wurden 2 eigene Einträge. Teile der Datei ließen sich nicht lesen"},
        {"Seite vor dem eigenen Kessel zerstört",
         [](const fs::path& k) {
             // The leaf right before the one that holds the user's boiler
             // is garbage.
             const Baumseite oben = LeseBaumseite(k, KesselAufDreiBlaettern(k));
             std::fstream datei(k, std::ios::binary | std::ios::in | std::ios::out);
             datei.seekp(static_cast<std::streamoff>(Seite * (oben.zellen.at(1).kind - 1)));
             datei << std::string(Seite, 'x');
         },
         true, true, " Übernommen wurden 2 eigene Einträge. Teile der Datei ließen sich nicht lesen"},
        {"nur der Typ einer Spalte geändert",
         // A change SQLite's own check finds nothing wrong with.
         [](const fs::path& k) { SchreibeSchema(k, "Heizkessel", "[Brennstoff] INTEGER", "[Brennstoff] REAL"); },
         true, true, " Übernommen wurden 2 eigene Einträge.",
         "die Spalten der Tabelle [Heizkessel] weichen von der mitgelieferten Datenbank ab"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(BestandSchema, BenutzerZeilen);
        ASSERT_EQ(Zeilen(kopie, "PRAGMA page_size"), std::vector<std::string>{std::to_string(Seite)});
        fall.beschaedige(kopie);
        const std::string beschaedigt = Inhalt(kopie);

        std::string fehler;
        {
            const Schrittgrenze grenze;
            EXPECT_EQ(Oeffne(&fehler), kopie);
            // Opening it again would not end either.
            ASSERT_FALSE(grenze.Erreicht()) << "reading the damaged copy did not end";
        }
        const auto beiseite = Beiseitegelegte(kopie.parent_path());
        ASSERT_EQ(beiseite.size(), 1U);
        EXPECT_TRUE(Inhalt(beiseite[0]) == beschaedigt);
        EXPECT_EQ(fehler.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (" + fall.grund, 0),
                  0U)
            << fehler;
        EXPECT_NE(fehler.find("\u201E" + beiseite[0].string() + "\u201C"), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(fall.satz), std::string::npos) << fehler;
        PruefeDeutsch(fehler);

        // A working copy with the template's rows and the readable user rows.
        EXPECT_EQ(Zeilen(kopie, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] ORDER BY 1"),
                  fall.wand ? (std::vector<std::string>{"Meine Wand", "Vollziegel"})
                            : std::vector<std::string>{"Vollziegel"});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Wandschicht].[Name] FROM [Wandschicht] JOIN [Wand] USING ([Wand-ID]) "
                                "WHERE [Kategorie] = 0 ORDER BY [Position]"),
                  fall.wand ? (std::vector<std::string>{"Putz", "Dämmung"}) : std::vector<std::string>{});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0"),
                  fall.kessel ? std::vector<std::string>{"Mein Kessel"} : std::vector<std::string>{});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Bezeichnung] FROM [Kategorie]"), std::vector<std::string>{"Beton"});
        // No row is made up from what could not be read: none without its
        // key or its name.
        for (const char* leer : {"SELECT count(*) FROM [Wand] WHERE [Wand-ID] = 0 OR [Name] IS NULL",
                                 "SELECT count(*) FROM [Heizkessel] WHERE [HeizungID] = 0 OR [Name] IS NULL",
                                 "SELECT count(*) FROM [Wandschicht] WHERE [Wand-ID] NOT IN (SELECT [Wand-ID] FROM [Wand])"})
            EXPECT_EQ(Zeilen(kopie, leer), std::vector<std::string>{"0"}) << leer;

        // The next start finds it sound and says nothing.
        EXPECT_EQ(Oeffne(&fehler), kopie);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()).size(), 1U);
    }
}

// A copy cut inside a record of the user's: SQLite reads what lay behind the
// cut as zeros, a name ending in NUL bytes, a number 0. Wherever the cut
// falls, that row is never carried, the whole rows of the same page are, and
// the message counts only those; once the cut leaves enough of the record to
// say whose row it was, it counts it among those not read whole.
TEST_F(DatenbankortTest, ACopyCutInsideARecordCarriesOnlyWholeRows)
{
    struct Fall {
        const char* name;
        const char* tabelle;
        long long id; // the row the cut falls into
        // From this byte of the record on, what is left of it says whose row it was.
        long long wessen;
        std::vector<std::string> waende;
        std::vector<std::string> kessel;
        std::string uebernommen;
    };
    const Fall faelle[] = {
        // Behind the record's head and the kinds of its first two values
        // (the key, none, and the category, 0, stored in the kind alone).
        {"im eigenen Kessel", "Heizkessel", 6, 3, {"Meine Wand|2|0.3"}, {"Mein Kessel|1"},
         " Übernommen wurden 2 eigene Einträge"},
        // A wall whose layer was not read whole is not read whole either,
        // whatever is left of that layer.
        {"in einer Schicht der eigenen Wand", "Wandschicht", 2, 0, {}, {}, " Übernommen wurde kein eigener Eintrag"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A boiler of the user's with a number that takes three bytes,
        // stored first: on its page it lies behind his other rows, which a
        // cut inside it leaves whole.
        KopieMit(BestandSchema,
                 std::string("INSERT INTO [Heizkessel] VALUES (6, 0, 'Benutzerkessel 25', 70000);") + BenutzerZeilen);
        const std::string ganz = Inhalt(kopie);
        const Zelle zelle = ZelleDerZeile(kopie, fall.tabelle, fall.id);
        ASSERT_GT(zelle.groesse, 0);
        for (long long schnitt = 0; schnitt < zelle.groesse; ++schnitt) {
            SCOPED_TRACE("abgeschnitten nach " + std::to_string(schnitt) + " Bytes des Eintrags");
            for (const auto& b : Beiseitegelegte(kopie.parent_path()))
                fs::remove(b);
            Schreibe(kopie, ganz.substr(0, zelle.hinter + static_cast<std::size_t>(schnitt)));

            std::string meldung;
            {
                const Schrittgrenze grenze;
                EXPECT_EQ(Oeffne(&meldung), kopie);
                ASSERT_FALSE(grenze.Erreicht()) << "reading the damaged copy did not end";
            }
            EXPECT_EQ(Zeilen(kopie, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
            // Every user row as he stored it, none with a value the file did
            // not hold.
            EXPECT_EQ(Zeilen(kopie, "SELECT [Name], [Schichtzahl], [kWert] FROM [Wand] WHERE [Kategorie] = 0"),
                      fall.waende);
            const std::vector<std::string> schichten = {"Putz", "Dämmung"};
            EXPECT_EQ(Zeilen(kopie, "SELECT [Wandschicht].[Name] FROM [Wandschicht] JOIN [Wand] USING ([Wand-ID]) "
                                    "WHERE [Kategorie] = 0 ORDER BY [Position]"),
                      fall.waende.empty() ? std::vector<std::string>{} : schichten);
            EXPECT_EQ(Zeilen(kopie, "SELECT [Name], [Brennstoff] FROM [Heizkessel] WHERE [Kategorie] = 0"),
                      fall.kessel);
            for (const char* tabelle : {"Wand", "Wandschicht", "Heizkessel"})
                EXPECT_EQ(Zeilen(kopie, std::string("SELECT count(*) FROM [") + tabelle +
                                            "] WHERE instr(CAST([Name] AS BLOB), x'00') > 0"),
                          std::vector<std::string>{"0"})
                    << tabelle;
            EXPECT_NE(meldung.find(fall.uebernommen), std::string::npos) << meldung;
            if (schnitt >= fall.wessen) {
                EXPECT_NE(meldung.find("; ein eigener Eintrag ließ sich nicht vollständig lesen."), std::string::npos)
                    << meldung;
            }
            // What the cut took of the template's rows is told as well.
            EXPECT_NE(meldung.find("Teile der Datei ließen sich nicht lesen"), std::string::npos) << meldung;
            PruefeDeutsch(meldung);
        }
    }
}

// Where each cell of a leaf of a table lies in the file: the row's number and
// the first and the behind-last byte of the cell on its page.
struct Lage {
    unsigned seite = 0;
    long long id = 0;
    std::size_t anfang = 0;
    std::size_t ende = 0;
};

// The leaves of a table's tree of at most two levels, in the tree's order.
std::vector<unsigned> Blaetter(const fs::path& datei, const std::string& tabelle)
{
    const unsigned wurzel = Wurzel(datei, tabelle);
    const Baumseite oben = LeseBaumseite(datei, wurzel);
    if (oben.blatt)
        return {wurzel};
    std::vector<unsigned> blaetter;
    for (const auto& z : oben.zellen)
        blaetter.push_back(z.kind);
    blaetter.push_back(oben.rechts);
    return blaetter;
}

std::vector<Lage> Lagen(const fs::path& datei, const std::string& tabelle, std::size_t seite)
{
    std::vector<Lage> lagen;
    for (const unsigned nr : Blaetter(datei, tabelle)) {
        const std::size_t seitenende = seite * nr;
        for (const auto& z : LeseBaumseite(datei, nr).zellen) {
            // The record's size stands in front of the number, one byte
            // below 128, two below 16384.
            const std::size_t groessenbytes = z.groesse < 128 ? 1 : 2;
            lagen.push_back({nr, z.nummer, z.stelle - groessenbytes,
                             std::min(seitenende, z.hinter + static_cast<std::size_t>(z.groesse))});
        }
    }
    return lagen;
}

void TauscheSeiten(const fs::path& datei, unsigned a, unsigned b, std::size_t seite)
{
    std::string inhalt = Inhalt(datei);
    std::string erste = inhalt.substr(seite * (a - 1), seite);
    inhalt.replace(seite * (a - 1), seite, inhalt.substr(seite * (b - 1), seite));
    inhalt.replace(seite * (b - 1), seite, erste);
    Schreibe(datei, inhalt);
}

// Each kind of damage the reading met in copies with many rows of the
// user's: the fresh copy holds exactly those of his rows that were whole, as
// he stored them, none made up of what was not, and the message counts the
// entries carried and those not read whole.
TEST_F(DatenbankortTest, EachDamageCarriesExactlyTheRowsThatWereWhole)
{
    constexpr std::size_t Seite = 4096;
    struct Fall {
        const char* name;
        // Damages the copy; returns the user's boilers whose rows are not
        // whole any more (their bytes, their number or their page).
        std::function<std::set<long long>(const fs::path&)> beschaedige;
        bool wand;     // the user's wall and its layers stay whole
        int unlesbar;  // entries counted as not read whole
        bool teile;    // parts of the file are said to be unreadable
        std::string grund;
    };
    const Fall faelle[] = {
        {"22 Bytes der letzten Seite abgeschnitten",
         [](const fs::path& k) {
             // The last page is the boilers' newest leaf; its first row lies
             // at its end.
             const std::size_t rest = fs::file_size(k) - 22;
             std::set<long long> weg;
             for (const auto& l : Lagen(k, "Heizkessel", Seite)) {
                 EXPECT_LE(l.seite, fs::file_size(k) / Seite);
                 if (l.ende > rest)
                     weg.insert(l.id);
             }
             EXPECT_EQ(weg.size(), 1U);
             fs::resize_file(k, rest);
             return weg;
         },
         true, 1, true, "die Datei ist nicht so lang, wie ihr Kopf angibt"},
        {"letzte Überlaufseite genullt",
         [](const fs::path& k) {
             // The long boiler's name runs over three pages; the last one
             // ends its chain.
             std::string inhalt = Inhalt(k);
             std::size_t letzte = 0;
             for (std::size_t s = 0; s + Seite <= inhalt.size(); s += Seite)
                 if (inhalt.compare(s, 4, std::string(4, '\0')) == 0 && inhalt.compare(s + 4, 16, std::string(16, 'q')) == 0)
                     letzte = s;
             EXPECT_NE(letzte, 0U);
             inhalt.replace(letzte, Seite, std::string(Seite, '\0'));
             Schreibe(k, inhalt);
             return std::set<long long>{5};
         },
         true, 1, true, "in der Tabelle [Heizkessel] stehen beschädigte Werte"},
        {"Nummer mitten in der Tabelle gekippt",
         [](const fs::path& k) {
             // A row in the middle of the first leaf gets a number higher
             // than every other: the rows behind it, on this leaf and the
             // others, stand in order.
             const Baumseite blatt = LeseBaumseite(k, Blaetter(k, "Heizkessel").at(0));
             const Zelle zelle = blatt.zellen.at(blatt.zellen.size() / 2);
             SchreibeNummer(k, zelle, 127);
             return std::set<long long>{zelle.nummer};
         },
         true, 1, true, ""},
        {"mitten in einer Seite abgeschnitten",
         [](const fs::path& k) {
             // The file ends at the beginning of a cell in the middle of the
             // second leaf: the cells before it on that page are whole.
             const auto blaetter = Blaetter(k, "Heizkessel");
             std::vector<Lage> mitte;
             for (const auto& l : Lagen(k, "Heizkessel", Seite))
                 if (l.seite == blaetter.at(1))
                     mitte.push_back(l);
             std::sort(mitte.begin(), mitte.end(), [](const Lage& a, const Lage& b) { return a.anfang < b.anfang; });
             const std::size_t schnitt = mitte.at(mitte.size() / 2).anfang;
             std::set<long long> weg;
             for (const auto& l : Lagen(k, "Heizkessel", Seite))
                 if (l.ende > schnitt)
                     weg.insert(l.id);
             EXPECT_LT(weg.size(), 60U);
             fs::resize_file(k, schnitt);
             return weg;
         },
         true, 0, true, ""},
        {"Typ in der Definition gekippt",
         [](const fs::path& k) {
             SchreibeSchema(k, "Wand", "[Wand-ID] INTEGER PRIMARY KEY", "[Wand-ID] INTEWER PRIMARY KEY");
             return std::set<long long>{};
         },
         true, 0, false, ""},
        {"Seite der Wände mit einer der Kessel vertauscht",
         [](const fs::path& k) {
             // Each page's rows stand in the other table's tree, where they
             // do not fit: they are no rows of it.
             const unsigned kessel = Blaetter(k, "Heizkessel").back();
             std::set<long long> weg;
             for (const auto& z : LeseBaumseite(k, kessel).zellen)
                 weg.insert(z.nummer);
             TauscheSeiten(k, Wurzel(k, "Wand"), kessel, Seite);
             return weg;
         },
         false, 0, true, ""},
        {"Nummer einer eigenen Schicht gekippt",
         [](const fs::path& k) {
             // The wall's first layer is out of order: the wall is not whole
             // without it.
             SchreibeNummer(k, ZelleDerZeile(k, "Wandschicht", 2), 127);
             return std::set<long long>{};
         },
         false, 1, false, ""},
        {"U-Wert 0",
         [](const fs::path& k) {
             // No entry the program stores has it; a zeroed page leaves it.
             Ausfuehren(k, "UPDATE [Wand] SET [kWert] = 0 WHERE [Wand-ID] = 2;");
             return std::set<long long>{};
         },
         false, 1, true, "in der Tabelle [Wand] stehen beschädigte Werte"},
    };
    // Beside his wall and his boiler 7: a boiler with a name that runs over
    // overflow pages, stored first, and 60 with names of 170 characters,
    // which fill three leaves behind it.
    const std::string eigene = std::string(BenutzerZeilen) +
                               "INSERT INTO [Heizkessel] VALUES (5, 0, 'Langer Kessel ' || "
                               "replace(hex(zeroblob(4500)), '0', 'q'), 1);"
                               "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 69) "
                               "INSERT INTO [Heizkessel] SELECT i, 0, 'Eigener Kessel ' || i || ' ' || "
                               "replace(hex(zeroblob(75)), '0', 'e'), 1 FROM n;";
    const char* const KesselAbfrage =
        "SELECT [HeizungID], [Name], [Brennstoff] FROM [Heizkessel] WHERE [Kategorie] = 0 ORDER BY 1";
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(BestandSchema, eigene);
        ASSERT_EQ(Blaetter(kopie, "Heizkessel").size(), 3U);
        const auto kessel = Zeilen(kopie, KesselAbfrage);
        ASSERT_EQ(kessel.size(), 62U);
        const std::set<long long> weg = fall.beschaedige(kopie);
        std::vector<std::string> erwartet;
        for (const auto& zeile : kessel)
            if (!weg.contains(std::stoll(zeile.substr(0, zeile.find('|')))))
                erwartet.push_back(zeile);

        std::string meldung;
        EXPECT_EQ(Oeffne(&meldung), kopie);
        EXPECT_EQ(meldung.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (" + fall.grund, 0), 0U)
            << meldung;
        EXPECT_EQ(Zeilen(kopie, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
        EXPECT_EQ(Zeilen(kopie, KesselAbfrage), erwartet);
        EXPECT_EQ(Zeilen(kopie, "SELECT [Wand-ID], [Name], [Schichtzahl], [kWert] FROM [Wand] WHERE [Kategorie] = 0"),
                  fall.wand ? std::vector<std::string>{"2|Meine Wand|2|0.3"} : std::vector<std::string>{});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Wand-ID], [Name], [Position] FROM [Wandschicht] WHERE [Wand-ID] <> 1 "
                                "ORDER BY [Position]"),
                  fall.wand ? (std::vector<std::string>{"2|Putz|1", "2|Dämmung|2"}) : std::vector<std::string>{});

        const std::size_t uebernommen = erwartet.size() + (fall.wand ? 1 : 0);
        std::string satz = " Übernommen wurden " + std::to_string(uebernommen) + " eigene Einträge";
        if (fall.unlesbar == 1)
            satz += "; ein eigener Eintrag ließ sich nicht vollständig lesen";
        satz += ".";
        EXPECT_NE(meldung.find(satz), std::string::npos) << satz << "\n" << meldung;
        EXPECT_EQ(meldung.find("Teile der Datei ließen sich nicht lesen") != std::string::npos, fall.teile) << meldung;
        PruefeDeutsch(meldung);
    }
}

// A ceiling whose layer the details dialog took with µ -1, as the range of
// the ceilings' layers allows (every other layer table's and the
// materials' begin at 0): the start finds it sound, and a recovery of the
// copy carries the ceiling with its layers as stored. A ceiling whose layer
// holds a µ below -1, which no one stored, is not carried.
TEST_F(DatenbankortTest, ARecoveryKeepsACeilingLayerOfMuMinusOne)
{
    const std::string schema = R"(
CREATE TABLE [Decke] ([Decke-ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0, [Name] TEXT,
  [Schichtzahl] INTEGER DEFAULT 0, [kWert] REAL);
CREATE TABLE [Deckeschicht] ([LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT, [Decke-ID] INTEGER, [Name] TEXT,
  [Position] INTEGER, [Lambda] REAL, [Mu] REAL);
CREATE TABLE [Versionsnummer] ([ID] INTEGER PRIMARY KEY, [Version-Nr] INTEGER, [Datum] TEXT);
INSERT INTO [Versionsnummer] VALUES (1, 3, '2026-01-01');
)";
    KopieMit(schema, R"(
INSERT INTO [Decke] VALUES (4, 0, 'Meine Decke', 2, 0.5), (5, 0, 'Andere Decke', 2, 0.6);
INSERT INTO [Deckeschicht] ([Decke-ID], [Name], [Position], [Lambda], [Mu]) VALUES
  (4, 'Folie', 1, 0.2, -1), (4, 'Estrich', 2, 1.4, 15), (5, 'Putz', 1, 0.7, 10), (5, 'Beton', 2, 2.0, 80);)");
    std::string meldung;
    EXPECT_EQ(Oeffne(&meldung), kopie);
    EXPECT_EQ(meldung, "");

    Ausfuehren(kopie, "UPDATE [Deckeschicht] SET [Mu] = -1.5 WHERE [Name] = 'Beton';");
    EXPECT_EQ(Oeffne(&meldung), kopie);
    EXPECT_EQ(meldung.rfind("Die Datenbank \u201E" + kopie.string() +
                                "\u201C ist beschädigt (in der Tabelle [Deckeschicht] stehen beschädigte Werte)",
                            0),
              0U)
        << meldung;
    EXPECT_NE(meldung.find(" Übernommen wurde ein eigener Eintrag; ein eigener Eintrag ließ sich nicht vollständig "
                           "lesen."),
              std::string::npos)
        << meldung;
    EXPECT_EQ(Zeilen(kopie, "SELECT [Decke].[Name], [Deckeschicht].[Name], [Position], [Mu] FROM [Decke] "
                            "JOIN [Deckeschicht] USING ([Decke-ID]) WHERE [Kategorie] = 0 ORDER BY [Position]"),
              (std::vector<std::string>{"Meine Decke|Folie|1|-1.0", "Meine Decke|Estrich|2|15.0"}));
    EXPECT_EQ(Oeffne(&meldung), kopie);
    EXPECT_EQ(meldung, "");
}

// Holds the first connection opened to `g_pruefungHaltenBei` (the check of
// the copy for damage) while `g_pruefungHalten` is set, and tells by
// `g_pruefungHaelt` that it does.
std::atomic<bool> g_pruefungHalten{false};
std::atomic<bool> g_pruefungHaelt{false};
std::string g_pruefungHaltenBei;

int HaltePruefung(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    const char* datei = sqlite3_db_filename(db, "main");
    if (g_pruefungHalten.load() && datei != nullptr && g_pruefungHaltenBei == datei) {
        g_pruefungHaelt = true;
        while (g_pruefungHalten.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return SQLITE_OK;
}

// What the user sees of a recovery: every report of how far it has come.
struct Mitschrift : Fortschrittsanzeige {
    void Fortschritt(std::uint64_t erledigt, std::uint64_t gesamt) override
    {
        schritte.emplace_back(erledigt, gesamt);
        if (beimErsten && schritte.size() == 1)
            beimErsten();
    }
    void Fertig() override
    {
        ++fertig;
        if (beimEnde)
            beimEnde();
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> schritte;
    int fertig = 0;
    std::function<void()> beimErsten;
    std::function<void()> beimEnde;
};

// A recovery reads the damaged copy page by page and puts each row into the
// fresh copy as it is read: what it holds at once does not grow with the
// file (a copy of 6 MB, in which the program's own allocations stay below
// a tenth of it, where the whole file and its rows once were held several
// times over). It tells how far it has come, rising to the end.
TEST_F(DatenbankortTest, ARecoveryHoldsLittleOfTheFileAndTellsHowFarItHasCome)
{
    KopieMit(BestandSchema, std::string(BenutzerZeilen) +
                                "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 20009) "
                                "INSERT INTO [Heizkessel] SELECT i, 0, 'Kessel ' || i || ' ' || "
                                "replace(hex(zeroblob(140)), '0', 'k'), 1 FROM n;");
    const auto groesse = static_cast<long long>(fs::file_size(kopie));
    ASSERT_GT(groesse, 6'000'000);
    fs::resize_file(kopie, fs::file_size(kopie) - 4096);

    Mitschrift mitschrift;
    ort.fortschritt = &mitschrift;
    std::string meldung;
    long long spitze = 0;
    {
        const test::Speicherspitze speicher;
        EXPECT_EQ(Oeffne(&meldung), kopie);
        spitze = speicher.Bytes();
    }
    EXPECT_LT(spitze, groesse / 10);
    // The cut took the boilers of the last page; all others are carried.
    const auto kessel = std::stoll(Zeilen(kopie, "SELECT count(*) FROM [Heizkessel] WHERE [Kategorie] = 0").at(0));
    EXPECT_GT(kessel, 19'900);
    EXPECT_NE(meldung.find(" Übernommen wurden " + std::to_string(kessel + 1) + " eigene Einträge."), std::string::npos)
        << meldung;

    ASSERT_GT(mitschrift.schritte.size(), 10U);
    for (std::size_t i = 1; i < mitschrift.schritte.size(); ++i) {
        EXPECT_LE(mitschrift.schritte[i - 1].first, mitschrift.schritte[i].first);
        EXPECT_LE(mitschrift.schritte[i].first, mitschrift.schritte[i].second);
    }
    EXPECT_EQ(mitschrift.schritte.back().first, mitschrift.schritte.back().second);
    EXPECT_EQ(mitschrift.fertig, 1);
}

// When memory runs out in the middle of a recovery, the message says so in
// German, the copy stays as it is and so does no set-aside file of it: the
// next start, with memory enough, sets it aside once and replaces it.
TEST_F(DatenbankortTest, ARecoveryWithoutMemoryLeavesTheCopyAndNoSetAsideFile)
{
    KopieMit(BestandSchema, BenutzerZeilen);
    fs::resize_file(kopie, fs::file_size(kopie) - 4096);
    const std::string beschaedigt = Inhalt(kopie);

    Mitschrift mitschrift;
    std::unique_ptr<test::AllocationFault> fehler;
    // The allocation right after the recovery began fails.
    mitschrift.beimErsten = [&] { fehler = std::make_unique<test::AllocationFault>(1); };
    mitschrift.beimEnde = [&] {
        EXPECT_TRUE(fehler && fehler->Fired());
        fehler.reset();
    };
    ort.fortschritt = &mitschrift;
    std::string meldung;
    EXPECT_EQ(Oeffne(&meldung), vorlage);
    EXPECT_EQ(meldung, "Die Datenbank \u201E" + kopie.string() +
                           "\u201C ist beschädigt (die Datei ist beschädigt) und konnte nicht ersetzt werden "
                           "(nicht genügend Arbeitsspeicher); sie bleibt unverändert liegen. Die mitgelieferte "
                           "Datenbank \u201E" +
                           vorlage.string() +
                           "\u201C wird nur gelesen; eigene Einträge können nicht gespeichert werden. Der nächste "
                           "Start versucht es erneut.");
    PruefeDeutsch(meldung);
    EXPECT_TRUE(Inhalt(kopie) == beschaedigt);
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);

    ort.fortschritt = nullptr;
    EXPECT_EQ(Oeffne(&meldung), kopie);
    EXPECT_NE(meldung.find(" Übernommen wurden 2 eigene Einträge."), std::string::npos) << meldung;
    const auto beiseite = Beiseitegelegte(kopie.parent_path());
    ASSERT_EQ(beiseite.size(), 1U);
    EXPECT_TRUE(Inhalt(beiseite[0]) == beschaedigt);
}

// Another program: a forked process that runs `schritte` one after another,
// each when the test asks for it (Naechster), and answers with the text the
// step returns. What a step keeps for a later one (an open connection) lives
// in that process's own copy of the variables the steps refer to. It is
// forked before the test starts a thread of its own, so that it has none.
class AnderesProgramm {
public:
    explicit AnderesProgramm(const std::vector<std::function<std::string()>>& schritte)
    {
        int auftrag[2];
        int antwort[2];
        if (::pipe(auftrag) != 0 || ::pipe(antwort) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(auftrag[1]);
            ::close(antwort[0]);
            for (const auto& schritt : schritte) {
                char los = 0;
                ssize_t n = 0;
                while ((n = ::read(auftrag[0], &los, 1)) < 0 && errno == EINTR) {
                }
                if (n != 1)
                    break;
                const std::string text = schritt();
                const auto laenge = static_cast<std::uint32_t>(text.size());
                if (!Ganz(::write, antwort[1], const_cast<std::uint32_t*>(&laenge), sizeof laenge) ||
                    !Ganz(::write, antwort[1], const_cast<char*>(text.data()), text.size()))
                    break;
            }
            ::_exit(0);
        }
        ::close(auftrag[0]);
        ::close(antwort[1]);
        m_auftrag = auftrag[1];
        m_antwort = antwort[0];
        if (m_pid < 0)
            ADD_FAILURE() << "no fork";
    }
    ~AnderesProgramm()
    {
        ::close(m_auftrag);
        ::close(m_antwort);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    AnderesProgramm(const AnderesProgramm&) = delete;
    AnderesProgramm& operator=(const AnderesProgramm&) = delete;

    // Runs the next step in the other process and returns its answer.
    std::string Naechster()
    {
        char los = 'l';
        std::uint32_t laenge = 0;
        if (m_pid <= 0 || !Ganz(::write, m_auftrag, &los, 1) || !Ganz(::read, m_antwort, &laenge, sizeof laenge)) {
            ADD_FAILURE() << "the other program gave no answer";
            return {};
        }
        std::string text(laenge, '\0');
        if (!Ganz(::read, m_antwort, text.data(), laenge))
            ADD_FAILURE() << "the other program's answer broke off";
        return text;
    }

private:
    // Reads or writes all `laenge` bytes, as a pipe may take or give fewer.
    template <typename Aufruf, typename Puffer>
    static bool Ganz(Aufruf aufruf, int fd, Puffer* puffer, std::size_t laenge)
    {
        auto* bytes = reinterpret_cast<char*>(puffer);
        for (std::size_t fertig = 0; fertig < laenge;) {
            const ssize_t n = aufruf(fd, bytes + fertig, laenge - fertig);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            fertig += static_cast<std::size_t>(n);
        }
        return true;
    }

    pid_t m_pid = -1;
    int m_auftrag = -1;
    int m_antwort = -1;
};

// Runs `sql` on the open connection and gives SQLite's result code as text.
std::string Ergebnis(sqlite3* db, const std::string& sql)
{
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    return std::to_string(sqlite3_extended_errcode(db));
}

// A second program started while the first checks the copy (which reads all
// of it), replaces it because it is damaged (which reads all of it again) or
// renews it from a newer template (which carries the user's rows into a
// fresh copy) waits for the lock in vain. It is never handed a copy to write
// into: the first one puts a fresh copy in its place, and what the second
// stored there would be lost with it. While the copy is checked or replaced
// it reads the template, which a damaged copy is no better than; while it is
// renewed, the old copy, which still shows the user's own entries. Each
// reads for reading only and says why; the next start uses the copy again.
TEST_F(DatenbankortTest, ASecondProgramThatWaitsInVainIsNeverHandedACopyToWriteInto)
{
    const std::string dieKopie = "Die Datenbank \u201E" + kopie.string() + "\u201C";
    const std::string nurDieVorlage = " Die mitgelieferte Datenbank \u201E" + vorlage.string() +
                                      "\u201C wird nur gelesen; eigene Einträge können nicht gespeichert werden. "
                                      "Der nächste Start benutzt wieder die Kopie.";
    struct Fall {
        const char* name;
        std::atomic<bool>& halten;
        std::atomic<bool>& haelt;
        // Makes the copy one the first program replaces or renews.
        std::function<void()> vorbereite;
        fs::path gelesen; // the file the second program reads
        std::string meldung;
        std::string ersteMeldung; // what the first program's message holds
        std::vector<std::string> kessel; // the boilers the second program sees
    };
    const Fall faelle[] = {
        {"während der Prüfung", g_pruefungHalten, g_pruefungHaelt,
         [&] { fs::resize_file(kopie, fs::file_size(kopie) - 4096); }, vorlage,
         dieKopie + " wird gerade von einem anderen Programm geprüft." + nurDieVorlage,
         " Übernommen wurden 2 eigene Einträge.", {"Niedertemperaturkessel"}},
        {"während der Wiederherstellung", g_syncHalten, g_syncHaelt,
         [&] { fs::resize_file(kopie, fs::file_size(kopie) - 4096); }, vorlage,
         dieKopie + " wird gerade von einem anderen Programm wiederhergestellt, weil sie beschädigt ist." +
             nurDieVorlage,
         " Übernommen wurden 2 eigene Einträge.", {"Niedertemperaturkessel"}},
        {"während der Aktualisierung", g_syncHalten, g_syncHaelt,
         [&] {
             NeueVorlage(std::string(BestandSchema) + "INSERT INTO [Heizkessel] VALUES (2, 1, 'Brennwertkessel', 0);",
                         10);
         },
         kopie,
         dieKopie + " wird gerade von einem anderen Programm aktualisiert. Sie wird nur gelesen; eigene Einträge "
                    "können nicht gespeichert werden. Nach dem nächsten Start lassen sie sich wieder speichern.",
         "", {"Niedertemperaturkessel", "Mein Kessel"}},
    };
    struct Erweiterung {
        Erweiterung() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&HaltePruefung)); }
        ~Erweiterung() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&HaltePruefung)); }
    } const erweiterung;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(BestandSchema, BenutzerZeilen);
        fall.vorbereite();
        g_pruefungHaltenBei = kopie.string();

        // The second program starts, reads what it was handed and stores a
        // boiler of its own there, as the user would.
        Datenbankort zweiter = ort;
        zweiter.sperrfrist = std::chrono::milliseconds(20);
        Datenbankwahl zweite;
        sqlite3* db = nullptr;
        AnderesProgramm zweitesProgramm({
            [&] {
                zweite = Datenbankdatei(zweiter, "Bestand2000.db");
                return zweite.datei.string();
            },
            [&] { return std::string(zweite.nurLesen ? "nur lesen" : "schreiben"); },
            [&] { return zweite.meldung; },
            [&] {
                sqlite3_open_v2(zweite.datei.c_str(), &db,
                                zweite.nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
                sqlite3_extended_result_codes(db, 1);
                std::string kessel;
                sqlite3_exec(
                    db, "SELECT [Name] FROM [Heizkessel] WHERE [HeizungID] IN (1, 7) ORDER BY [HeizungID]",
                    [](void* ziel, int, char** werte, char**) {
                        *static_cast<std::string*>(ziel) += std::string(werte[0]) + "|";
                        return 0;
                    },
                    &kessel, nullptr);
                return kessel;
            },
            [&] { return Ergebnis(db, "INSERT INTO [Heizkessel] VALUES (8, 0, 'Kessel des zweiten', 1);"); },
        });

        fall.haelt = false;
        fall.halten = true;
        Datenbankwahl erste;
        std::thread erstesProgramm([&] { erste = Datenbankdatei(ort, "Bestand2000.db"); });
        for (int i = 0; i < 60000 && !fall.haelt.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool ersteHaelt = fall.haelt.load();
        const fs::path datei = zweitesProgramm.Naechster();
        const std::string nurLesen = zweitesProgramm.Naechster();
        const std::string meldung = zweitesProgramm.Naechster();
        const std::string kessel = zweitesProgramm.Naechster();
        const int gespeichert = std::stoi(zweitesProgramm.Naechster());
        fall.halten = false;
        erstesProgramm.join();
        ASSERT_TRUE(ersteHaelt) << "the first program never came to that step";

        EXPECT_EQ(datei, fall.gelesen);
        EXPECT_EQ(nurLesen, "nur lesen");
        EXPECT_EQ(meldung, fall.meldung);
        PruefeDeutsch(meldung);
        std::string gesehen;
        for (const auto& name : fall.kessel)
            gesehen += name + "|";
        EXPECT_EQ(kessel, gesehen);
        EXPECT_EQ(gespeichert & 0xff, SQLITE_READONLY);

        EXPECT_EQ(erste.datei, kopie);
        EXPECT_NE(erste.meldung.find(fall.ersteMeldung), std::string::npos) << erste.meldung;
        // What the first program noted for a waiting one ends with its lock.
        EXPECT_EQ(Inhalt(kopie.string() + ".sperre"), "");
        // Nothing the second program was told it stored is lost, and the
        // user's own entries are all there.
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0 ORDER BY 1"),
                  (gespeichert == SQLITE_OK ? std::vector<std::string>{"Kessel des zweiten", "Mein Kessel"}
                                            : std::vector<std::string>{"Mein Kessel"}));
        std::string naechste;
        EXPECT_EQ(Oeffne(&naechste), kopie);
        EXPECT_EQ(naechste, "");
    }
}

// Another program that stores into the copy while it is renewed loses no
// entry: a store under way when the renewal comes to the user's rows is
// waited for and its entry carried over; one begun while the renewal holds
// the copy waits and is refused with its reason, and so is one through a
// connection opened to the old copy once the renewed copy is in its place
// (SQLite itself refuses it). Every entry the other program was told it
// stored is in the renewed copy.
TEST_F(DatenbankortTest, ARenewalLosesNoEntryAnotherProgramStoresMeanwhile)
{
    KopieMit(BestandSchema, BenutzerZeilen);
    NeueVorlage(std::string(BestandSchema) + "INSERT INTO [Heizkessel] VALUES (2, 1, 'Brennwertkessel', 0);", 10);

    struct Speichern {
        const char* wann;
        int schluessel;
        std::string ergebnis;
    };
    std::vector<Speichern> gespeichert = {{"vor der Aktualisierung begonnen", 10, {}},
                                          {"während der Aktualisierung", 11, {}},
                                          {"danach in die alte Kopie", 12, {}},
                                          {"danach neu geöffnet", 13, {}}};
    const auto Einfuegen = [&](std::size_t i) {
        return "INSERT INTO [Heizkessel] VALUES (" + std::to_string(gespeichert[i].schluessel) + ", 0, '" +
               gespeichert[i].wann + "', 1);";
    };
    sqlite3* alt = nullptr;
    sqlite3* neu = nullptr;
    AnderesProgramm anderes({
        [&] {
            sqlite3_open_v2(kopie.c_str(), &alt, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_extended_result_codes(alt, 1);
            return Ergebnis(alt, "BEGIN IMMEDIATE; " + Einfuegen(0));
        },
        [&] {
            // It waits for the renewal's reading of the copy, if it must.
            sqlite3_busy_timeout(alt, 60000);
            return Ergebnis(alt, "COMMIT");
        },
        [&] {
            sqlite3_busy_timeout(alt, 100);
            return Ergebnis(alt, Einfuegen(1));
        },
        [&] { return Ergebnis(alt, Einfuegen(2)); },
        [&] {
            sqlite3_open_v2(kopie.c_str(), &neu, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_extended_result_codes(neu, 1);
            return Ergebnis(neu, Einfuegen(3));
        },
    });
    // The store is under way: its entry is written, not yet committed.
    ASSERT_EQ(anderes.Naechster(), "0");

    g_syncHaelt = false;
    g_syncHalten = true;
    Datenbankwahl erste;
    ort.sperrfrist = std::chrono::seconds(60);
    std::thread erstesProgramm([&] { erste = Datenbankdatei(ort, "Bestand2000.db"); });
    // The renewal comes as far as it can while the store is under way.
    for (int i = 0; i < 1000 && !g_syncHaelt.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    gespeichert[0].ergebnis = anderes.Naechster();
    for (int i = 0; i < 60000 && !g_syncHaelt.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool haelt = g_syncHaelt.load();
    gespeichert[1].ergebnis = anderes.Naechster();
    g_syncHalten = false;
    erstesProgramm.join();
    ASSERT_TRUE(haelt) << "the renewal never came to its fresh copy";
    gespeichert[2].ergebnis = anderes.Naechster();
    gespeichert[3].ergebnis = anderes.Naechster();

    EXPECT_EQ(erste.datei, kopie);
    EXPECT_EQ(erste.meldung, "");
    EXPECT_EQ(gespeichert[0].ergebnis, "0");
    EXPECT_EQ(std::stoi(gespeichert[1].ergebnis), SQLITE_BUSY);
    EXPECT_EQ(std::stoi(gespeichert[2].ergebnis), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(gespeichert[3].ergebnis, "0");
    std::vector<std::string> erwartet = {"Brennwertkessel", "Mein Kessel", "Niedertemperaturkessel"};
    for (const auto& s : gespeichert) {
        SCOPED_TRACE(s.wann);
        if (s.ergebnis == "0") {
            erwartet.push_back(s.wann);
            continue;
        }
        // A store refused says why in German.
        const std::string grund = SqlGrund(std::stoi(s.ergebnis));
        EXPECT_NE(grund, "");
        PruefeDeutsch(grund);
    }
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] ORDER BY 1"), erwartet);
    EXPECT_EQ(SqlGrund(SQLITE_READONLY_DBMOVED), "die Datenbank wurde inzwischen von einem anderen Programm ersetzt");
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
}

// A store of another program that lasts longer than the wait keeps the
// renewal from reading the user's rows: the old copy stays in use as it is,
// the message says why, and the next start renews it with the entry stored.
TEST_F(DatenbankortTest, ARenewalThatWaitsInVainForAStoreKeepsTheOldCopyAndSaysWhy)
{
    KopieMit(BestandSchema, BenutzerZeilen);
    NeueVorlage(std::string(BestandSchema) + "INSERT INTO [Heizkessel] VALUES (2, 1, 'Brennwertkessel', 0);", 10);
    sqlite3* db = nullptr;
    AnderesProgramm anderes({
        [&] {
            sqlite3_open_v2(kopie.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_extended_result_codes(db, 1);
            return Ergebnis(db, "BEGIN IMMEDIATE; INSERT INTO [Heizkessel] VALUES (10, 0, 'Lange gespeichert', 1);");
        },
        [&] { return Ergebnis(db, "COMMIT"); },
    });
    ASSERT_EQ(anderes.Naechster(), "0");
    const std::string vorher = Inhalt(kopie);

    ort.sperrfrist = std::chrono::milliseconds(50);
    std::string meldung;
    EXPECT_EQ(Oeffne(&meldung), kopie);
    EXPECT_EQ(meldung, "Die Datenbank \u201E" + kopie.string() +
                           "\u201C konnte nicht aktualisiert werden (die Datenbank wird gerade von einem anderen "
                           "Programm benutzt). Die bisherige Kopie mit Ihren eigenen Einträgen bleibt in Gebrauch; "
                           "der nächste Start versucht es erneut.");
    PruefeDeutsch(meldung);
    EXPECT_TRUE(Inhalt(kopie) == vorher);

    EXPECT_EQ(anderes.Naechster(), "0");
    // Nothing of the renewal is left beside the copy (the store's journal
    // went with its end).
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
    EXPECT_EQ(Oeffne(&meldung), kopie);
    EXPECT_EQ(meldung, "");
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] ORDER BY 1"),
              (std::vector<std::string>{"Brennwertkessel", "Lange gespeichert", "Mein Kessel",
                                        "Niedertemperaturkessel"}));
}

// A dated copy that a killed renewal left beside the copy goes at a later
// start only when the copy holds every user row of it; otherwise it stays,
// the only place left of those rows.
TEST_F(DatenbankortTest, ADatedCopyLeftByARenewalGoesOnlyWhenTheCopyHoldsItsUserRows)
{
    struct Fall {
        const char* name;
        std::function<void(const fs::path&)> aendere; // the dated copy, made from the user's copy
        bool bleibt;
    };
    const Fall faelle[] = {
        {"dieselben Zeilen", [](const fs::path&) {}, false},
        {"ein Kessel der Vorlage mehr",
         [](const fs::path& d) { Ausfuehren(d, "INSERT INTO [Heizkessel] VALUES (20, 1, 'Alter Kessel', 0);"); }, false},
        {"der eigene Kessel unter einem anderen Schlüssel",
         [](const fs::path& d) { Ausfuehren(d, "UPDATE [Heizkessel] SET [HeizungID] = 30 WHERE [HeizungID] = 7;"); },
         false},
        {"ein eigener Kessel mehr",
         [](const fs::path& d) { Ausfuehren(d, "INSERT INTO [Heizkessel] VALUES (20, 0, 'Mein alter Kessel', 2);"); },
         true},
        {"die eigene Wand mit einem anderen Wert",
         [](const fs::path& d) { Ausfuehren(d, "UPDATE [Wand] SET [kWert] = 0.35 WHERE [Wand-ID] = 2;"); }, true},
        {"ein Kessel, dessen Kategorie keine Zahl ist",
         [](const fs::path& d) { Ausfuehren(d, "INSERT INTO [Heizkessel] VALUES (20, 'null', 'Wessen Kessel?', 1);"); },
         true},
        {"nicht lesbar", [](const fs::path& d) { Schreibe(d, std::string(5000, 'x')); }, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KopieMit(BestandSchema, BenutzerZeilen);
        const fs::path datiert = kopie.parent_path() / "Bestand2000.bis-2026-01-02-030405.db";
        fs::copy_file(kopie, datiert);
        fall.aendere(datiert);
        const std::string vorher = Inhalt(datiert);

        std::string fehler = "alt";
        EXPECT_EQ(Oeffne(&fehler), kopie);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(fs::exists(datiert), fall.bleibt);
        if (fall.bleibt) {
            EXPECT_TRUE(Inhalt(datiert) == vorher);
        }
    }
}

// Something other than a regular file in the copy's place is no copy the
// program made: it is named in the message and left as it is, and the
// template is read until the user puts it right.
TEST_F(DatenbankortTest, WhatIsNoRegularFileInTheCopysPlaceIsReportedAndLeftAsItIs)
{
    struct Fall {
        const char* name;
        std::function<void(const fs::path& kopie, const fs::path& root)> lege;
        std::string art; // as the message names it, with the copy's path for %
    };
    const Fall faelle[] = {
        {"Verweis auf /dev/zero", [](const fs::path& k, const fs::path&) { fs::create_symlink("/dev/zero", k); },
         "ein symbolischer Verweis auf \u201E/dev/zero\u201C"},
        {"Verweis ins Leere",
         [](const fs::path& k, const fs::path& r) { fs::create_symlink(r / "fehlt.db", k); },
         "ein symbolischer Verweis auf \u201E%/fehlt.db\u201C"},
        {"Verweis auf eine Datenbank",
         [](const fs::path& k, const fs::path& r) {
             Ausfuehren(r / "anderswo.db", std::string(BestandSchema) + BenutzerZeilen);
             fs::create_symlink(r / "anderswo.db", k);
         },
         "ein symbolischer Verweis auf \u201E%/anderswo.db\u201C"},
        {"benannte Pipe", [](const fs::path& k, const fs::path&) { ASSERT_EQ(::mkfifo(k.c_str(), 0600), 0); },
         "eine benannte Pipe"},
        {"Ordner", [](const fs::path& k, const fs::path&) { fs::create_directories(k / "drin"); }, "ein Ordner"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(root);
        Ausfuehren(vorlage, BestandSchema);
        fs::create_directories(kopie.parent_path());
        fall.lege(kopie, root);
        const auto vorher = fs::symlink_status(kopie).type();
        std::error_code ec;
        const std::string ziel = fs::read_symlink(kopie, ec).string();
        std::string art = fall.art;
        if (const auto stelle = art.find('%'); stelle != std::string::npos)
            art.replace(stelle, 1, root.string());

        // A newer template too: not even a renewal may touch it. Twice: the
        // second start finds it as the first left it.
        for (int start = 0; start < 2; ++start) {
            const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
            EXPECT_EQ(wahl.datei, vorlage);
            EXPECT_TRUE(wahl.nurLesen);
            EXPECT_EQ(wahl.meldung, "An der Stelle der Datenbank \u201E" + kopie.string() +
                                        "\u201C liegt keine gewöhnliche Datei, sondern " + art +
                                        "; das Programm verändert dort nichts. Die mitgelieferte Datenbank \u201E" +
                                        vorlage.string() +
                                        "\u201C wird nur gelesen; eigene Einträge können nicht gespeichert werden. "
                                        "Entfernen Sie, was dort liegt, oder legen Sie die Datenbankdatei selbst "
                                        "dorthin; dann benutzt der nächste Start wieder eine Kopie.");
            PruefeDeutsch(wahl.meldung);
            EXPECT_EQ(fs::symlink_status(kopie).type(), vorher);
            EXPECT_EQ(fs::read_symlink(kopie, ec).string(), ziel);
            NeueVorlage(BestandSchema, 10 * (start + 1));
        }
        EXPECT_EQ(UebrigeDateien(), (std::vector<std::string>{"Bestand2000.db", "Bestand2000.db.sperre"}));
        // A data base the link points to keeps its user rows.
        if (fs::exists(root / "anderswo.db")) {
            EXPECT_EQ(Zeilen(root / "anderswo.db", "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0"),
                      std::vector<std::string>{"Mein Kessel"});
        }
    }
}

// Two damages within one second: the second set-aside file gets a name of
// its own, and both keep their rows.
TEST_F(DatenbankortTest, TwoDamagesInOneSecondKeepBothSetAsideFiles)
{
    Ausfuehren(vorlage, BestandSchema);
    ASSERT_EQ(Oeffne(), kopie);
    // At the start of a second, so both damages most likely fall into it.
    const auto jetzt = std::chrono::system_clock::now();
    std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(jetzt));
    std::vector<std::string> meldungen;
    for (const char* name : {"Erste Wand", "Zweite Wand"}) {
        Ausfuehren(kopie, std::string("INSERT INTO [Wand] VALUES (NULL, 0, '") + name + "', 0, 0.3);");
        Ausfuehren(kopie, "DROP TABLE [Versionsnummer];");
        std::string fehler;
        EXPECT_EQ(Oeffne(&fehler), kopie);
        meldungen.push_back(fehler);
    }
    const auto beiseite = Beiseitegelegte(kopie.parent_path());
    ASSERT_EQ(beiseite.size(), 2U);
    // Each message names its own file, and each file holds the rows it had.
    std::set<std::string> namen;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& datei = beiseite[i];
        const auto erste = Zeilen(datei, "SELECT [Name] FROM [Wand] WHERE [Kategorie] = 0 ORDER BY 1");
        namen.insert(erste.back());
        const std::size_t welche = erste.size() == 1 ? 0 : 1;
        EXPECT_NE(meldungen[welche].find("\u201E" + datei.string() + "\u201C"), std::string::npos) << meldungen[welche];
    }
    EXPECT_EQ(namen, (std::set<std::string>{"Erste Wand", "Zweite Wand"}));
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] WHERE [Kategorie] = 0 ORDER BY 1"),
              (std::vector<std::string>{"Erste Wand", "Zweite Wand"}));
}

// Where the file system knows no second name for a file, a damaged copy is
// set aside as a copy of its bytes: it is replaced as anywhere else, each
// damage keeps its own file, and the user's rows are carried.
TEST_F(DatenbankortTest, WithoutHardLinksADamagedCopyIsSetAsideAsACopyOfItsBytes)
{
    for (const int fehler : {EPERM, EOPNOTSUPP, EMLINK}) {
        SCOPED_TRACE(std::strerror(fehler));
        fs::remove_all(root);
        Ausfuehren(vorlage, BestandSchema);
        ASSERT_EQ(Oeffne(), kopie);
        std::vector<std::string> beschaedigt;
        g_linkAufrufe = 0;
        for (const char* name : {"Erste Wand", "Zweite Wand"}) {
            Ausfuehren(kopie, std::string("INSERT INTO [Wand] VALUES (NULL, 0, '") + name + "', 0, 0.3);");
            Ausfuehren(kopie, "DROP TABLE [Versionsnummer];");
            beschaedigt.push_back(Inhalt(kopie));
            g_linkFehler = fehler;
            std::string meldung;
            const fs::path datei = Oeffne(&meldung);
            g_linkFehler = 0;
            EXPECT_EQ(datei, kopie) << meldung;
            EXPECT_NE(meldung.find("beiseitegelegt"), std::string::npos) << meldung;
            PruefeDeutsch(meldung);
        }
        EXPECT_GE(g_linkAufrufe.load(), 2);
        const auto beiseite = Beiseitegelegte(kopie.parent_path());
        ASSERT_EQ(beiseite.size(), 2U);
        std::multiset<std::string> inhalte;
        for (const auto& b : beiseite)
            inhalte.insert(Inhalt(b));
        EXPECT_EQ(inhalte, std::multiset<std::string>(beschaedigt.begin(), beschaedigt.end()));
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] WHERE [Kategorie] = 0 ORDER BY 1"),
                  (std::vector<std::string>{"Erste Wand", "Zweite Wand"}));
        EXPECT_EQ(Zeilen(kopie, "PRAGMA quick_check"), std::vector<std::string>{"ok"});

        // The disk fails while the bytes are set aside: the damaged copy
        // stays in place untouched, and no half-written file is left.
        Ausfuehren(kopie, "DROP TABLE [Versionsnummer];");
        const std::string vorher = Inhalt(kopie);
        g_linkFehler = fehler;
        g_syncFehlerIn = ".beschaedigt-";
        std::string meldung;
        const fs::path datei = Oeffne(&meldung);
        g_syncFehlerIn = nullptr;
        g_linkFehler = 0;
        EXPECT_EQ(datei, vorlage);
        EXPECT_NE(meldung.find("konnte nicht ersetzt werden (Ein-/Ausgabefehler"), std::string::npos) << meldung;
        EXPECT_TRUE(Inhalt(kopie) == vorher);
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()).size(), 2U);
    }
}

// The folder of an existing copy became unwritable: the copy is handed out
// for reading only, with a German sentence saying why, and nothing is
// written.
TEST_F(DatenbankortTest, ACopyInAFolderThatCannotBeWrittenIsReadOnlyWithAMessage)
{
    Ausfuehren(vorlage, BestandSchema);
    ASSERT_EQ(Oeffne(), kopie);
    Ausfuehren(kopie, BenutzerZeilen);
    const std::string vorher = Inhalt(kopie);
    const auto dateienVorher = UebrigeDateien();
    // A newer template too: not even a renewal may be tried.
    NeueVorlage(BestandSchema, 10);
    {
        const test::UnbeschreibbarerOrdner schutz(kopie.parent_path());
        if (!schutz.Gesetzt())
            GTEST_SKIP() << "the folder cannot be made unwritable here: " << schutz.Grund();
        const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
        EXPECT_EQ(wahl.datei, kopie);
        EXPECT_TRUE(wahl.nurLesen);
        EXPECT_EQ(wahl.meldung.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C kann nicht beschrieben werden (",
                                     0),
                  0U)
            << wahl.meldung;
        EXPECT_NE(wahl.meldung.find("eigene Einträge können nicht gespeichert werden"), std::string::npos);
        PruefeDeutsch(wahl.meldung);
        EXPECT_TRUE(Inhalt(kopie) == vorher);
        EXPECT_EQ(UebrigeDateien(), dateienVorher);
    }
    // Writable again: the next start renews it with the user's rows.
    std::string fehler = "alt";
    EXPECT_EQ(Oeffne(&fehler), kopie);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0"),
              std::vector<std::string>{"Mein Kessel"});
}

// Two programs start together and there is no copy yet: each stores a row
// of its own at once. The second must find the copy the first one made and
// never copy the template over it.
TEST_F(DatenbankortTest, TwoProgramsMakingTheFirstCopyTogetherLoseNoRow)
{
    constexpr int Versuche = 30;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        SCOPED_TRACE("Versuch " + std::to_string(versuch));
        fs::remove_all(root);
        Ausfuehren(vorlage, BestandSchema);
        StarteZusammen([&](int i) {
            const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
            int ergebnis = wahl.datei == kopie && wahl.meldung.empty() ? 0 : 1;
            sqlite3* db = nullptr;
            if (sqlite3_open(wahl.datei.c_str(), &db) == SQLITE_OK) {
                sqlite3_busy_timeout(db, 10000);
                const std::string sql =
                    "INSERT INTO [Heizkessel] VALUES (NULL, 0, 'Kessel " + std::to_string(i) + "', 1)";
                if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                    ergebnis = 1;
            }
            sqlite3_close(db);
            return ergebnis;
        });
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0 ORDER BY 1"),
                  (std::vector<std::string>{"Kessel 0", "Kessel 1"}));
        if (HasFailure())
            break;
    }
}

// The disk fails to write the fresh copy out: the renewal stops before
// anything is renamed, the old copy keeps every byte, and the user reads why.
TEST_F(DatenbankortTest, AFailingSyncAbortsTheRenewalAndKeepsTheOldCopy)
{
    Ausfuehren(vorlage, BestandSchema);
    ASSERT_EQ(Oeffne(), kopie);
    Ausfuehren(kopie, BenutzerZeilen);
    const std::string vorher = Inhalt(kopie);
    NeueVorlage(BestandSchema, 10);

    for (const char* muster : {".part-", ".neu-"}) {
        SCOPED_TRACE(muster);
        g_syncAufrufe = 0;
        g_syncFehlerIn = muster;
        std::string fehler;
        const fs::path datei = Oeffne(&fehler);
        g_syncFehlerIn = nullptr;
        EXPECT_GT(g_syncAufrufe.load(), 0);
        EXPECT_EQ(datei, kopie);
        EXPECT_EQ(fehler.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C konnte nicht aktualisiert werden (", 0),
                  0U)
            << fehler;
        EXPECT_NE(fehler.find("Ein-/Ausgabefehler"), std::string::npos) << fehler;
        PruefeDeutsch(fehler);
        EXPECT_TRUE(Inhalt(kopie) == vorher);
        EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
    }
}

// The disk fails while a damaged copy is replaced: the damaged copy stays in
// place untouched, the template is used for reading only, and the user reads
// why in German.
TEST_F(DatenbankortTest, AFailingSyncLeavesADamagedCopyInPlace)
{
    for (const char* muster : {".part-", ".neu-"}) {
        SCOPED_TRACE(muster);
        fs::remove_all(root);
        Ausfuehren(vorlage, BestandSchema);
        ASSERT_EQ(Oeffne(), kopie);
        Ausfuehren(kopie, BenutzerZeilen);
        Ausfuehren(kopie, "DROP TABLE [Heizkessel];");
        const std::string vorher = Inhalt(kopie);
        g_syncFehlerIn = muster;
        std::string fehler;
        const fs::path datei = Oeffne(&fehler);
        g_syncFehlerIn = nullptr;
        EXPECT_EQ(datei, vorlage);
        EXPECT_EQ(fehler.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (die Tabelle "
                               "[Heizkessel] fehlt) und konnte nicht ersetzt werden (Ein-/Ausgabefehler des "
                               "Datenträgers); sie bleibt unverändert liegen.",
                               0),
                  0U)
            << fehler;
        PruefeDeutsch(fehler);
        EXPECT_TRUE(Inhalt(kopie) == vorher);
        // Nor is it set aside: the copy in its place is the only one, and
        // the next start sets it aside once.
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()), std::vector<fs::path>{});
    }
}

// What a start under a file-size limit of the process handed out: run in a
// child process that keeps the limit's signal at its default, as a program
// started under `ulimit -f` has it, so only the code under test can keep it
// alive. `lebt` says the child ended by itself, not by a signal.
struct StartUnterGrenze {
    bool lebt = false;
    fs::path datei;
    bool nurLesen = false;
    std::string meldung;
};

StartUnterGrenze StarteUnterGrenze(const Datenbankort& ort, rlim_t grenze)
{
    int rohr[2];
    EXPECT_EQ(::pipe(rohr), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rohr[0]);
        const test::Dateigroessengrenze limit(grenze);
        const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
        // A pipe knows no file-size limit.
        const std::string bericht =
            wahl.datei.string() + '\n' + (wahl.nurLesen ? "1" : "0") + '\n' + wahl.meldung;
        for (std::size_t geschrieben = 0; geschrieben < bericht.size();) {
            const ssize_t n = ::write(rohr[1], bericht.data() + geschrieben, bericht.size() - geschrieben);
            if (n <= 0)
                ::_exit(3);
            geschrieben += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string bericht;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    StartUnterGrenze start;
    start.lebt = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(start.lebt) << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                     : "status " + std::to_string(status));
    const auto erste = bericht.find('\n');
    const auto zweite = erste == std::string::npos ? erste : bericht.find('\n', erste + 1);
    if (zweite != std::string::npos) {
        start.datei = bericht.substr(0, erste);
        start.nurLesen = bericht.substr(erste + 1, zweite - erste - 1) == "1";
        start.meldung = bericht.substr(zweite + 1);
    }
    return start;
}

// The temporary files a start leaves beside the copy.
std::vector<std::string> Halbfertige(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string n = e.path().filename().string();
        if (n.find(".part-") != std::string::npos || n.find(".neu-") != std::string::npos ||
            n.find(".bis-") != std::string::npos)
            namen.push_back(n);
    }
    return namen;
}

// The user's boilers, each with a long name: a few pages of their own.
std::string VieleKessel()
{
    std::string sql;
    for (int id = 10; id < 70; ++id)
        sql += "INSERT INTO [Heizkessel] VALUES (" + std::to_string(id) + ", 0, 'Mein Kessel " + std::to_string(id) +
               " " + std::string(200, 'k') + "', 1);";
    return sql;
}

// A copy made, renewed or replaced under a file-size limit of the process:
// every write the limit stops says so in German, the program goes on with
// the template for reading only or its old copy, nothing half-made is left,
// and the next start without the limit does what was left undone, setting
// a damaged copy aside once.
TEST_F(DatenbankortTest, AFileSizeLimitEndsNoStartAndLosesNothing)
{
    const std::string grund = "(die Datei wird größer, als das System erlaubt)";
    // Rows of the template that make a newer one six pages longer.
    std::string laengereVorlage = BestandSchema;
    for (int i = 10; i < 130; ++i)
        laengereVorlage += "INSERT INTO [Kategorie] VALUES (" + std::to_string(i) + ", '" + std::string(200, 'b') + "');";
    struct Fall {
        const char* name;
        // Prepares the files and returns the limit in bytes.
        std::function<rlim_t()> vorbereiten;
        // What the start under the limit hands out: the template or the copy.
        bool vorlageHerausgegeben;
        std::string satz;
        // The user's boilers in the copy after the next start.
        int kessel;
    };
    const Fall faelle[] = {
        {"erste Kopie",
         [&] {
             Ausfuehren(vorlage, BestandSchema);
             return static_cast<rlim_t>(fs::file_size(vorlage) / 2);
         },
         true, "kann keine Kopie der Datenbank Bestand2000.db angelegt werden " + grund, 0},
        {"Erneuerung, die alte Kopie übersteigt die Grenze",
         [&] {
             KopieMit(BestandSchema, VieleKessel());
             NeueVorlage(BestandSchema, 10);
             return static_cast<rlim_t>(fs::file_size(kopie) - Seitengroesse(kopie));
         },
         false, "konnte nicht aktualisiert werden " + grund, 60},
        {"Erneuerung, die eigenen Zeilen übersteigen die Grenze",
         [&] {
             KopieMit(BestandSchema, VieleKessel());
             NeueVorlage(laengereVorlage, 10);
             EXPECT_LT(fs::file_size(kopie), fs::file_size(vorlage));
             return static_cast<rlim_t>(fs::file_size(vorlage) + 2048);
         },
         false, "konnte nicht aktualisiert werden " + grund, 60},
        {"Wiederherstellung, die eigenen Zeilen übersteigen die Grenze",
         [&] {
             KopieMit(BestandSchema, VieleKessel());
             Ausfuehren(kopie, "DROP TABLE [Versionsnummer];");
             return static_cast<rlim_t>(fs::file_size(vorlage) + 2048);
         },
         true,
         "ist beschädigt (die Tabelle [Versionsnummer] fehlt) und konnte nicht ersetzt werden " + grund +
             "; sie bleibt unverändert liegen.",
         60},
    };
    // Each also as a large copy goes, whose writes fill more pages than
    // SQLite's cache holds before they end: pages go into the file early,
    // and a write the limit stops leaves its journal behind, which goes
    // with the file it belongs to.
    for (const auto& [fall, ueberDenPuffer] : MitUndOhne(faelle)) {
        SCOPED_TRACE(std::string(fall.name) + (ueberDenPuffer ? ", über den Seitenpuffer" : ""));
        fs::remove_all(root);
        const rlim_t grenze = fall.vorbereiten();
        const std::string vorher = fs::exists(kopie) ? Inhalt(kopie) : std::string();

        const StartUnterGrenze start = [&] {
            const std::optional<KleinerSeitenpuffer> puffer =
                ueberDenPuffer ? std::optional<KleinerSeitenpuffer>(std::in_place) : std::nullopt;
            return StarteUnterGrenze(ort, grenze);
        }();
        ASSERT_TRUE(start.lebt);
        EXPECT_EQ(start.datei, fall.vorlageHerausgegeben ? vorlage : kopie);
        EXPECT_EQ(start.nurLesen, fall.vorlageHerausgegeben);
        EXPECT_NE(start.meldung.find(fall.satz), std::string::npos) << start.meldung;
        PruefeDeutsch(start.meldung);
        EXPECT_TRUE(fs::exists(kopie) ? Inhalt(kopie) == vorher : vorher.empty());
        EXPECT_EQ(Halbfertige(kopie.parent_path()), std::vector<std::string>{});
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()), std::vector<fs::path>{});

        // Without the limit: the copy made, renewed or replaced, every user
        // row in it, a damaged copy set aside once, nothing else left.
        std::string fehler;
        EXPECT_EQ(Oeffne(&fehler), kopie);
        const bool beschaedigt = !fehler.empty();
        EXPECT_EQ(beschaedigt, std::string(fall.name).starts_with("Wiederherstellung")) << fehler;
        EXPECT_EQ(Zeilen(kopie, "SELECT count(*) FROM [Heizkessel] WHERE [Kategorie] = 0"),
                  std::vector<std::string>{std::to_string(fall.kessel)});
        EXPECT_EQ(Beiseitegelegte(kopie.parent_path()).size(), beschaedigt ? 1U : 0U);
        EXPECT_EQ(Halbfertige(kopie.parent_path()), std::vector<std::string>{});
        EXPECT_EQ(Oeffne(&fehler), kopie);
        EXPECT_EQ(fehler, "");
    }
}

// A recovery killed while it carries the user's rows (the damaged copy set
// aside, the fresh copy half-filled): the next start sets the copy aside
// only once, as the one file it is, removes what the killed run left at
// once, and replaces the copy with the user's rows.
TEST_F(DatenbankortTest, AKilledRecoveryIsSetAsideOnceAndLeavesNothingAtTheNextStart)
{
    for (const int linkFehler : {0, EPERM}) {
        SCOPED_TRACE(linkFehler == 0 ? "als zweiter Name" : "ohne zweite Namen, als Kopie der Bytes");
        KopieMit(BestandSchema, BenutzerZeilen);
        Ausfuehren(kopie, "DROP TABLE [Versionsnummer];");
        const std::string beschaedigt = Inhalt(kopie);

        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(rohr[0]);
            g_linkFehler = linkFehler;
            // Stops for good once the rows are being carried.
            Mitschrift mitschrift;
            mitschrift.beimErsten = [&] {
                [[maybe_unused]] const ssize_t n = ::write(rohr[1], "x", 1);
                for (;;)
                    ::pause();
            };
            Datenbankort kind = ort;
            kind.fortschritt = &mitschrift;
            Datenbankdatei(kind, "Bestand2000.db");
            ::_exit(0);
        }
        ::close(rohr[1]);
        char zeichen = 0;
        const ssize_t gelesen = ::read(rohr[0], &zeichen, 1);
        ::close(rohr[0]);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ASSERT_EQ(gelesen, 1) << "the recovery never began";
        ASSERT_EQ(Beiseitegelegte(kopie.parent_path()).size(), 1U);
        ASSERT_FALSE(Halbfertige(kopie.parent_path()).empty());

        g_linkFehler = linkFehler;
        std::string meldung;
        EXPECT_EQ(Oeffne(&meldung), kopie);
        g_linkFehler = 0;
        const auto beiseite = Beiseitegelegte(kopie.parent_path());
        ASSERT_EQ(beiseite.size(), 1U);
        EXPECT_TRUE(Inhalt(beiseite[0]) == beschaedigt);
        EXPECT_NE(meldung.find("\u201E" + beiseite[0].string() + "\u201C beiseitegelegt"), std::string::npos) << meldung;
        EXPECT_NE(meldung.find(" Übernommen wurden 2 eigene Einträge."), std::string::npos) << meldung;
        EXPECT_EQ(Halbfertige(kopie.parent_path()), std::vector<std::string>{});
        EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0"),
                  std::vector<std::string>{"Mein Kessel"});
    }
}

// A page of one layer table copied over the page of another with the same
// columns: every page is a sound page of a table, so SQLite's quick check
// passes it, but the index of the second table no longer agrees with its
// rows. The start finds it damaged and sets it aside.
TEST_F(DatenbankortTest, AnIndexThatDisagreesWithItsTableIsDamage)
{
    const std::string schema = std::string(BestandSchema) + R"(
CREATE TABLE [Boden] ([Boden-ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER NOT NULL DEFAULT 0, [Name] TEXT,
  [Schichtzahl] INTEGER DEFAULT 0, [kWert] REAL);
CREATE TABLE [Bodenschicht] ([LfdNr] INTEGER PRIMARY KEY AUTOINCREMENT, [Boden-ID] INTEGER, [Name] TEXT,
  [Position] INTEGER);
CREATE INDEX [Wandschicht-Typ] ON [Wandschicht]([Wand-ID], [Position]);
CREATE INDEX [Bodenschicht-Typ] ON [Bodenschicht]([Boden-ID], [Position]);
)";
    KopieMit(schema, std::string(BenutzerZeilen) + R"(
INSERT INTO [Boden] VALUES (2, 0, 'Mein Boden', 2, 0.4);
INSERT INTO [Bodenschicht] ([Boden-ID], [Name], [Position]) VALUES (2, 'Estrich', 1), (2, 'Dämmung', 2);)");
    const unsigned seite = Seitengroesse(kopie);
    const std::string wandschichten =
        Inhalt(kopie).substr(std::size_t{seite} * (Wurzel(kopie, "Wandschicht") - 1), seite);
    {
        std::fstream datei(kopie, std::ios::binary | std::ios::in | std::ios::out);
        datei.seekp(static_cast<std::streamoff>(std::size_t{seite} * (Wurzel(kopie, "Bodenschicht") - 1)));
        datei << wandschichten;
    }
    ASSERT_EQ(Zeilen(kopie, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
    ASSERT_NE(Zeilen(kopie, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    const std::string beschaedigt = Inhalt(kopie);

    std::string fehler;
    EXPECT_EQ(Oeffne(&fehler), kopie);
    EXPECT_EQ(fehler.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (die Datei ist beschädigt)",
                           0),
              0U)
        << fehler;
    PruefeDeutsch(fehler);
    const auto beiseite = Beiseitegelegte(kopie.parent_path());
    ASSERT_EQ(beiseite.size(), 1U);
    EXPECT_TRUE(Inhalt(beiseite[0]) == beschaedigt);
    EXPECT_EQ(Zeilen(kopie, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Oeffne(&fehler), kopie);
    EXPECT_EQ(fehler, "");
}

// The first copy cannot be made (a directory stands where the temporary copy
// goes): nothing passes for the user's copy, and the template is handed out
// for reading only with the German reason.
TEST_F(DatenbankortTest, AFailedCopyIsNeverTakenForTheUsersCopy)
{
    Ausfuehren(vorlage, BestandSchema);
    const fs::path teil = kopie.string() + ".part-" + std::to_string(::getpid());
    fs::create_directories(teil);
    const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
    EXPECT_EQ(wahl.datei, vorlage);
    EXPECT_TRUE(wahl.nurLesen);
    EXPECT_FALSE(fs::exists(kopie));
    EXPECT_NE(wahl.meldung.find("kann keine Kopie der Datenbank Bestand2000.db angelegt werden ("),
              std::string::npos)
        << wahl.meldung;
    PruefeDeutsch(wahl.meldung);
}

// Renewals killed at any point, then one start more: the folder holds only
// the copy, its note and its lock file, and every user row.
TEST_F(DatenbankortTest, KilledRenewalsLeaveNothingBehindAfterTheNextStart)
{
    Ausfuehren(vorlage, BestandSchema);
    ASSERT_EQ(Oeffne(), kopie);
    Ausfuehren(kopie, BenutzerZeilen);

    // One renewal unkilled, to learn how long one takes on this machine.
    const auto Erneuerung = [&](std::chrono::microseconds toetenNach, int sekunden) {
        NeueVorlage(BestandSchema, sekunden);
        const auto anfang = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            Datenbankdatei(ort, "Bestand2000.db");
            ::_exit(0);
        }
        if (toetenNach.count() >= 0) {
            std::this_thread::sleep_for(toetenNach);
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - anfang);
    };
    const auto dauer = Erneuerung(std::chrono::microseconds(-1), 10);
    std::mt19937 zufall(6);
    std::uniform_int_distribution<long long> zeitpunkt(0, dauer.count());
    for (int i = 0; i < 40; ++i)
        Erneuerung(std::chrono::microseconds(zeitpunkt(zufall)), 20 + 10 * i);

    std::string fehler;
    EXPECT_EQ(Oeffne(&fehler), kopie);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Wand] WHERE [Kategorie] = 0"), std::vector<std::string>{"Meine Wand"});
    EXPECT_EQ(Zeilen(kopie, "SELECT [Wandschicht].[Name] FROM [Wandschicht] JOIN [Wand] USING ([Wand-ID]) "
                            "WHERE [Kategorie] = 0 ORDER BY [Position]"),
              (std::vector<std::string>{"Putz", "Dämmung"}));
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] WHERE [Kategorie] = 0"),
              std::vector<std::string>{"Mein Kessel"});
}

} // namespace
} // namespace zeva
