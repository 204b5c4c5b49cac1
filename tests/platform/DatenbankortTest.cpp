// Where the data bases are opened from: the files beside the program are
// templates that are never written; the user works on a copy in his data
// folder, and a newer template gets a fresh copy that keeps his own rows;
// two programs started together, no template or no user folder, a lock held
// by another program.
#include "DatenbankortTestHilfen.h"

namespace zeva {
namespace {

using namespace datenbankort;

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

        // Each program waits for the other's copy as long as it takes: a
        // busy machine must not turn a wait into a read-only start here.
        ort.sperrfrist = LangeWartezeit;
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

} // namespace
} // namespace zeva
