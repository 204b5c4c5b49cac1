#include "platform/Datenbankort.h"

#include "platform/Benutzerzeilen.h"
#include "platform/Dateigrund.h"
#include "platform/Dateischritte.h"
#include "platform/Fehlergrund.h"
#include "platform/RegularFile.h"
#include "platform/Seitenleser.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace zeva {

namespace fs = std::filesystem;

namespace {

// The German reason of a failure for the user's sentence: by code for the
// data base, by errno for the file system; never SQLite's English text nor
// the temporary file SqlDatabase names in brackets.
std::string Grund(const std::exception& e)
{
    if (const auto* sql = dynamic_cast<const SqlError*>(&e)) {
        const std::string grund = SqlGrund(sql->Code(), sql->SystemFehler());
        return grund.empty() ? "die Datenbank meldet einen unerwarteten Fehler" : grund;
    }
    if (dynamic_cast<const Fehlschlag*>(&e) != nullptr)
        return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return SqlGrund(SQLITE_NOMEM);
    return "unerwarteter Fehler";
}

fs::path Standdatei(const fs::path& kopie)
{
    fs::path p = kopie;
    p += ".vorlage";
    return p;
}

bool LeseStand(const fs::path& kopie, Vorlagenstand& stand)
{
    std::ifstream in(Standdatei(kopie));
    return static_cast<bool>(in >> stand.version >> stand.bauzeit);
}

// Written beside and renamed, so the note is never seen half-written. A
// note that cannot be written is no failure: without it the copy is renewed
// once more at the next start, which keeps every row.
void SchreibeStand(const fs::path& kopie, const Vorlagenstand& stand)
{
    const fs::path temp = MitProzess(Standdatei(kopie), ".neu");
    bool geschrieben = false;
    {
        std::ofstream out(temp, std::ios::trunc);
        out << stand.version << ' ' << stand.bauzeit << '\n';
        geschrieben = static_cast<bool>(out.flush());
    }
    std::error_code ec;
    if (geschrieben)
        fs::rename(temp, Standdatei(kopie), ec);
    if (!geschrieben || ec)
        fs::remove(temp, ec);
}

// Removes a fresh copy that failed, with its journal: a write SQLite could
// not finish (a full disk, the file-size limit of the process) leaves the
// journal for a rollback that nobody needs once the copy goes.
void VerwirfNeueKopie(const fs::path& neu)
{
    std::error_code ec;
    fs::remove(neu, ec);
    fs::path journal = neu;
    journal += "-journal";
    fs::remove(journal, ec);
}

// Whether the copy is due for renewal from a template of stand `stand`: it
// was made from an older template, or it has no note (a copy made before the
// notes were kept is renewed once; carrying the user's rows over loses
// nothing). The program that holds the lock renews a copy that is due; one
// that waits for it in vain judges by the same rule which copy it may write.
bool ZuErneuern(const Vorlagenstand* gemacht, const Vorlagenstand& stand)
{
    return gemacht == nullptr || IstNeuer(stand, *gemacht);
}

bool ZuErneuern(const fs::path& kopie, const Vorlagenstand& stand)
{
    Vorlagenstand gemacht;
    return ZuErneuern(LeseStand(kopie, gemacht) ? &gemacht : nullptr, stand);
}

// Makes a fresh copy of the template beside the old copy, carries the user's
// rows over and only then puts it in the old copy's place. The old copy is
// kept under a dated name until the new one is in place; while the renewal
// fails, the old copy itself is still in place, so its dated twin goes.
// The caller holds the lock.
void Erneuere(const fs::path& vorlage, const fs::path& kopie, const Vorlagenstand& stand,
              const Datenbankbeziehungen* beziehungen, std::chrono::milliseconds wartezeit)
{
    const fs::path neu = MitProzess(kopie, ".neu");
    const fs::path gesichert = DatierterName(kopie, "bis");
    std::error_code ec;
    try {
        // Read past SQLite, so before its lock below: closing a file of the
        // copy gives up every lock this process holds on it, SQLite's too.
        Kopiere(kopie, gesichert);
        // A program that opened the copy before (it started before the
        // update) may store into it. From the reading of the user's rows
        // until the fresh copy is in place it must not: its entry would go
        // with the old copy. The write lock waits for a store under way to
        // end, whose entry is then read with the others, and a store begun
        // meanwhile waits and is refused with its reason. A store into the
        // old copy after the rename SQLite refuses itself (the file it opened
        // has been replaced). Readers go on reading.
        SqlDatabase alt;
        alt.Open(kopie);
        sqlite3_busy_timeout(alt.Handle(), static_cast<int>(std::min<long long>(wartezeit.count(), INT_MAX)));
        SqlTransaction schreibsperre(alt);
        Kopiere(vorlage, neu);
        if (beziehungen != nullptr)
            UebernimmBenutzerzeilen(kopie, neu, *beziehungen);
        Sichere(neu);
        fs::rename(neu, kopie, ec);
        if (ec)
            throw Fehlschlag(ec);
    } catch (...) {
        VerwirfNeueKopie(neu);
        fs::remove(gesichert, ec);
        throw;
    }
    SichereOrdner(kopie.parent_path());
    // The new copy is in place with the user's rows: the dated one is no
    // longer the only copy of them.
    SchreibeStand(kopie, stand);
    fs::remove(gesichert, ec);
}

// SQLite's write lock of a data-base file (its reserved lock, with the
// shared lock under it), taken beside SQLite on a file that SQLite may not
// read (a damaged copy). While it is held, a store of another program cannot
// begin: SQLite's store waits for it and is refused with its reason when it
// lasts longer than that program's wait. A store under way when it is asked
// for is waited for (up to `wartezeit`), so its entry is in the file; a
// longer one throws SqlError (SQLITE_BUSY), the renewal's reason. Readers go
// on reading. The bytes are those SQLite's file format sets aside for its
// locks (from 1 GiB on, as long as the file is); the locks belong to this
// open file alone (open file description locks), not to the process as
// SQLite's own do: those would go with the first handle of the file this
// process closes, and the recovery opens and closes the file to read it.
class Schreibsperre {
public:
    Schreibsperre(const fs::path& datei, std::chrono::milliseconds wartezeit)
    {
        m_fd = ::open(datei.c_str(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0)
            throw Fehlschlag(std::error_code(errno, std::generic_category()));
        const auto ende = std::chrono::steady_clock::now() + wartezeit;
        while (!Nimm()) {
            // A system that knows no locks of an open file (a kernel before
            // 3.15) leaves the replacement as it was without them: better a
            // store lost there than a damaged copy never replaced.
            if (errno == EINVAL)
                return;
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                const std::error_code ec(errno, std::generic_category());
                ::close(m_fd);
                throw Fehlschlag(ec);
            }
            if (std::chrono::steady_clock::now() >= ende) {
                ::close(m_fd);
                throw SqlError("the data base is locked", SQLITE_BUSY);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Closing the file gives the locks up.
    ~Schreibsperre() { ::close(m_fd); }
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

private:
    static constexpr off_t Ausstehend = 0x40000000; // SQLite's pending byte
    static constexpr off_t Reserviert = Ausstehend + 1;
    static constexpr off_t Geteilt = Ausstehend + 2;
    static constexpr off_t GeteiltLaenge = 510;

    bool Setze(short art, off_t anfang, off_t laenge) const
    {
        struct flock f {};
        f.l_type = art;
        f.l_whence = SEEK_SET;
        f.l_start = anfang;
        f.l_len = laenge;
        return ::fcntl(m_fd, F_OFD_SETLK, &f) == 0;
    }

    // As SQLite takes them: the shared lock through the pending byte (which
    // a program about to write its store holds, so no new reader comes
    // between), then the reserved byte. Gives up what it took when the
    // next step fails, with errno of that failure.
    bool Nimm() const
    {
        if (!Setze(F_RDLCK, Ausstehend, 1))
            return false;
        const bool geteilt = Setze(F_RDLCK, Geteilt, GeteiltLaenge);
        const int fehler = errno;
        Setze(F_UNLCK, Ausstehend, 1);
        if (!geteilt) {
            errno = fehler;
            return false;
        }
        if (Setze(F_WRLCK, Reserviert, 1))
            return true;
        const int fehler2 = errno;
        Setze(F_UNLCK, Geteilt, GeteiltLaenge);
        errno = fehler2;
        return false;
    }

    int m_fd = -1;
};

struct Vorlagentabelle {
    std::string name;
    std::vector<Spalte> spalten;
};

// The tables of the template with their columns. A template that is no
// data base or is damaged judges nothing (copying it reports why); one
// that cannot be read now (no memory) throws SqlError, since without it
// no copy is proven sound.
std::vector<Vorlagentabelle> TabellenDerVorlage(const fs::path& vorlage)
{
    std::vector<Vorlagentabelle> tabellen;
    try {
        SqlDatabase db;
        db.Open(vorlage, true);
        for (const auto& zeile :
             db.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
            const auto* name = std::get_if<std::string>(&zeile[0]);
            if (name != nullptr)
                tabellen.push_back({*name, LiesSpaltenDerTabelle(db.Handle(), *name)});
        }
    } catch (const SqlError& e) {
        const int code = e.Code() & 0xff;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_CANTOPEN)
            throw;
        tabellen.clear();
    }
    return tabellen;
}

// Whether the file's length is that of the pages its head counts: a copy cut
// inside its last page (or grown by a stray write) passes SQLite's own check,
// which reads what the cut took as zeros. The count in the head is SQLite's
// only while the number written beside it matches its change counter; without
// it the length must still be whole pages.
bool LaengePasst(int fd)
{
    std::string kopf(100, '\0');
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || ::pread(fd, kopf.data(), kopf.size(), 0) != 100)
        return true; // too short for a head: SQLite's own reading judges it
    const auto groesse = static_cast<std::uintmax_t>(info.st_size);
    const auto Byte = [&](std::size_t i) { return static_cast<std::uintmax_t>(static_cast<unsigned char>(kopf[i])); };
    const auto Vier = [&](std::size_t i) { return (Byte(i) << 24) | (Byte(i + 1) << 16) | (Byte(i + 2) << 8) | Byte(i + 3); };
    std::uintmax_t seite = (Byte(16) << 8) | Byte(17);
    if (seite == 1)
        seite = 65536;
    if (seite < 512 || (seite & (seite - 1)) != 0)
        return true;
    if (groesse % seite != 0)
        return false;
    const std::uintmax_t seiten = Vier(28);
    return seiten == 0 || Vier(92) != Vier(24) || seiten * seite == groesse;
}

// Up to this size a copy gets SQLite's full check at every start (measured
// in the README).
constexpr std::uintmax_t GanzePruefungBis = 16 * 1024 * 1024;

// What the check of a copy found: why it is damaged, or why the check could
// not prove it sound (it could not run to its end), each in German; both
// empty for a sound copy.
struct Befund {
    std::string schaden;
    std::string ungeprueft;
};

// The finding for a failure of SQLite with the result code `rc`: damage
// when SQLite found the file damaged, or refused what the file holds (a
// schema of a format it does not know, a definition it cannot read: the
// statements of the check are the program's own), else a check that could
// not run (a lock another program held past the wait, no memory, a failing
// disk).
Befund BefundDesFehlers(int rc, int systemFehler = 0)
{
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {SqlGrund(rc), {}};
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
        return {SqlGrund(SQLITE_CORRUPT), {}};
    default:
        break;
    }
    const std::string grund = SqlGrund(rc, systemFehler);
    return {{}, grund.empty() ? "die Datenbank meldet einen unerwarteten Fehler" : grund};
}

// Checks the copy: damaged when PRAGMA integrity_check (quick_check above
// GanzePruefungBis) fails, its length is not that of its pages, a value is
// one no entry can have (TabelleMitBeschaedigtenWerten, with the ranges
// `beziehungen` declare), or (with `vorlage`) an entry of the user's is not
// whole (TabelleMitUnvollstaendigenEintraegen), or a table of the template is
// missing or its columns differ from the template's in name, order or
// declared type (a copy made from that template has them as it has; a
// definition that changed no longer fits the rows stored under it), and
// with `vorlagenzeilen` as well (the copy was made from this very template)
// a row of the template is missing from the copy or changed. Only a check
// that ran to its end proves a copy sound: one that could not (another
// program holds the copy under a lock longer than `wartezeit`, there is too
// little memory) says why.
Befund Schaden(const fs::path& kopie, const fs::path* vorlage, bool vorlagenzeilen,
               const Datenbankbeziehungen* beziehungen, std::chrono::milliseconds wartezeit)
{
    // The handles of the copy that read it beside SQLite are closed only
    // after SQLite's connection (so they are made before it): closing any
    // handle of a file gives up every lock the process holds on it, the
    // check's read transaction too, and another program could then store
    // while the check reads.
    struct Handle {
        int fd;
        ~Handle()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } const kopfLeser{::open(kopie.c_str(), O_RDONLY | O_CLOEXEC)};
    std::optional<Seitenleser> seiten;
    sqlite3* roh = nullptr;
    const int offen = sqlite3_open_v2(kopie.c_str(), &roh, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(roh, sqlite3_close_v2);
    if (offen != SQLITE_OK)
        return BefundDesFehlers(roh != nullptr ? sqlite3_extended_errcode(roh) : offen);
    sqlite3_extended_result_codes(roh, 1);
    sqlite3_busy_timeout(roh, static_cast<int>(std::min<long long>(wartezeit.count(), INT_MAX)));
    // One read transaction for the whole check: it sees one state of the
    // file, and a program that wants to write waits for its end.
    if (const int rc = sqlite3_exec(roh, "BEGIN", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return BefundDesFehlers(rc);
    // The full check also finds an index that disagrees with its table (a
    // page of another table copied over one of its pages, which the quick
    // check passes); on the copies users have it takes a few milliseconds,
    // on a copy of GanzePruefungBis about a tenth of a second. A larger copy
    // gets the quick check, which costs about half as much on large copies.
    std::error_code ec;
    const auto groesse = fs::file_size(kopie, ec);
    const char* const pruefung =
        !ec && groesse <= GanzePruefungBis ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    // The report lists the faults line by line; whether it is "ok" is all
    // that matters here, the user reads the German reason.
    std::string ergebnis;
    const int rc = sqlite3_exec(
        roh, pruefung,
        [](void* ziel, int, char** werte, char**) {
            auto& text = *static_cast<std::string*>(ziel);
            if (text.empty() && werte[0] != nullptr)
                text = werte[0];
            return 0;
        },
        &ergebnis, nullptr);
    if (rc != SQLITE_OK)
        return BefundDesFehlers(sqlite3_extended_errcode(roh), SystemfehlerDer(roh));
    if (ergebnis != "ok")
        return {SqlGrund(SQLITE_CORRUPT), {}};
    try {
        // A file cut to nothing opens as an empty data base: it holds no table.
        SqlStatement satz(roh, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        if (satz.Step() && satz.ColumnInt64(0) == 0)
            return {"die Datei enthält keine Tabellen", {}};
        if (!LaengePasst(kopfLeser.fd))
            return {LaengeWeichtAbGrund(), {}};
        const std::string tabelle = TabelleMitBeschaedigtenWerten(
            roh, beziehungen != nullptr ? beziehungen->wertebereiche : std::vector<Wertebereich>{});
        if (!tabelle.empty())
            return {WerteBeschaedigtGrund(tabelle), {}};
        // A leaf of a table of the user's rows copied over a leaf of another
        // table whose place its numbers fit: SQLite's check passes it where
        // no index covers the table, and the rows of the one table would be
        // offered as the other's. Its bytes show it, at the cost of one more
        // reading of the file (measured in Datenrettung.md).
        if (beziehungen != nullptr) {
            seiten.emplace(kopie, std::map<std::string, Seitenleser::Aufbau>{});
            for (const auto& bt : beziehungen->benutzertabellen) {
                std::vector<std::string> tabellen{bt.tabelle};
                for (const auto& a : bt.abhaengige)
                    tabellen.push_back(a.tabelle);
                for (const auto& t : tabellen)
                    if (seiten->HatKopiertesBlatt(t))
                        return {KopiertesBlattGrund(t), {}};
            }
        }
        if (vorlage == nullptr)
            return {};
        // What this program's store writes: a copy still to be renewed may
        // hold what an older one wrote, which the renewal judges.
        if (beziehungen != nullptr) {
            const std::string unvollstaendig = TabelleMitUnvollstaendigenEintraegen(roh, *beziehungen);
            if (!unvollstaendig.empty())
                return {EintraegeUnvollstaendigGrund(unvollstaendig), {}};
        }
        for (const auto& tabelle : TabellenDerVorlage(*vorlage)) {
            const auto spalten = LiesSpaltenDerTabelle(roh, tabelle.name);
            if (spalten.empty())
                return {TabelleFehltGrund(tabelle.name), {}};
            for (const auto& s : tabelle.spalten)
                if (std::none_of(spalten.begin(), spalten.end(), [&](const Spalte& k) { return k.name == s.name; }))
                    return {SpalteFehltGrund(tabelle.name, s.name), {}};
            const auto gleich = [](const Spalte& a, const Spalte& b) { return a.name == b.name && a.typ == b.typ; };
            if (!std::equal(spalten.begin(), spalten.end(), tabelle.spalten.begin(), tabelle.spalten.end(), gleich))
                return {SpaltenWeichenAbGrund(tabelle.name), {}};
        }
        // The template's own rows show a page of another table in a table's
        // place (two roots swapped, a page copied over another), which
        // SQLite's check passes where no index covers the table.
        if (vorlagenzeilen) {
            const std::string tabelle = TabelleMitVeraendertenVorlagenzeilen(roh, *vorlage);
            if (!tabelle.empty())
                return {VorlagenzeilenWeichenAbGrund(tabelle), {}};
        }
    } catch (const SqlError& e) {
        return BefundDesFehlers(e.Code(), e.SystemFehler());
    }
    return {};
}

std::string Anfuehrung(const fs::path& datei)
{
    return "\u201E" + datei.string() + "\u201C";
}

std::string NurLesenSatz(const fs::path& vorlage)
{
    return " Die mitgelieferte Datenbank " + Anfuehrung(vorlage) +
           " wird nur gelesen; eigene Einträge können nicht gespeichert werden.";
}

// A copy that is read only: said after the reason, before what happens next.
constexpr const char* KopieNurLesen = " Sie wird nur gelesen; eigene Einträge können nicht gespeichert werden.";

Datenbankwahl NurDieVorlage(const fs::path& vorlage, const fs::path& ordner, const std::string& grund)
{
    return {vorlage, true,
            "Im Ordner " + Anfuehrung(ordner) + " kann keine Kopie der Datenbank " +
                vorlage.filename().string() + " angelegt werden (" + grund + ")." + NurLesenSatz(vorlage) +
                " Der nächste Start versucht es erneut."};
}

// The copy exists but it or its folder cannot be written: it is used for
// reading only, and the user learns why before typing an entry that cannot
// be stored.
Datenbankwahl NurDieKopie(const fs::path& kopie, const std::error_code& ec)
{
    return {kopie, true,
            "Die Datenbank " + Anfuehrung(kopie) + " kann nicht beschrieben werden (" + DateiGrund(ec) + ")." +
                KopieNurLesen + " Der nächste Start versucht es erneut."};
}

// What lies in the copy's place when it is no regular file, looked at itself
// and not through a link: "ein Ordner", "ein symbolischer Verweis auf
// „/dev/zero“"; none for a regular file or nothing.
std::optional<std::string> KeineGewoehnlicheDatei(const fs::path& kopie)
{
    std::error_code ec;
    switch (fs::symlink_status(kopie, ec).type()) {
    case fs::file_type::none:
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return std::nullopt;
    case fs::file_type::symlink:
        return "ein symbolischer Verweis auf " + Anfuehrung(fs::read_symlink(kopie, ec));
    case fs::file_type::directory:
        return "ein Ordner";
    case fs::file_type::fifo:
        return "eine benannte Pipe";
    case fs::file_type::socket:
        return "ein Socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "eine Gerätedatei";
    default:
        return "eine Datei unbekannter Art";
    }
}

// Something other than a regular file lies in the copy's place: it is no
// copy the program made, and replacing it would drop what a link points to
// without a word. It stays as it is and the template is read until the user
// puts it right.
Datenbankwahl KeineKopie(const fs::path& vorlage, const fs::path& kopie, const std::string& art)
{
    return {vorlage, true,
            "An der Stelle der Datenbank " + Anfuehrung(kopie) + " liegt keine gewöhnliche Datei, sondern " + art +
                "; das Programm verändert dort nichts." + NurLesenSatz(vorlage) +
                " Entfernen Sie, was dort liegt, oder legen Sie die Datenbankdatei selbst dorthin; dann benutzt der "
                "nächste Start wieder eine Kopie."};
}

// The old copy stays in use when it cannot be renewed.
Datenbankwahl NichtErneuert(const fs::path& kopie, const std::string& grund)
{
    return {kopie, false,
            "Die Datenbank " + Anfuehrung(kopie) + " konnte nicht aktualisiert werden (" + grund +
                "). Die bisherige Kopie mit Ihren eigenen Einträgen bleibt in Gebrauch; der nächste Start "
                "versucht es erneut."};
}

std::string Eintraege(int anzahl)
{
    return anzahl == 1 ? "ein eigener Eintrag" : std::to_string(anzahl) + " eigene Einträge";
}

// What the carry-over from a damaged copy did, for the user: how many
// entries were carried, how many are known to be unreadable, and whether
// parts of the file could not be read at all.
std::string UebernahmeSatz(const Uebernahme& u, const fs::path& beiseite)
{
    std::string satz = " Übernommen " + std::string(u.uebernommen <= 1 ? "wurde " : "wurden ") +
                       (u.uebernommen == 0 ? std::string("kein eigener Eintrag") : Eintraege(u.uebernommen));
    if (u.unlesbar > 0)
        satz += "; " + Eintraege(u.unlesbar) + (u.unlesbar == 1 ? " ließ" : " ließen") +
                " sich nicht vollständig lesen";
    satz += ".";
    if (u.teileUnlesbar)
        satz += " Teile der Datei ließen sich nicht lesen; eigene Einträge, die dort standen, sind nur noch in " +
                Anfuehrung(beiseite) + ".";
    return satz;
}

// What the lock file says while the copy is checked for damage (which
// reads all of it) and while a damaged copy is being replaced.
constexpr const char* Pruefung = "pruefung";
constexpr const char* Wiederherstellung = "wiederherstellung";

// Another program checks the copy or replaces it because it is damaged,
// which may take longer than the wait: a copy that may be damaged is no copy
// to write into, and what is stored in a damaged one would be lost with it.
// The template is read until the next start.
Datenbankwahl WirdGeprueft(const fs::path& vorlage, const fs::path& kopie, const std::string& taetigkeit)
{
    return {vorlage, true,
            "Die Datenbank " + Anfuehrung(kopie) +
                (taetigkeit == Wiederherstellung
                     ? " wird gerade von einem anderen Programm wiederhergestellt, weil sie beschädigt ist."
                     : " wird gerade von einem anderen Programm geprüft.") +
                NurLesenSatz(vorlage) + " Der nächste Start benutzt wieder die Kopie."};
}

// Another program renews the copy (it is due for renewal) and holds the
// lock past the wait. An entry stored into the old copy now would be lost
// when the renewed copy takes its place, so the copy is read, for reading
// only. The old copy rather than the template: it shows the user's own
// entries, which the template lacks, and it stays whole meanwhile, since the
// renewal only reads it and lets no program store into it (Erneuere); a
// window opened once the renewed copy is in place reads that one, with the
// same entries.
Datenbankwahl WirdErneuert(const fs::path& kopie)
{
    return {kopie, true,
            "Die Datenbank " + Anfuehrung(kopie) + " wird gerade von einem anderen Programm aktualisiert." +
                KopieNurLesen + " Nach dem nächsten Start lassen sie sich wieder speichern."};
}

// The check of the copy could not run to its end, so it is not known to be
// sound: it is neither written nor set aside, the template is read until
// a start whose check runs proves it sound or replaces it.
Datenbankwahl NichtGeprueft(const fs::path& vorlage, const fs::path& kopie, const std::string& grund)
{
    return {vorlage, true,
            "Die Datenbank " + Anfuehrung(kopie) + " konnte nicht auf Schäden geprüft werden (" + grund + ")." +
                NurLesenSatz(vorlage) + " Der nächste Start prüft sie erneut."};
}

// Sets a damaged copy aside and puts a fresh copy of the template with the
// user's readable rows in its place. The caller holds the lock `sperre`,
// which tells a program that waits for it what is going on.
Datenbankwahl Ersetze(const fs::path& vorlage, const fs::path& kopie, const Vorlagenstand& stand,
                      const std::string& schaden, const Datenbankbeziehungen* beziehungen, Sperre& sperre,
                      Fortschrittsanzeige* fortschritt, std::chrono::milliseconds wartezeit)
{
    sperre.Vermerke(Wiederherstellung);
    // What a recovery killed before left beside the copy (its fresh copy,
    // perhaps large) goes first, before this one needs the room.
    RaeumeAuf(kopie, [](const fs::path&) { return false; });
    const fs::path neu = MitProzess(kopie, ".neu");
    const std::string anfang = "Die Datenbank " + Anfuehrung(kopie) + " ist beschädigt (" + schaden + ")";
    fs::path beiseite;
    Uebernahme uebernahme;
    std::error_code ec;
    try {
        Kopiere(vorlage, neu);
        // A program that opened the copy before may store into it. From the
        // moment it is set aside until the fresh copy is in its place it
        // must not: its entry would stay in the set-aside file only. As in
        // the renewal, a store under way is waited for (its entry is then in
        // the file the recovery reads) and one begun meanwhile waits and is
        // refused with its reason; once the fresh copy is in place, SQLite
        // refuses a store through a connection to the old one itself.
        const Schreibsperre schreibsperre(kopie, wartezeit);
        beiseite = SetzeBeiseite(kopie);
        // Read from the set-aside file, for reading only: it keeps its bytes.
        if (beziehungen != nullptr) {
            // The user learns that the program is at work, and how far.
            struct Ende {
                Fortschrittsanzeige* anzeige;
                ~Ende()
                {
                    if (anzeige != nullptr)
                        anzeige->Fertig();
                }
            } const ende{fortschritt};
            uebernahme = UebernimmBenutzerzeilen(beiseite, neu, *beziehungen, true, fortschritt);
        }
        Sichere(neu);
        fs::rename(neu, kopie, ec);
        if (ec)
            throw Fehlschlag(ec);
    } catch (const std::exception& e) {
        VerwirfNeueKopie(neu);
        // The damaged copy stays in its place with every byte, so its
        // set-aside twin goes: the next start sets it aside once, not once
        // more for every start that failed.
        if (!beiseite.empty())
            fs::remove(beiseite, ec);
        return {vorlage, true,
                anfang + " und konnte nicht ersetzt werden (" + Grund(e) + "); sie bleibt unverändert liegen." +
                    NurLesenSatz(vorlage) + " Der nächste Start versucht es erneut."};
    }
    SichereOrdner(kopie.parent_path());
    SchreibeStand(kopie, stand);
    return {kopie, false,
            anfang + ". Sie wurde als " + Anfuehrung(beiseite) +
                " beiseitegelegt und durch eine neue Kopie der mitgelieferten Datenbank ersetzt." +
                UebernahmeSatz(uebernahme, beiseite)};
}

} // namespace

Vorlagenstand StandDerVorlage(const fs::path& vorlage)
{
    Vorlagenstand stand;
    std::error_code ec;
    const auto zeit = fs::last_write_time(vorlage, ec);
    if (!ec)
        stand.bauzeit = std::chrono::duration_cast<std::chrono::nanoseconds>(zeit.time_since_epoch()).count();
    try {
        SqlDatabase db;
        db.Open(vorlage, true);
        if (!db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Versionsnummer'").empty()) {
            const auto zeilen = db.Query("SELECT CAST(MAX([Version-Nr]) AS INTEGER) FROM [Versionsnummer]");
            if (const auto* version = zeilen.empty() ? nullptr : std::get_if<long long>(&zeilen[0][0]))
                stand.version = *version;
        }
    } catch (const SqlError&) {
        // A template that cannot be read has no version; opening it reports why.
    }
    return stand;
}

bool IstNeuer(const Vorlagenstand& vorlage, const Vorlagenstand& kopie)
{
    if (vorlage.version >= 0 && kopie.version >= 0 && vorlage.version != kopie.version)
        return vorlage.version > kopie.version;
    return vorlage.bauzeit > kopie.bauzeit;
}

Datenbankwahl Datenbankdatei(const Datenbankort& ort, const std::string& dateiname)
{
    // Copying the template, renewing and replacing a copy under a file-size
    // limit fail with their German reason and leave nothing half-made.
    IgnoriereDateigroessensignal();
    const fs::path vorlage = ort.programmOrdner / "DB" / dateiname;
    std::error_code ec;
    const bool vorlageDa = fs::is_regular_file(vorlage, ec);
    if (ort.benutzerOrdner.empty()) {
        if (!vorlageDa)
            return {vorlage, true, {}};
        return {vorlage, true,
                "Für Ihre eigenen Einträge ist kein Datenordner bekannt, so dass keine Kopie der Datenbank " +
                    vorlage.filename().string() + " angelegt werden kann." + NurLesenSatz(vorlage)};
    }
    const fs::path ordner = ort.benutzerOrdner / "DB";
    const fs::path kopie = ordner / dateiname;
    if (!vorlageDa) {
        if (fs::is_regular_file(kopie, ec))
            return {kopie, false, {}};
        return {vorlage, true, {}};
    }

    fs::create_directories(ordner, ec);
    if (ec)
        return NurDieVorlage(vorlage, ordner, DateiGrund(ec));
    // Everything from here to the renamed copy runs under the lock, and every
    // look at the copy and its note is taken once the lock is held: a second
    // program finds the copy the first one made or renewed and uses it.
    Sperre sperre(kopie, ort.sperrfrist);
    if (const auto art = KeineGewoehnlicheDatei(kopie))
        return KeineKopie(vorlage, kopie, *art);
    const bool kopieDa = fs::is_regular_file(kopie, ec);
    if (!sperre.Gehalten()) {
        if (kopieDa) {
            if (sperre.Besetzt()) {
                const std::string taetigkeit = sperre.Taetigkeit();
                if (taetigkeit == Pruefung || taetigkeit == Wiederherstellung)
                    return WirdGeprueft(vorlage, kopie, taetigkeit);
                // Judged by the copy's own note, not the lock's: it holds
                // before the holder notes anything and where the lock file
                // takes no note, and it says "done" once the renewed copy is
                // in place.
                if (ZuErneuern(kopie, StandDerVorlage(vorlage)))
                    return WirdErneuert(kopie);
                return {kopie, false, {}};
            }
            if (const auto grund = NichtBeschreibbar(kopie))
                return NurDieKopie(kopie, *grund);
            if (!ZuErneuern(kopie, StandDerVorlage(vorlage)))
                return {kopie, false, {}};
            return NichtErneuert(kopie, sperre.Grund());
        }
        return NurDieVorlage(vorlage, ordner,
                             sperre.Besetzt() ? "ein anderes Programm legt sie gerade an" : sperre.Grund());
    }

    const Vorlagenstand stand = StandDerVorlage(vorlage);
    const Datenbankbeziehungen* beziehungen = BeziehungenDerDatei(dateiname);
    if (!kopieDa) {
        try {
            Kopiere(vorlage, kopie);
        } catch (const Fehlschlag& e) {
            return NurDieVorlage(vorlage, ordner, Grund(e));
        }
        SchreibeStand(kopie, stand);
        // What a first copy killed on the way (or one of another program)
        // left beside it goes as well.
        RaeumeAuf(kopie, [](const fs::path&) { return false; });
        return {kopie, false, {}};
    }
    if (const auto grund = NichtBeschreibbar(kopie))
        return NurDieKopie(kopie, *grund);
    // A copy without its note (made before the notes were kept) is renewed
    // once: carrying the user's rows over loses nothing. A copy that is to
    // be renewed may lack what the new template added; one that is not must
    // have every table and column of its template.
    Vorlagenstand gemacht;
    const bool vermerkt = LeseStand(kopie, gemacht);
    const bool erneuern = ZuErneuern(vermerkt ? &gemacht : nullptr, stand);
    // A copy a newer program made from its newer template holds that one's rows.
    const bool ausDieserVorlage = vermerkt && gemacht.version == stand.version && gemacht.bauzeit == stand.bauzeit;
    sperre.Vermerke(Pruefung);
    Befund befund;
    try {
        befund = Schaden(kopie, erneuern ? nullptr : &vorlage, ausDieserVorlage, beziehungen, ort.sperrfrist);
    } catch (const std::exception& e) {
        befund.ungeprueft = Grund(e);
    }
    sperre.Vermerke({});
    if (!befund.ungeprueft.empty())
        return NichtGeprueft(vorlage, kopie, befund.ungeprueft);
    if (!befund.schaden.empty())
        return Ersetze(vorlage, kopie, stand, befund.schaden, beziehungen, sperre, ort.fortschritt, ort.sperrfrist);
    if (erneuern) {
        try {
            Erneuere(vorlage, kopie, stand, beziehungen, ort.sperrfrist);
        } catch (const UnlesbareBenutzerzeilen& e) {
            return Ersetze(vorlage, kopie, stand, e.what(), beziehungen, sperre, ort.fortschritt, ort.sperrfrist);
        } catch (const std::exception& e) {
            return NichtErneuert(kopie, Grund(e));
        }
    }
    RaeumeAuf(kopie, [&](const fs::path& alt) {
        return beziehungen == nullptr || ZeilenEnthalten(alt, kopie, *beziehungen);
    });
    return {kopie, false, {}};
}

} // namespace zeva
