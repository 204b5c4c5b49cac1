// The existing-components data base: the record sets with their filters and
// parameter binding, reading a build-up, and storing and deleting types.
#include "database/Bestandsdatenbank.h"
#include "database/DBODBCBauteiltypSet.h"
#include "database/DBODBCHeizkesselSet.h"
#include "database/DBODBCKategorieSet.h"
#include "database/DBODBCRahmenSet.h"
#include "database/DBODBCSchichtSet.h"
#include "database/DBODBCSchichtaufbauSet.h"
#include "database/DBODBCVerglasungSet.h"
#include "database/DBODBCVersionsnummerSet.h"
#include "database/DatenbankFixture.h"
#include "platform/Benutzerzeilen.h"
#include "platform/Dateigrund.h"
#include "platform/Datenbankbeziehungen.h"
#include "platform/SqlDatabase.h"
#include "support/Dateigroessengrenze.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace zeva {
namespace {

using Namen = std::vector<std::string>;

// Collects the Name of each row from the set's current row up to its end, in the set's order. It
// does not rewind, so the caller must Open or Requery first. Afterwards the set stands at EOF.
template <class Set>
Namen Liste(Set& set)
{
    Namen namen;
    for (; !set.IsEOF(); set.MoveNext())
        namen.push_back(set.Name);
    return namen;
}

// Gives the name of the kind's types table. It serves only as a label in failure messages, so a
// failing kind can be told apart inside the loops over AlleBauteilarten.
const char* ArtName(Bauteilart art)
{
    return Tabellen(art).typen;
}

// For each kind, the unfiltered type set lists the four fixture types. The year filter then
// narrows it by a build year, and clearing the filter brings all four back.
TEST(Bestandsdatenbank, YearFilterIsInclusiveAndTakesBothParametersAsTheYear)
{
    const auto datei = test::BestandFixture("jahr.db");
    SqlDatabase db;
    db.Open(datei);
    for (Bauteilart art : AlleBauteilarten) {
        auto set = DBODBCBauteiltypSet::Erzeuge(art, &db);
        set->Open();
        EXPECT_EQ(Liste(*set), (Namen{"Eins", "Zwei", "Drei", "Vier"})) << ArtName(art);

        struct Case {
            int jahr;
            Namen namen;
        };
        // With 1960, both "Eins" and "Drei" are listed, so both bounds of a range count. With
        // 1949, nothing is listed, so no range reaches below 1950.
        const Case cases[] = {
            {1960, {"Eins", "Drei"}}, // both ends included; no years: never listed
            {1950, {"Eins"}},
            {1970, {"Zwei"}},
            {1949, {}},
        };
        for (const auto& c : cases) {
            // Both placeholders of the year filter get the same year: one through BJParam, one
            // through IDParam.
            set->BJParam = c.jahr;
            set->IDParam() = c.jahr;
            // The filter is assigned before Requery, because only Requery applies the new filter
            // string and the new parameter values.
            set->m_strFilter = DBODBCBauteiltypSet::Jahresfilter;
            set->Requery();
            EXPECT_EQ(Liste(*set), c.namen) << ArtName(art) << " " << c.jahr;
        }
        // Emptying the filter and requerying must restore all four rows. This shows the filter
        // string is the only thing that narrows the set between cases.
        set->m_strFilter.clear();
        set->Requery();
        EXPECT_EQ(set->GetRecordCount(), 4u);
    }
}

// The first row of the flat-roof fixture carries the roof-kind column Warmdach next to the key,
// the k-value and the upper build year.
TEST(Bestandsdatenbank, FlatRoofTypeCarriesItsRoofKind)
{
    const auto datei = test::BestandFixture("flach.db");
    SqlDatabase db;
    db.Open(datei);
    DBODBCFlachdachSet set(&db);
    set.Open();
    EXPECT_EQ(set.Warmdach, 1);
    EXPECT_EQ(set.ID, 1);
    EXPECT_DOUBLE_EQ(set.kWert, 1.5);
    EXPECT_EQ(set.BaujahrBis, 1960);
}

// Boilers are filtered by fuel, optionally narrowed by year. The year clause is appended after the
// fuel clause, so the fuel value binds to the first placeholder and both year values follow.
TEST(Bestandsdatenbank, BoilerListBindsFuelFirstAndTheYearOnlyWithTheYearFilter)
{
    const auto datei = test::BestandFixture("kessel.db");
    SqlDatabase db;
    db.Open(datei);
    DBODBCHeizkesselSet set(&db);
    set.Open();

    struct Case {
        bool jahrfilter;
        int brennstoff;
        int jahr;
        Namen namen;
    };
    // With fuel 1 and year 1975, both "Öl 1970-1980" and "Öl 1-1975" are listed, so the upper year
    // bound is inclusive. Without the year clause, all three oil boilers appear in stored order.
    const Case cases[] = {
        {false, 1, 1975, {"Öl 1970-1980", "Öl 1990-2000", "Öl 1-1975"}},
        {false, 2, 1975, {"Gas 1970-1980"}},
        {true, 1, 1975, {"Öl 1970-1980", "Öl 1-1975"}},
        {true, 1, 1995, {"Öl 1990-2000"}},
        {true, 2, 1995, {}},
    };
    for (const auto& c : cases) {
        set.BrennstoffParam = c.brennstoff;
        // The filter is reset to the fuel clause alone on each pass. Otherwise the year clause of
        // an earlier case would stay appended.
        set.m_strFilter = DBODBCHeizkesselSet::Brennstofffilter;
        if (c.jahrfilter) {
            // The year clause takes two parameters, and both get the same year, as in the type
            // set.
            set.BJParam = c.jahr;
            set.HeizungIDParam = c.jahr;
            set.m_strFilter += DBODBCHeizkesselSet::Jahreszusatz;
        }
        set.Requery();
        EXPECT_EQ(Liste(set), c.namen) << c.brennstoff << " " << c.jahr << " " << c.jahrfilter;
    }
}

// A wall's layers are read filtered by the wall's key and sorted by position. LeseSchichtaufbau
// gives the same build-up as plain values.
TEST(Bestandsdatenbank, LayersComeByPositionAndEqualPositionsInStoredOrder)
{
    const auto datei = test::BestandFixture("lagen.db");
    SqlDatabase db;
    db.Open(datei);
    DBODBCWandschichtSet set(&db);
    set.WandIDParam = 1;
    // Filter and sort are set before Open, so the very first read is already restricted to key 1.
    // The filter's text is checked right after.
    set.m_strFilter = set.Schluesselfilter();
    set.m_strSort = DBODBCSchichtaufbauSet::Positionssortierung;
    set.Open();
    EXPECT_EQ(set.Schluesselfilter(), "[Wand-ID] = ?");
    EXPECT_EQ(Liste(set), (Namen{"Putz innen", "Mauerwerk", "Dämmung", "Putz aussen"}));

    // Index 1 is the second layer by position. Its thickness, lambda and key come back as stored.
    const auto schichten = LeseSchichtaufbau(db, Bauteilart::Wand, 1);
    ASSERT_EQ(schichten.size(), 4u);
    EXPECT_EQ(schichten[1].Name, "Mauerwerk");
    EXPECT_DOUBLE_EQ(schichten[1].Dicke, 0.24);
    EXPECT_DOUBLE_EQ(schichten[1].Lambda, 0.5);
    EXPECT_EQ(schichten[1].ID, 1);
    // Key 1 has layers for walls but none for floors, so layer rows are kept per kind and a key
    // alone does not select them.
    EXPECT_TRUE(LeseSchichtaufbau(db, Bauteilart::Boden, 1).empty());
}

// Builds three layers. The middle one has a long text and a fractional µ of 12.7, which later
// shows whether a column keeps the fraction. The last one leaves Lambda at its default.
std::vector<SchichtaufbauZeile> DreiSchichten()
{
    std::vector<SchichtaufbauZeile> s(3);
    s[0].Name = "Putz";
    s[0].Dicke = 0.015;
    s[0].Lambda = 0.7;
    s[0].Mu = 10;
    s[1].Name = "Bitumenbahn";
    s[1].Langtext = "Dampfsperre";
    s[1].Dicke = 0.004;
    s[1].Lambda = 0.17;
    s[1].Mu = 12.7;
    s[2].Name = "Luftschicht";
    s[2].Dicke = 0.04;
    s[2].Mu = 1;
    return s;
}

// Builds a type row with set values. Warmdach is filled for every kind, but only the flat roof's
// set is checked for it afterwards.
BauteiltypZeile NeuerTyp(const std::string& name)
{
    BauteiltypZeile t;
    t.Kategorie = 5; // never stored: the user's rows get 0
    t.Name = name;
    t.Langtext = "gespeichert";
    t.Warmdach = 1;
    t.Dicke = 0.059;
    t.kWert = 2.5;
    t.BaujahrAb = 1000;
    t.BaujahrBis = 2100;
    return t;
}

// Storing a type takes the highest existing key plus one, not the lowest free key. For example,
// keys 1, 2, 7 and 9 give 10. After deleting 9 they give 8, and an empty table gives 1.
TEST(Bestandsdatenbank, StoredTypeTakesTheNextKeyAndItsLayersFollowIt)
{
    struct Case {
        const char* vorher; // rows to delete first
        int schluessel;
    };
    const Case cases[] = {
        {"", 10},                                // keys 1, 2, 7, 9
        {"DELETE FROM [%T] WHERE [%K] = 9;", 8}, // keys 1, 2, 7
        {"DELETE FROM [%T];", 1},                // an empty table takes its first type;
                                                 // the old layers of key 1 stay behind
    };
    for (Bauteilart art : AlleBauteilarten) {
        for (const auto& c : cases) {
            // The placeholders %T and %K are replaced by the kind's types table and key column.
            // This lets one SQL text prepare the same starting state for every kind.
            std::string vorher = c.vorher;
            for (auto p = vorher.find("%T"); p != std::string::npos; p = vorher.find("%T"))
                vorher.replace(p, 2, Tabellen(art).typen);
            for (auto p = vorher.find("%K"); p != std::string::npos; p = vorher.find("%K"))
                vorher.replace(p, 2, Tabellen(art).schluessel);
            // Each case opens its own fixture, built with that case's prepared statement.
            // Deletions made for one kind or case therefore do not carry into the next.
            const auto datei = test::BestandFixture("speichern.db", vorher);
            SqlDatabase db;
            db.Open(datei);
            const int erwartet = c.schluessel;
            // The returned key must equal the key under which the set finds the new row. The type
            // keeps its values, but its category is 0 instead of the 5 that NeuerTyp set.
            const int key = SpeichereBauteiltyp(db, art, NeuerTyp("Neu"), DreiSchichten());
            EXPECT_EQ(key, erwartet) << ArtName(art);

            auto set = DBODBCBauteiltypSet::Erzeuge(art, &db);
            set->Open();
            ASSERT_TRUE(set->FindByName("Neu"));
            EXPECT_EQ(set->ID, erwartet);
            EXPECT_EQ(set->Kategorie, 0);
            EXPECT_EQ(set->Schichtzahl, 3);
            EXPECT_DOUBLE_EQ(set->kWert, 2.5);
            EXPECT_EQ(set->BaujahrAb, 1000);
            EXPECT_EQ(set->Langtext, "gespeichert");
            if (art == Bauteilart::Flachdach) {
                EXPECT_EQ(set->Warmdach, 1);
            }

            auto lagen = DBODBCSchichtaufbauSet::Erzeuge(art, &db);
            lagen->IDParam() = erwartet;
            lagen->m_strFilter = lagen->Schluesselfilter();
            lagen->m_strSort = DBODBCSchichtaufbauSet::Positionssortierung;
            lagen->Open();
            // Exactly three layers are required under the new key. This holds in the emptied-table
            // case too, where layers of key 1 had stayed behind.
            ASSERT_EQ(lagen->GetRecordCount(), 3u) << ArtName(art);
            int lfdnr = 0;
            // Rows come sorted by position. The counter starting at 1 therefore requires positions
            // 1, 2 and 3, in the order the vector gave them.
            for (int position = 1; !lagen->IsEOF(); lagen->MoveNext(), ++position) {
                EXPECT_EQ(lagen->Position, position);
                EXPECT_EQ(lagen->ID, erwartet);
                // Each LfdNr must be strictly greater than the one before, starting above 0.
                EXPECT_GT(lagen->LfdNr, lfdnr); // assigned by the data base, rising
                lfdnr = lagen->LfdNr;
                EXPECT_EQ(lagen->BitmapPfad, "");
            }
        }
    }
}

// The flat roof's layer table keeps µ as a whole number and cuts the fraction: 12.7 comes back as
// 12, not 13. The other kinds return 12.7 unchanged.
TEST(Bestandsdatenbank, FlatRoofLayerMuIsStoredAsAWholeNumber)
{
    const auto datei = test::BestandFixture("mu.db");
    SqlDatabase db;
    db.Open(datei);
    for (Bauteilart art : AlleBauteilarten) {
        const int key = SpeichereBauteiltyp(db, art, NeuerTyp("Mu"), DreiSchichten());
        const auto lagen = LeseSchichtaufbau(db, art, key);
        ASSERT_EQ(lagen.size(), 3u);
        EXPECT_DOUBLE_EQ(lagen[1].Mu, art == Bauteilart::Flachdach ? 12.0 : 12.7) << ArtName(art);
        EXPECT_EQ(lagen[1].Langtext, "Dampfsperre");
    }
    // A real that reached the whole-number column by another way is read cut, too.
    db.Execute("UPDATE [Flachdachschicht] SET [Mu] = 7.9");
    const auto lagen = LeseSchichtaufbau(db, Bauteilart::Flachdach, 10);
    ASSERT_FALSE(lagen.empty());
    EXPECT_DOUBLE_EQ(lagen[0].Mu, 7.0);
}

// A layer that lets no vapour through has µ = ∞ (the Glaser check's rule):
// every kind stores it as ∞ and reads it back so, the flat roof's column of
// whole numbers as well, and the check of the user's copy takes it for no
// damage.
TEST(Bestandsdatenbank, AVapourTightLayersInfiniteMuIsStoredAsInfinite)
{
    // An infinite µ must survive storing and reading for every kind, including the flat roof's
    // whole-number column.
    const auto datei = test::BestandFixture("mu-unendlich.db");
    SqlDatabase db;
    db.Open(datei);
    for (Bauteilart art : AlleBauteilarten) {
        auto schichten = DreiSchichten();
        schichten[1].Mu = std::numeric_limits<double>::infinity();
        const int key = SpeichereBauteiltyp(db, art, NeuerTyp("Dampfdicht"), schichten);
        const auto lagen = LeseSchichtaufbau(db, art, key);
        ASSERT_EQ(lagen.size(), 3u);
        // EXPECT_EQ compares exactly, which infinity allows. The first layer's 10 shows that
        // neighbouring layers are untouched.
        EXPECT_EQ(lagen[1].Mu, std::numeric_limits<double>::infinity()) << ArtName(art);
        EXPECT_DOUBLE_EQ(lagen[0].Mu, 10) << ArtName(art);
    }
    // An empty result means no table holds a value outside the ranges declared for Bestand2000.db.
    EXPECT_EQ(TabelleMitBeschaedigtenWerten(db.Handle(), BeziehungenDerDatei("Bestand2000.db")->wertebereiche), "");
}

// A trigger on each kind's layer table aborts the insert of position 2. Storing must then throw
// SqlError and leave the kind without the new type and without layers.
TEST(Bestandsdatenbank, FailedLayerLeavesNeitherTypeNorLayers)
{
    // The second layer row of any append fails.
    std::string trigger;
    for (Bauteilart art : AlleBauteilarten)
        trigger += std::string("CREATE TRIGGER [Fehler-") + Tabellen(art).schichten + "] BEFORE INSERT ON [" +
                   Tabellen(art).schichten + "] WHEN NEW.[Position] = 2 BEGIN SELECT RAISE(ABORT, 'Platte voll'); END;";
    const auto datei = test::BestandFixture("rollback.db", trigger);
    SqlDatabase db;
    db.Open(datei);
    for (Bauteilart art : AlleBauteilarten) {
        try {
            SpeichereBauteiltyp(db, art, NeuerTyp("Halb"), DreiSchichten());
            // This is reached only if storing returned normally despite the trigger.
            ADD_FAILURE() << ArtName(art) << " stored";
        } catch (const SqlError& e) {
            // The trigger refuses the layer: the reason is said in German by its code.
            EXPECT_EQ(e.Meldung(), "Database error: ein Eintrag verletzt eine Regel der Datenbank");
        }
        // No transaction may stay open after the error. Otherwise the store for the next kind
        // would run inside a broken one.
        EXPECT_FALSE(db.InTransaction());
        auto set = DBODBCBauteiltypSet::Erzeuge(art, &db);
        set->Open();
        EXPECT_FALSE(set->FindByName("Halb")) << ArtName(art);
        // The count must stay 0, so the type row written before its layers was undone as well.
        EXPECT_EQ(set->GetRecordCount(), 0u);
        EXPECT_TRUE(LeseSchichtaufbau(db, art, 10).empty()) << ArtName(art);
    }
}

// What the program stores never passes for damage at the next start: a
// value below the range the data base declares for its table's column is
// refused before any row is written, with the reason in German, and every
// value within it (a ceiling layer's µ of -1 among them) is stored and
// found sound by the check of the user's copy.
TEST(Bestandsdatenbank, AValueBelowItsColumnsRangeIsRefusedBeforeAnyRowIsWritten)
{
    // The fixture lies in its own directory under the file name Bestand2000.db, the name whose
    // declared value ranges the final check uses.
    std::filesystem::create_directories(test::ProcessTempDir() / "bereiche");
    const auto datei = test::BestandFixture("bereiche/Bestand2000.db");
    SqlDatabase db;
    db.Open(datei);
    struct Fall {
        Bauteilart art;
        double kWert, lambda, mu;
        const char* grund; // nullptr: stored
    };
    // µ of -1 is refused for walls and flat roofs but stored for ceilings, whose -1.5 is refused.
    // Lambda 0 and µ 0 are stored, as is a k-value of 1e-9. A k-value of 0 is refused for a
    // pitched roof.
    const Fall faelle[] = {
        {Bauteilart::Wand, 0.3, 0.5, -1, "die Tabelle [Wandschicht] nimmt in der Spalte [Mu] einen so kleinen Wert nicht auf"},
        {Bauteilart::Decke, 0.3, 0.5, -1.5,
         "die Tabelle [Deckeschicht] nimmt in der Spalte [Mu] einen so kleinen Wert nicht auf"},
        {Bauteilart::Flachdach, 0.3, 0.5, -1,
         "die Tabelle [Flachdachschicht] nimmt in der Spalte [Mu] einen so kleinen Wert nicht auf"},
        {Bauteilart::Boden, 0.3, -0.1, 5,
         "die Tabelle [Bodenschicht] nimmt in der Spalte [Lambda] einen so kleinen Wert nicht auf"},
        {Bauteilart::Steildach, 0, 0.5, 5, "die Tabelle [Steildach] nimmt in der Spalte [kWert] einen so kleinen Wert nicht auf"},
        {Bauteilart::Decke, 1e-9, 0, -1, nullptr},
        {Bauteilart::Flachdach, 1e-9, 0, 0, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(ArtName(f.art)) + " " + (f.grund != nullptr ? f.grund : "gespeichert"));
        BauteiltypZeile typ = NeuerTyp("Grenze");
        typ.kWert = f.kWert;
        auto schichten = DreiSchichten();
        schichten[1].Lambda = f.lambda;
        schichten[1].Mu = f.mu;
        const auto vorher = DBODBCBauteiltypSet::Erzeuge(f.art, &db);
        vorher->Open();
        // The type count is taken before each store, because earlier stored cases have already
        // grown the table.
        const auto typen = vorher->GetRecordCount();
        try {
            SpeichereBauteiltyp(db, f.art, typ, schichten);
            EXPECT_EQ(f.grund, nullptr);
        } catch (const SqlError& e) {
            // A refused case must carry its expected German reason behind the "Database error: "
            // prefix.
            EXPECT_EQ(e.Meldung(), std::string("Database error: ") + (f.grund != nullptr ? f.grund : ""));
        }
        EXPECT_FALSE(db.InTransaction());
        auto set = DBODBCBauteiltypSet::Erzeuge(f.art, &db);
        set->Open();
        // A refused store adds no row; a stored one adds exactly one. This shows the check happens
        // before the type row is written.
        EXPECT_EQ(set->GetRecordCount(), typen + (f.grund == nullptr ? 1 : 0));
    }
    // A material takes µ from 0 only: the ceiling layer's -1 is no material's.
    SchichtmaterialZeile material;
    material.Name = "Folie";
    material.Mu = -1;
    // A material's µ of -1 is refused, even though a ceiling layer accepts it. µ 0 with lambda 0
    // is stored, and exactly one row named "Folie" exists afterwards.
    EXPECT_THROW(SpeichereSchichtmaterial(db, material), SqlError);
    material.Mu = 0;
    material.Lambda = 0;
    SpeichereSchichtmaterial(db, material);
    EXPECT_EQ(db.Query("SELECT count(*) FROM [Schicht] WHERE [Name] = 'Folie'").at(0).at(0), SqlValue{1LL});
    // What was stored is sound for the check of the user's copy.
    EXPECT_EQ(TabelleMitBeschaedigtenWerten(db.Handle(), BeziehungenDerDatei("Bestand2000.db")->wertebereiche), "");
}

// A build-up stored where the file-size limit of the process stops the
// write, as in a program started under `ulimit -f` (which ignores the
// limit's signal from its start): the reason in German, and the data base
// keeps every byte. Run in a child process, which alone has the limit.
TEST(Bestandsdatenbank, AStoreStoppedByAFileSizeLimitSaysSoAndKeepsTheFile)
{
    // Reads the whole file as bytes, so the file after the failed store can be compared with the
    // file before it.
    const auto datei = test::BestandFixture("grenze.db");
    const auto Inhalt = [&] {
        std::ifstream in(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string vorher = Inhalt();
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    // Only the child sets the size limit, so the parent's other tests keep writing freely. The
    // child reports its message through the pipe.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rohr[0]);
        // The limit is the file's current size, so any growth of the file fails.
        const test::Dateigroessengrenze grenze(vorher.size());
        // With the signal ignored, the oversized write fails with an error that SqlError can
        // report, instead of ending the child.
        IgnoriereDateigroessensignal();
        std::string meldung = "gespeichert";
        try {
            SqlDatabase db;
            db.Open(datei);
            auto schichten = DreiSchichten();
            // Three layer texts of 20000 characters ensure that storing must grow the file past
            // the limit.
            for (auto& s : schichten)
                s.Langtext = std::string(20000, 'l');
            SpeichereBauteiltyp(db, Bauteilart::Wand, NeuerTyp("Zu groß"), schichten);
        } catch (const SqlError& e) {
            meldung = e.Meldung();
        }
        // _exit skips the handlers the test framework registered in the parent's image. Exit code
        // 3 marks a message that was not fully written.
        const ssize_t n = ::write(rohr[1], meldung.data(), meldung.size());
        ::_exit(n == static_cast<ssize_t>(meldung.size()) ? 0 : 3);
    }
    ::close(rohr[1]);
    std::string meldung;
    char puffer[1024];
    // Reads until the child's end closes (0) or an error (-1), gathering the message in pieces of
    // up to 1024 bytes.
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        meldung.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child must have exited normally with 0, so the message arrived whole.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(meldung, "Database error: die Datei wird größer, als das System erlaubt");
    // The file must match byte for byte, and no journal may be left beside it.
    EXPECT_TRUE(Inhalt() == vorher);
    EXPECT_FALSE(std::filesystem::exists(datei.string() + "-journal"));
}

// A name with quotes and a semicolon is stored and found literally. An empty layer list gives a
// layer count of 0.
TEST(Bestandsdatenbank, NameWithApostropheIsStoredAndFound)
{
    const auto datei = test::BestandFixture("apostroph.db");
    SqlDatabase db;
    db.Open(datei);
    const std::string name = "Holzbalkendecke 'alt' ; DROP";
    SpeichereBauteiltyp(db, Bauteilart::Decke, NeuerTyp(name), {});
    DBODBCDeckeSet set(&db);
    set.Open();
    ASSERT_TRUE(set.FindByName(name));
    EXPECT_EQ(set.Name, name);
    EXPECT_EQ(set.Schichtzahl, 0);
    // A prefix of the stored name is not found, so FindByName matches the whole name.
    EXPECT_FALSE(set.FindByName("Holzbalkendecke "));
}

TEST(Bestandsdatenbank, DeletingATypeTakesItsLayersAlong)
{
    const auto datei = test::BestandFixture("loeschen.db");
    SqlDatabase db;
    db.Open(datei);

    // Through the browse set, standing on the type.
    DBODBCWandSet set(&db);
    set.Open();
    ASSERT_TRUE(set.FindByName("Eins"));
    set.LoescheMitSchichten();
    EXPECT_TRUE(set.IsDeleted());
    EXPECT_TRUE(LeseSchichtaufbau(db, Bauteilart::Wand, 1).empty());
    EXPECT_EQ(LeseSchichtaufbau(db, Bauteilart::Wand, 2).size(), 1u); // another type keeps its own

    // Deleting the type with the highest key: the next one stored gets that
    // key again and must not find old layers under it.
    const int key = SpeichereBauteiltyp(db, Bauteilart::Wand, NeuerTyp("Alt"), DreiSchichten());
    LoescheBauteiltyp(db, Bauteilart::Wand, key);
    const int wieder = SpeichereBauteiltyp(db, Bauteilart::Wand, NeuerTyp("Neu"), {});
    EXPECT_EQ(wieder, key);
    EXPECT_TRUE(LeseSchichtaufbau(db, Bauteilart::Wand, wieder).empty());
}

TEST(Bestandsdatenbank, MaterialCategoriesGlazingsFramesAndVersionOpen)
{
    const auto datei = test::BestandFixture("rest.db");
    SqlDatabase db;
    db.Open(datei);

    // The fixture has three categories. A lookup by name followed by Requery lands on "Dämmstoffe"
    // with key 2.
    DBODBCKategorieSet kategorien(&db);
    kategorien.Open();
    EXPECT_EQ(kategorien.GetRecordCount(), 3u);
    kategorien.SetLookup("Bezeichnung", "Dämmstoffe");
    kategorien.Requery();
    ASSERT_FALSE(kategorien.IsEOF());
    EXPECT_EQ(kategorien.Kennummer, 2);

    DBODBCSchichtSet schichten(&db);
    schichten.KatParam = 1;
    schichten.m_strFilter = DBODBCSchichtSet::Kategoriefilter;
    schichten.Open();
    EXPECT_EQ(Liste(schichten), (Namen{"Vollziegel", "Kalksandstein"}));
    // "Mineralwolle" is not among the two names category 1 listed, yet FindByName finds it from
    // the end of the set. Its search therefore reaches past the category filter.
    ASSERT_TRUE(schichten.FindByName("Mineralwolle"));
    EXPECT_DOUBLE_EQ(schichten.Lambda, 0.035);

    SchichtmaterialZeile eigen;
    eigen.Name = "Lehm 'grob'";
    eigen.Lambda = 0.9;
    eigen.Mu = 8;
    // A user's material with quotes in its name lands in the user category. Requerying that
    // category lists it alone.
    SpeichereSchichtmaterial(db, eigen);
    schichten.KatParam = DBODBCKategorieSet::Benutzerdefiniert;
    schichten.m_strFilter = DBODBCSchichtSet::Kategoriefilter;
    schichten.Requery();
    EXPECT_EQ(Liste(schichten), (Namen{"Lehm 'grob'"}));

    DBODBCVerglasungSet glas(&db);
    glas.Open();
    EXPECT_DOUBLE_EQ(glas.kWert, 5.8);
    EXPECT_DOUBLE_EQ(glas.gWert, 0.87);
    // The user glazing "Eigene" has category 0. It is compared as a double because the set keeps
    // this category as floating point.
    ASSERT_TRUE(glas.FindByName("Eigene"));
    EXPECT_DOUBLE_EQ(glas.Kategorie, 0.0);

    DBODBCRahmenSet rahmen(&db);
    rahmen.Open();
    EXPECT_EQ(rahmen.Name, "Holzrahmen");
    EXPECT_DOUBLE_EQ(rahmen.kWert, 2.0);

    // The version set yields the number and the date as stored in the fixture.
    DBODBCVersionsnummerSet version(&db);
    version.Open();
    EXPECT_EQ(version.VersionNr, 3);
    EXPECT_EQ(version.Datum, "2001-05-01");
}

// A stored boiler takes key 5, the next one in this fixture, and category 0 instead of the 3 that
// was given. The loss, which is never set, reads back as 0.
TEST(Bestandsdatenbank, StoredBoilerGetsTheNextKeyAndUserCategory)
{
    const auto datei = test::BestandFixture("kesselneu.db");
    SqlDatabase db;
    db.Open(datei);
    HeizkesselZeile k;
    k.Kategorie = 3;
    k.Name = "Mein Kessel";
    k.Kesselleistung = 18;
    k.Kesselnutzungsgrad = 0.91;
    k.Brennstoff = 5;
    k.BaujahrAb = 2001;
    k.BaujahrBis = 2010;
    EXPECT_EQ(SpeichereHeizkessel(db, k), 5);
    DBODBCHeizkesselSet set(&db);
    set.Open();
    ASSERT_TRUE(set.FindByName("Mein Kessel"));
    EXPECT_EQ(set.HeizungID, 5);
    EXPECT_EQ(set.Kategorie, 0);
    EXPECT_EQ(set.Brennstoff, 5);
    EXPECT_DOUBLE_EQ(set.Kesselnutzungsgrad, 0.91);
    EXPECT_DOUBLE_EQ(set.Abgasverlust, 0.0);
}

} // namespace
} // namespace zeva
