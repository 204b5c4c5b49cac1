// A damaged copy of a data base: every kind of damage is found, the copy is
// set aside and replaced, and exactly the rows that were whole are carried,
// whatever the damage cut or swapped.
#include "DatenbankortTestHilfen.h"

namespace zeva {
namespace {

using namespace datenbankort;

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
         false, false, " Übernommen wurde kein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        // The boilers hold a value fewer than their table has columns: none
        // of them fits it.
        {"Spalte gelöscht", [](const fs::path& k) { Ausfuehren(k, "ALTER TABLE [Heizkessel] DROP COLUMN [Brennstoff];"); },
         true, false, " Übernommen wurde ein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
        // The head names no page of a row: its pages read by the size under
        // which the first page reads whole.
        {"Kopf überschrieben",
         [](const fs::path& k) {
             std::fstream datei(k, std::ios::binary | std::ios::in | std::ios::out);
             datei << std::string(100, 'x');
         },
         true, true, " Übernommen wurden 2 eigene Einträge."},
        {"Länge null", [](const fs::path& k) { fs::resize_file(k, 0); }, false, false,
         " Übernommen wurde kein eigener Eintrag. Teile der Datei ließen sich nicht lesen"},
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
             // the second leaf too: reading on, the boiler comes twice. The
             // second leaf, reached by nothing now, fills its place again:
             // every page is read.
             const Baumseite oben = LeseBaumseite(k, KesselAufDreiBlaettern(k));
             SchreibeKind(k, oben.zellen.at(1), oben.rechts);
         },
         true, true, " Übernommen wurden 2 eigene Einträge."},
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
        // A value of a row of the template damaged: every page reads, the
        // template's row comes from the template, and nothing of the file
        // is left unread.
        {"U-Wert einer Wand der Vorlage null",
         [](const fs::path& k) { Ausfuehren(k, "UPDATE [Wand] SET [kWert] = 0 WHERE [Wand-ID] = 1;"); }, true, true,
         " Übernommen wurden 2 eigene Einträge.", "in der Tabelle [Wand] stehen beschädigte Werte"},
        {"Nullzeichen im Namen eines Kessels der Vorlage",
         [](const fs::path& k) {
             Ausfuehren(k, "UPDATE [Heizkessel] SET [Name] = 'Nieder' || char(0) || 'temperaturkessel' "
                           "WHERE [HeizungID] = 1;");
         },
         true, true, " Übernommen wurden 2 eigene Einträge.", "in der Tabelle [Heizkessel] stehen beschädigte Werte"},
        {"Text im U-Wert einer Wand der Vorlage",
         [](const fs::path& k) { Ausfuehren(k, "UPDATE [Wand] SET [kWert] = 'x' WHERE [Wand-ID] = 1;"); }, true, true,
         " Übernommen wurden 2 eigene Einträge.", "in der Tabelle [Wand] stehen beschädigte Werte"},
        // SQLite refuses to read a schema of a format it does not know (an
        // error, not "damaged"): the file is at fault, not the machine, and
        // its pages read.
        {"Format des Schemas im Kopf gekippt",
         [](const fs::path& k) { SchreibeByte(k, 47, static_cast<unsigned char>(Inhalt(k)[47] ^ 0x40)); }, true, true,
         " Übernommen wurden 2 eigene Einträge.", "die Datei ist beschädigt"},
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
        // Parts of the file are named unread only where a page, a cell or a
        // record could not be read.
        const std::string teile = "Teile der Datei ließen sich nicht lesen";
        EXPECT_EQ(fehler.find(teile) != std::string::npos, fall.satz.find(teile) != std::string::npos) << fehler;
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
         // Every cell's number is read: the row cut short is counted, and
         // no part of the file is said to be unread.
         true, 1, false, "die Datei ist nicht so lang, wie ihr Kopf angibt"},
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
         // The page was the long boiler's, which is counted.
         true, 1, false, "in der Tabelle [Heizkessel] stehen beschädigte Werte"},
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
         true, 1, false, ""},
        {"Nummer der letzten Zeile eines Blatts über den Schlüssel darüber gekippt",
         [](const fs::path& k) {
             // The last row of the first leaf gets a number above every
             // other: the leaf stands in order, but reaches over the key its
             // parent gives it by that one row. The leaf stays in its place
             // and the row costs only itself.
             const Baumseite blatt = LeseBaumseite(k, Blaetter(k, "Heizkessel").at(0));
             const Zelle zelle = blatt.zellen.back();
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
         false, 1, false, "in der Tabelle [Wand] stehen beschädigte Werte"},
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

} // namespace
} // namespace zeva
