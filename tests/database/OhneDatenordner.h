#pragma once
// The shipped templates beside a program in a test's own folder: with a
// data folder that cannot be made, for the tests of the fallback to the
// templates, or with one, where the program makes the user's copies.
#include "database/Datenbankdateien.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zeva::test {

// The shipped templates beside a program whose data folder cannot be made
// (its parent is a file, which stops root as well): the program must fall
// back to the templates, for reading only. Restores the default on leaving.
class OhneDatenordner {
public:
    OhneDatenordner()
    {
        const auto root = ProcessTempDir() / "ohne-datenordner";
        std::filesystem::remove_all(root);
        programm = root / "programm";
        std::filesystem::create_directories(programm / "DB");
        for (const char* name : {"Bestand2000.db", "San2kvyke.db"})
            std::filesystem::copy_file(std::filesystem::path(ZEVA_BUILT_DB_DIR) / name, programm / "DB" / name);
        std::ofstream(root / "kein-ordner") << "eine Datei";
        daten = root / "kein-ordner" / "daten";
        SetzeDatenbankort(Datenbankort{programm, daten});
    }
    ~OhneDatenordner() { SetzeDatenbankort(std::nullopt); }
    OhneDatenordner(const OhneDatenordner&) = delete;
    OhneDatenordner& operator=(const OhneDatenordner&) = delete;

    std::filesystem::path Vorlage(const char* name) const { return programm / "DB" / name; }
    static std::string Inhalt(const std::filesystem::path& datei)
    {
        std::ifstream in(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path programm;
    std::filesystem::path daten;
};

// The shipped templates beside a program in the folder `name` of the test
// process, with a data folder where the dialogs make and use the user's
// copies (Datenbankdatei) while it lives. Restores the default on leaving.
class MitDatenordner {
public:
    explicit MitDatenordner(const char* name)
    {
        const auto root = ProcessTempDir() / name;
        std::filesystem::remove_all(root);
        ort = Datenbankort{root / "programm", root / "daten"};
        std::filesystem::create_directories(ort.programmOrdner / "DB");
        for (const char* datei : {"Bestand2000.db", "San2kvyke.db"})
            std::filesystem::copy_file(std::filesystem::path(ZEVA_BUILT_DB_DIR) / datei,
                                       ort.programmOrdner / "DB" / datei);
        SetzeDatenbankort(ort);
    }
    ~MitDatenordner() { SetzeDatenbankort(std::nullopt); }
    MitDatenordner(const MitDatenordner&) = delete;
    MitDatenordner& operator=(const MitDatenordner&) = delete;

    // The user's copy of the data base `name` the program makes.
    std::filesystem::path Kopie(const char* name) const { return ort.benutzerOrdner / "DB" / name; }
    // A start of the program: the next use of each file checks its copy afresh.
    void Neustart() const { SetzeDatenbankort(ort); }

    Datenbankort ort;
};

} // namespace zeva::test
