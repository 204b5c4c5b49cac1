// The recovery and renewal of a data-base copy under failures: a second
// program that waits or stores meanwhile, a disk that fails or holds, a file
// system without hard links, a file-size limit, a killed recovery or
// renewal, a copy whose index disagrees with its table.
#include "DatenbankortTestHilfen.h"
#include "platform/Fehlergrund.h"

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

using namespace datenbankort;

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

// Another program that stores boilers into the copy at named moments, one
// after another as the test asks: the first store is begun (its entry
// written, not committed) before anything else happens and ends with the
// second step; the middle ones go through that same connection, which then
// waits no longer than a moment for a lock; the last one through a
// connection opened anew. What each store answered is kept by its moment.
class SpeicherndesProgramm {
public:
    SpeicherndesProgramm(const fs::path& kopie, std::vector<const char*> momente)
        : m_kopie(kopie), m_momente(std::move(momente)), m_ergebnis(m_momente.size()),
          m_anderes(Schritte())
    {
    }

    // Begins the first store; gives SQLite's answer to its write.
    std::string Beginne() { return m_anderes.Naechster(); }

    // Runs store `i` (0: the first one's commit); they come in order.
    void Speichere(std::size_t i) { m_ergebnis[i] = m_anderes.Naechster(); }

    int Ergebnis(std::size_t i) const { return std::stoi(m_ergebnis[i]); }

    // The moments whose store was reported done; every store refused says
    // why in German.
    std::vector<std::string> Gespeicherte() const
    {
        std::vector<std::string> namen;
        for (std::size_t i = 0; i < m_momente.size(); ++i) {
            SCOPED_TRACE(m_momente[i]);
            if (m_ergebnis[i] == "0") {
                namen.emplace_back(m_momente[i]);
                continue;
            }
            const std::string grund = SqlGrund(Ergebnis(i));
            EXPECT_NE(grund, "");
            PruefeDeutsch(grund);
        }
        return namen;
    }

private:
    std::string Einfuegen(std::size_t i) const
    {
        return "INSERT INTO [Heizkessel] VALUES (" + std::to_string(10 + i) + ", 0, '" + m_momente[i] + "', 1);";
    }

    static void Oeffne(const fs::path& datei, sqlite3** db)
    {
        sqlite3_open_v2(datei.c_str(), db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_extended_result_codes(*db, 1);
    }

    std::vector<std::function<std::string()>> Schritte()
    {
        std::vector<std::function<std::string()>> schritte = {
            [this] {
                Oeffne(m_kopie, &m_alt);
                return zeva::Ergebnis(m_alt, "BEGIN IMMEDIATE; " + Einfuegen(0));
            },
            [this] {
                // It waits for the other program's reading of the copy, if it must.
                sqlite3_busy_timeout(m_alt, 60000);
                return zeva::Ergebnis(m_alt, "COMMIT");
            },
        };
        for (std::size_t i = 1; i + 1 < m_momente.size(); ++i)
            schritte.emplace_back([this, i] {
                sqlite3_busy_timeout(m_alt, 100);
                return zeva::Ergebnis(m_alt, Einfuegen(i));
            });
        schritte.emplace_back([this] {
            Oeffne(m_kopie, &m_neu);
            return zeva::Ergebnis(m_neu, Einfuegen(m_momente.size() - 1));
        });
        return schritte;
    }

    fs::path m_kopie;
    std::vector<const char*> m_momente;
    std::vector<std::string> m_ergebnis;
    // The connections live in the other process, which has its own copy of them.
    sqlite3* m_alt = nullptr;
    sqlite3* m_neu = nullptr;
    AnderesProgramm m_anderes;
};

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

    SpeicherndesProgramm anderes(kopie, {"vor der Aktualisierung begonnen", "während der Aktualisierung",
                                         "danach in die alte Kopie", "danach neu geöffnet"});
    // The store is under way: its entry is written, not yet committed.
    ASSERT_EQ(anderes.Beginne(), "0");

    g_syncHaelt = false;
    g_syncHalten = true;
    Datenbankwahl erste;
    ort.sperrfrist = std::chrono::seconds(60);
    std::thread erstesProgramm([&] { erste = Datenbankdatei(ort, "Bestand2000.db"); });
    // The renewal comes as far as it can while the store is under way.
    for (int i = 0; i < 1000 && !g_syncHaelt.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    anderes.Speichere(0);
    for (int i = 0; i < 60000 && !g_syncHaelt.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool haelt = g_syncHaelt.load();
    anderes.Speichere(1);
    g_syncHalten = false;
    erstesProgramm.join();
    ASSERT_TRUE(haelt) << "the renewal never came to its fresh copy";
    anderes.Speichere(2);
    anderes.Speichere(3);

    EXPECT_EQ(erste.datei, kopie);
    EXPECT_EQ(erste.meldung, "");
    EXPECT_EQ(anderes.Ergebnis(0), SQLITE_OK);
    EXPECT_EQ(anderes.Ergebnis(1), SQLITE_BUSY);
    EXPECT_EQ(anderes.Ergebnis(2), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(anderes.Ergebnis(3), SQLITE_OK);
    std::vector<std::string> erwartet = anderes.Gespeicherte();
    erwartet.insert(erwartet.end(), {"Brennwertkessel", "Mein Kessel", "Niedertemperaturkessel"});
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] ORDER BY 1"), erwartet);
    EXPECT_EQ(SqlGrund(SQLITE_READONLY_DBMOVED), "die Datenbank wurde inzwischen von einem anderen Programm ersetzt");
    EXPECT_EQ(UebrigeDateien(), NurKopieUndIhreDateien);
}

// Another program that stores into the copy while a damaged copy is
// replaced loses no entry, as during a renewal: a store under way when the
// replacement begins is waited for and its entry carried into the fresh
// copy; one begun while the recovery reads the set-aside file (at its first
// step of progress, and at its last, when every row is read) waits and is
// refused with its reason, and so is one through a connection opened to the
// old copy once the fresh copy is in its place. Every entry the other
// program was told it stored is in the fresh copy, and the message counts
// it.
TEST_F(DatenbankortTest, AReplacementLosesNoEntryAnotherProgramStoresMeanwhile)
{
    KopieMit(BestandSchema, BenutzerZeilen);
    // A row of the template changed: SQLite reads and writes the copy as
    // ever, the start finds it damaged.
    Ausfuehren(kopie, "UPDATE [Kategorie] SET [Bezeichnung] = 'Holz' WHERE [Kennummer] = 3;");

    SpeicherndesProgramm anderes(kopie, {"vor der Wiederherstellung begonnen", "beim ersten Schritt",
                                         "beim letzten Schritt", "danach in die alte Kopie",
                                         "danach neu geöffnet"});
    // The store is under way: its entry is written, not yet committed.
    ASSERT_EQ(anderes.Beginne(), "0");

    // The stores at the recovery's steps run in the replacing program's
    // thread, once the store under way has ended.
    std::atomic<bool> beendet{false};
    const auto NachDemBeendeten = [&](std::size_t i) {
        while (!beendet.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        anderes.Speichere(i);
    };
    Mitschrift mitschrift;
    mitschrift.beimErsten = [&] { NachDemBeendeten(1); };
    mitschrift.beimEnde = [&] { NachDemBeendeten(2); };
    ort.fortschritt = &mitschrift;
    ort.sperrfrist = std::chrono::seconds(60);
    Datenbankwahl erste;
    std::thread erstesProgramm([&] { erste = Datenbankdatei(ort, "Bestand2000.db"); });
    // The store under way ends once the replacement has begun.
    fs::path sperrdatei = kopie;
    sperrdatei += ".sperre";
    for (int i = 0; i < 60000 && Inhalt(sperrdatei) != "wiederherstellung"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    anderes.Speichere(0);
    beendet = true;
    erstesProgramm.join();
    anderes.Speichere(3);
    anderes.Speichere(4);

    ASSERT_EQ(erste.datei, kopie) << erste.meldung;
    EXPECT_EQ(erste.meldung.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (", 0), 0U)
        << erste.meldung;
    EXPECT_EQ(mitschrift.fertig, 1);
    EXPECT_EQ(anderes.Ergebnis(0), SQLITE_OK);
    EXPECT_EQ(anderes.Ergebnis(1), SQLITE_BUSY);
    EXPECT_EQ(anderes.Ergebnis(2), SQLITE_BUSY);
    EXPECT_EQ(anderes.Ergebnis(3), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(anderes.Ergebnis(4), SQLITE_OK);
    std::vector<std::string> erwartet = anderes.Gespeicherte();
    // The entries stored before the fresh copy took the old one's place.
    int gespeichertVorher = 0;
    for (std::size_t i = 0; i < 3; ++i)
        gespeichertVorher += anderes.Ergebnis(i) == SQLITE_OK ? 1 : 0;
    erwartet.insert(erwartet.end(), {"Mein Kessel", "Niedertemperaturkessel"});
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(Zeilen(kopie, "SELECT [Name] FROM [Heizkessel] ORDER BY 1"), erwartet);
    // The wall, the boiler stored before, and each entry stored meanwhile.
    EXPECT_NE(erste.meldung.find(" Übernommen wurden " + std::to_string(2 + gespeichertVorher) + " eigene Einträge."),
              std::string::npos)
        << erste.meldung;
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
        // The program that waits for the other's copy waits as long as it
        // takes: a busy machine must not turn the wait into a read-only start.
        ort.sperrfrist = LangeWartezeit;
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

        // A structured binding is no variable a lambda may capture before
        // C++20's change reached clang 14: take its value.
        const bool mitPuffer = ueberDenPuffer;
        const StartUnterGrenze start = [&] {
            const std::optional<KleinerSeitenpuffer> puffer =
                mitPuffer ? std::optional<KleinerSeitenpuffer>(std::in_place) : std::nullopt;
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
