// Benchmark of the recovery of a damaged data-base copy: the existing-
// components template built from the scripts in data/DB, a user's copy of it
// filled with build-ups (three layers each), materials and boilers of his own
// to about the size given (100 MB by default), cut short by its last page,
// then opened as a start of the program opens it: the copy is found damaged,
// set aside and replaced with every whole row of the user's. Prints the
// size, the time of the opening, the peak memory of the process before and
// after it, and the program's message without its file names.
//
// With "pruefen" the copy stays whole and is opened as a start opens a
// sound copy: the time of the whole check, and of the survey of its pages
// alone (the reading by which the check finds a leaf copied over another).
//
//   zeva_rettungsbench [folder for the files] [size in MB] [pruefen]
#include "platform/Datenbankort.h"
#include "platform/Seitenleser.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

using namespace zeva;

namespace {

bool Ausfuehren(sqlite3* db, const std::string& sql)
{
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "SQLite: %s\n", fehler != nullptr ? fehler : "?");
    sqlite3_free(fehler);
    return false;
}

bool Skripte(const std::filesystem::path& datei)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(datei.c_str(), &db) != SQLITE_OK)
        return false;
    bool gut = true;
    for (const char* skript : {"Bestand2000.1-schema.sql", "Bestand2000.2-daten.sql", "Bestand2000.3-kennwerte.sql"}) {
        std::ifstream in(std::filesystem::path(ZEVA_DATA_DIR) / "DB" / skript);
        const std::string sql(std::istreambuf_iterator<char>(in), {});
        gut = gut && !sql.empty() && Ausfuehren(db, sql);
    }
    sqlite3_close(db);
    return gut;
}

// One round of the user's entries: per kind of build-up `n` with three
// layers each, `n` materials and `n` boilers, texts of a few hundred bytes.
bool Fuelle(const std::filesystem::path& datei, int runde, int n)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(datei.c_str(), &db) != SQLITE_OK)
        return false;
    const std::string r = std::to_string(runde);
    const std::string folge = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(n) + ") ";
    const std::string text = "substr(replace(hex(zeroblob(24)), '0', 'Beschreibung '), 1, 250)";
    std::string sql = "PRAGMA synchronous = OFF; BEGIN;";
    for (const char* typ : {"Boden", "Decke", "Steildach", "Wand"}) {
        const std::string t = typ;
        sql += "CREATE TEMP TABLE neu AS SELECT i, (SELECT coalesce(max([" + t + "-ID]), 0) FROM [" + t +
               "]) + i AS id FROM (" + folge + "SELECT i FROM n);"
               "INSERT INTO [" + t + "] ([" + t + "-ID], [Kategorie], [Name], [Langtext], [Schichtzahl], [Dicke], "
               "[kWert], [BaujahrAb], [BaujahrBis]) SELECT id, 0, 'Mein " + t + " " + r + "-' || i, " + text +
               ", 3, 0.3, 0.25 + i % 7 * 0.01, 1900, 2100 FROM neu;"
               "INSERT INTO [" + t + "schicht] ([" + t + "-ID], [Name], [Langtext], [Position], [Dicke], [Lambda], "
               "[Mu]) SELECT id, 'Schicht ' || i || '/' || p, " + text + ", p, 0.1, 0.04 * p, 5 * p FROM neu, "
               "(SELECT 1 AS p UNION ALL SELECT 2 UNION ALL SELECT 3);"
               "DROP TABLE neu;";
    }
    sql += "INSERT INTO [Schicht] ([Kategorie], [Name], [Langtext], [Lambda], [Mu]) " + folge +
           "SELECT 0, 'Mein Stoff " + r + "-' || i, " + text + ", 0.5, 10 FROM n;";
    sql += "INSERT INTO [Heizkessel] ([HeizungID], [Kategorie], [Name], [Langtext], [Kesselnutzungsgrad], "
           "[Brennstoff], [BaujahrAb], [BaujahrBis]) " +
           folge + "SELECT (SELECT max([HeizungID]) FROM [Heizkessel]) + i, 0, 'Mein Kessel " + r + "-' || i, " +
           text + ", 0.85, 1, 1990, 2000 FROM n;";
    sql += "COMMIT;";
    const bool gut = Ausfuehren(db, sql);
    sqlite3_close(db);
    return gut;
}

long SpitzeMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path ordner =
        (argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path()) / "zeva-rettungsbench";
    const double groesse = argc > 2 ? std::atof(argv[2]) : 100.0;
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
    const Datenbankort ort{ordner / "programm", ordner / "benutzer"};
    std::filesystem::create_directories(ort.programmOrdner / "DB");
    const std::filesystem::path vorlage = ort.programmOrdner / "DB" / "Bestand2000.db";
    if (!Skripte(vorlage)) {
        std::fprintf(stderr, "Die Vorlage %s konnte nicht gebaut werden.\n", vorlage.c_str());
        return 1;
    }
    const Datenbankwahl erste = Datenbankdatei(ort, "Bestand2000.db");
    const std::filesystem::path kopie = erste.datei;
    if (erste.nurLesen || !erste.meldung.empty()) {
        std::fprintf(stderr, "Keine Kopie: %s\n", erste.meldung.c_str());
        return 1;
    }
    for (int runde = 1; static_cast<double>(std::filesystem::file_size(kopie)) < groesse * 1e6; ++runde)
        if (!Fuelle(kopie, runde, 2000))
            return 1;
    const auto laenge = std::filesystem::file_size(kopie);
    if (argc > 3 && std::string(argv[3]) == "pruefen") {
        // Processor time, which a busy machine changes less than the clock.
        const auto Rechenzeit = [] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
        };
        const double anfang = Rechenzeit();
        const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
        const double mitte = Rechenzeit();
        const Seitenleser seiten(kopie, {});
        const double ende = Rechenzeit();
        std::printf("Kopie: %.1f MB, ganz\n", static_cast<double>(laenge) / 1e6);
        std::printf("  Oeffnen mit Pruefung: %.3f s Rechenzeit\n", mitte - anfang);
        std::printf("  Durchsicht der Seiten allein: %.3f s Rechenzeit\n", ende - mitte);
        std::printf("  Hoechster Speicher des Prozesses: %ld MB\n", SpitzeMB());
        std::filesystem::remove_all(ordner, ec);
        return wahl.datei == kopie && wahl.meldung.empty() ? 0 : 1;
    }
    std::filesystem::resize_file(kopie, laenge - 4096);

    const long vorher = SpitzeMB();
    const auto anfang = std::chrono::steady_clock::now();
    const Datenbankwahl wahl = Datenbankdatei(ort, "Bestand2000.db");
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    std::printf("Kopie: %.1f MB, um ihre letzte Seite gekuerzt\n", static_cast<double>(laenge) / 1e6);
    std::printf("  Oeffnen mit Wiederherstellung: %.2f s\n", sekunden);
    std::printf("  Hoechster Speicher des Prozesses: %ld MB vorher, %ld MB danach\n", vorher, SpitzeMB());
    std::printf("  Meldung: %s\n",
                std::regex_replace(wahl.meldung, std::regex("\u201E[^\u201C]*\u201C"), "\u201E\u2026\u201C").c_str());
    std::filesystem::remove_all(ordner, ec);
    return wahl.datei == kopie ? 0 : 1;
}
