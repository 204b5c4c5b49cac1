#include "platform/Datenbankort.h"

#include "platform/Fehlergrund.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace zeva {

namespace fs = std::filesystem;

namespace {

long long AlsZahl(const SqlValue& wert)
{
    if (const auto* i = std::get_if<long long>(&wert))
        return *i;
    if (const auto* d = std::get_if<double>(&wert))
        return static_cast<long long>(*d);
    return 0;
}

std::string AlsText(const SqlValue& wert)
{
    const auto* s = std::get_if<std::string>(&wert);
    return s != nullptr ? *s : std::string();
}

// A failure of one step of the file system, with its German reason only:
// the sentence the user reads names the real file itself, never a
// temporary one.
class Fehlschlag : public std::runtime_error {
public:
    explicit Fehlschlag(const std::error_code& ec) : std::runtime_error(DateiGrund(ec)) {}
};

// The German reason of a failure for the user's sentence: by code for the
// data base, by errno for the file system; never SQLite's English text nor
// the temporary file SqlDatabase names in brackets.
std::string Grund(const std::exception& e)
{
    if (const auto* sql = dynamic_cast<const SqlError*>(&e)) {
        const std::string grund = SqlGrund(sql->Code());
        return grund.empty() ? "die Datenbank meldet einen unerwarteten Fehler" : grund;
    }
    if (dynamic_cast<const Fehlschlag*>(&e) != nullptr)
        return e.what();
    return "unerwarteter Fehler";
}

// "<name>-<process id>": the temporary names of two programs never meet.
fs::path MitProzess(const fs::path& datei, const char* zusatz)
{
    fs::path p = datei;
    p += std::string(zusatz) + "-" + std::to_string(::getpid());
    return p;
}

// "file:/pfad/zu%20mir.db?mode=ro": the file for reading only, as ATTACH
// takes it.
std::string NurLesenUri(const fs::path& datei)
{
    std::string uri = "file:";
    static const char* const hex = "0123456789ABCDEF";
    for (const unsigned char c : datei.string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xF];
        }
    }
    return uri + "?mode=ro";
}

bool Hat(const std::vector<std::string>& spalten, const std::string& spalte)
{
    return std::find(spalten.begin(), spalten.end(), spalte) != spalten.end();
}

int Stelle(const std::vector<std::string>& spalten, const std::string& spalte)
{
    const auto it = std::find(spalten.begin(), spalten.end(), spalte);
    return it == spalten.end() ? -1 : static_cast<int>(it - spalten.begin());
}

std::string Liste(const std::vector<std::string>& namen)
{
    std::string text;
    for (const auto& n : namen)
        text += (text.empty() ? "" : ", ") + SqlName(n);
    return text;
}

// The columns of a table in order, empty when the data base has no such
// table (or its definition cannot be read).
std::vector<std::string> Spalten(sqlite3* db, const std::string& tabelle, std::string* schluessel = nullptr)
{
    std::vector<std::string> spalten;
    int schluesselteile = 0;
    try {
        // table_info: cid, name, type, notnull, dflt_value, pk
        SqlStatement satz(db, "PRAGMA main.table_info(" + SqlName(tabelle) + ")");
        while (satz.Step()) {
            spalten.push_back(AlsText(satz.Column(1)));
            if (satz.ColumnInt64(5) > 0) {
                ++schluesselteile;
                if (schluessel != nullptr)
                    *schluessel = spalten.back();
            }
        }
    } catch (const SqlError&) {
        spalten.clear();
    }
    if (schluessel != nullptr && schluesselteile != 1)
        schluessel->clear();
    return spalten;
}

std::vector<std::string> Gemeinsam(const std::vector<std::string>& neu, const std::vector<std::string>& alt)
{
    std::vector<std::string> spalten;
    for (const auto& s : neu)
        if (Hat(alt, s))
            spalten.push_back(s);
    return spalten;
}

using Zeile = std::vector<SqlValue>;

// The data base the user's rows are read from, for reading only. A damaged
// one is read with its schema checks relaxed (so that one broken table
// definition does not hide the others) and row by row: a page that cannot
// be read costs only its own rows, and the reading goes on behind it.
class Quelle {
public:
    Quelle(const fs::path& datei, bool beschaedigt) : m_beschaedigt(beschaedigt)
    {
        sqlite3* roh = nullptr;
        const int rc =
            sqlite3_open_v2(NurLesenUri(datei).c_str(), &roh, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        m_db.reset(roh);
        if (rc != SQLITE_OK) {
            if (!beschaedigt)
                ThrowSqlError(roh);
            m_db.reset();
            return;
        }
        sqlite3_extended_result_codes(roh, 1);
        sqlite3_busy_timeout(roh, 5000);
        if (beschaedigt)
            sqlite3_exec(roh, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    }

    bool Offen() const { return m_db != nullptr; }
    sqlite3* Db() const { return m_db.get(); }

    // The values of `spalten` of every readable row, in the order of the
    // rows. Sets `verloren` when rows could not be read (damaged only; a
    // sound data base throws SqlError).
    std::vector<Zeile> Zeilen(const std::string& tabelle, const std::vector<std::string>& spalten, bool& verloren)
    {
        std::vector<Zeile> zeilen;
        const std::string sql =
            "SELECT rowid, " + Liste(spalten) + " FROM " + SqlName(tabelle) + " WHERE rowid >= ? ORDER BY rowid";
        long long ab = std::numeric_limits<long long>::min();
        for (;;) {
            try {
                SqlStatement satz(m_db.get(), sql, {ab});
                while (satz.Step()) {
                    const long long id = satz.ColumnInt64(0);
                    Zeile zeile;
                    for (int i = 1; i < satz.ColumnCount(); ++i)
                        zeile.push_back(satz.Column(i));
                    zeilen.push_back(std::move(zeile));
                    if (id == std::numeric_limits<long long>::max())
                        return zeilen;
                    ab = id + 1;
                }
                return zeilen;
            } catch (const SqlError&) {
                if (!m_beschaedigt)
                    throw;
                verloren = true;
            }
            const auto weiter = NaechsteLesbare(sql, ab);
            if (!weiter)
                return zeilen;
            ab = *weiter;
        }
    }

private:
    // Whether the first row from `ab` on can be read in full.
    bool Lesbar(const std::string& sql, long long ab)
    {
        try {
            SqlStatement satz(m_db.get(), sql + " LIMIT 1", {ab});
            satz.Step();
            return true;
        } catch (const SqlError&) {
            return false;
        }
    }

    // Reading from `ab` on failed: the smallest start behind it from which
    // the next row can be read, found by doubling the step and then halving
    // the gap; none when nothing behind it can be read.
    std::optional<long long> NaechsteLesbare(const std::string& sql, long long ab)
    {
        constexpr long long Groesste = std::numeric_limits<long long>::max();
        long long schlecht = ab;
        long long gut = 0;
        for (long long schritt = 1;; schritt = schritt > Groesste / 2 ? Groesste : schritt * 2) {
            const long long versuch = schlecht > Groesste - schritt ? Groesste : schlecht + schritt;
            if (Lesbar(sql, versuch)) {
                gut = versuch;
                break;
            }
            if (versuch == Groesste)
                return std::nullopt;
            schlecht = versuch;
        }
        while (gut - schlecht > 1) {
            const long long mitte = schlecht + (gut - schlecht) / 2;
            (Lesbar(sql, mitte) ? gut : schlecht) = mitte;
        }
        return gut;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db{nullptr, sqlite3_close_v2};
    bool m_beschaedigt;
};

// [Kategorie] 0 marks a user row; NULL does not.
bool IstBenutzerzeile(const SqlValue& kategorie)
{
    if (const auto* i = std::get_if<long long>(&kategorie))
        return *i == 0;
    if (const auto* d = std::get_if<double>(&kategorie))
        return *d == 0.0;
    return false;
}

// Inserts a row into main.<tabelle>, keeping its key (column `schluessel`,
// -1 for none) where it is free and taking the next free one otherwise.
// Returns the key the row got.
long long FuegeEin(SqlDatabase& db, const std::string& tabelle, const std::vector<std::string>& spalten,
                   Zeile zeile, int schluessel)
{
    long long neuer = 0;
    if (schluessel >= 0) {
        auto& wert = zeile[static_cast<std::size_t>(schluessel)];
        neuer = AlsZahl(wert);
        const std::string& name = spalten[static_cast<std::size_t>(schluessel)];
        if (!db.Query("SELECT 1 FROM main." + SqlName(tabelle) + " WHERE " + SqlName(name) + " = ?", {neuer})
                 .empty())
            neuer = db.NextKey(tabelle, name);
        wert = neuer;
    }
    std::string marker;
    for (std::size_t i = 0; i < spalten.size(); ++i)
        marker += i == 0 ? "?" : ", ?";
    db.Execute("INSERT INTO main." + SqlName(tabelle) + " (" + Liste(spalten) + ") VALUES (" + marker + ")", zeile);
    return neuer;
}

// The rows of one dependent table as read from the old data base, by the
// owner's key they refer to.
struct Abhaengige {
    const Abhaengigkeit* erklaerung = nullptr;
    std::vector<std::string> spalten; // read and written
    int schluessel = -1;
    int verweis = -1;
    bool verloren = false; // some of its rows could not be read
    std::map<long long, std::vector<Zeile>> nachBesitzer;
};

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

// Puts the file's bytes on the disk. Every file is made durable this way
// before it is renamed into the place of the user's copy: otherwise a power
// cut after the rename may leave the name pointing at a file of zeros.
void Sichere(const fs::path& datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Fehlschlag(std::error_code(errno, std::generic_category()));
    const int rc = ::fsync(fd);
    const int fehler = errno;
    ::close(fd);
    if (rc != 0)
        throw Fehlschlag(std::error_code(fehler, std::generic_category()));
}

// The rename itself is durable once the folder is written out; a folder
// that cannot be synced leaves the rename to the system's own schedule.
void SichereOrdner(const fs::path& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies through a temporary name, so a copy cut short never passes for the
// user's data base at the next start.
void Kopiere(const fs::path& quelle, const fs::path& ziel)
{
    const fs::path temp = MitProzess(ziel, ".part");
    try {
        std::error_code ec;
        fs::copy_file(quelle, temp, fs::copy_options::overwrite_existing, ec);
        if (ec)
            throw Fehlschlag(ec);
        // The copy of a write-protected template is write-protected too.
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
        if (ec)
            throw Fehlschlag(ec);
        Sichere(temp);
        fs::rename(temp, ziel, ec);
        if (ec)
            throw Fehlschlag(ec);
    } catch (...) {
        std::error_code egal;
        if (!fs::is_directory(temp, egal))
            fs::remove(temp, egal);
        throw;
    }
    SichereOrdner(ziel.parent_path());
}

// "Bestand2000.db" -> "Bestand2000.<art>-2026-12-11-095012.db", and with a
// number from 2 on "Bestand2000.<art>-2026-12-11-095012-2.db".
fs::path DatierterName(const fs::path& kopie, const char* art, int nummer = 1)
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    char datum[32];
    std::strftime(datum, sizeof datum, "%Y-%m-%d-%H%M%S", &zeit);
    std::string name = kopie.stem().string() + "." + art + "-" + datum;
    if (nummer > 1)
        name += "-" + std::to_string(nummer);
    return kopie.parent_path() / (name + kopie.extension().string());
}

// Writes the bytes of `quelle` into a new file `ziel`; false, with nothing
// made, when a file of that name is there already. A copy cut short is
// removed.
bool KopiereInNeueDatei(const fs::path& quelle, const fs::path& ziel)
{
    // The name is taken first, so that only a file made here is written.
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw Fehlschlag(std::error_code(errno, std::generic_category()));
    }
    ::close(fd);
    try {
        std::error_code ec;
        fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, ec);
        if (ec)
            throw Fehlschlag(ec);
        Sichere(ziel);
    } catch (...) {
        std::error_code egal;
        fs::remove(ziel, egal);
        throw;
    }
    return true;
}

// Sets the damaged copy aside under a dated name that no file has yet: the
// file keeps its bytes and a set-aside file of a moment before is never
// replaced. The copy itself stays in place until its replacement is renamed
// over it; the set-aside file is a second name of it, or, where the file
// system has no second names (FAT, some network shares), a new file with its
// bytes.
fs::path SetzeBeiseite(const fs::path& kopie)
{
    for (int nummer = 1;; ++nummer) {
        const fs::path beiseite = DatierterName(kopie, "beschaedigt", nummer);
        if (::link(kopie.c_str(), beiseite.c_str()) == 0)
            return beiseite;
        if (errno != EEXIST && KopiereInNeueDatei(kopie, beiseite))
            return beiseite;
    }
}

// The exclusive lock of one copy: a lock file beside it ("<copy>.sperre"),
// locked with flock, so it is released when the process ends in any way.
// The file stays; removing it would let a third program lock a new file
// while the second still waits on the old one.
class Sperre {
public:
    Sperre(const fs::path& kopie, std::chrono::milliseconds frist)
    {
        fs::path datei = kopie;
        datei += ".sperre";
        m_fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            m_fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            m_grund = DateiGrund(std::error_code(errno, std::generic_category()));
            return;
        }
        const auto ende = std::chrono::steady_clock::now() + frist;
        for (;;) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_gehalten = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_grund = DateiGrund(std::error_code(errno, std::generic_category()));
                return;
            }
            if (std::chrono::steady_clock::now() >= ende) {
                m_besetzt = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    // Closing the file releases the lock.
    ~Sperre()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool Gehalten() const { return m_gehalten; }
    // Another program held it for the whole wait.
    bool Besetzt() const { return m_besetzt; }
    // Why the lock file could not be made or locked.
    const std::string& Grund() const { return m_grund; }

private:
    int m_fd = -1;
    bool m_gehalten = false;
    bool m_besetzt = false;
    std::string m_grund;
};

// Why the copy or its folder cannot be written (the copy cannot be opened
// for writing, or no file can be made beside it, as SQLite must for its
// journal); none when both can. Tried, not judged from the permissions:
// a read-only mount or a file attribute stops root as well.
std::optional<std::error_code> NichtBeschreibbar(const fs::path& kopie)
{
    const int fd = ::open(kopie.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return std::error_code(errno, std::generic_category());
    ::close(fd);
    const fs::path probe = MitProzess(kopie, ".probe");
    const int neu = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (neu < 0)
        return std::error_code(errno, std::generic_category());
    ::close(neu);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// The process id of a temporary file of the copy `name` ("<name>.neu-<pid>",
// "<name>.part-<pid>", "<name>.neu-<pid>-journal", "<name>.vorlage.neu-<pid>",
// "<stem>.bis-<date>.db.part-<pid>", ...); 0 for any other file.
pid_t ProzessDerTemporaeren(const std::string& datei, const fs::path& kopie)
{
    const std::string name = kopie.filename().string();
    const std::string bis = kopie.stem().string() + ".bis-";
    if (!datei.starts_with(name + ".") && !datei.starts_with(bis))
        return 0;
    // The last marker counts: "<name>.neu-<pid>.part-<pid>" is a copy cut short.
    std::size_t stelle = std::string::npos;
    const char* art = nullptr;
    for (const char* a : {".neu-", ".part-", ".probe-"}) {
        const auto s = datei.rfind(a);
        if (s != std::string::npos && (stelle == std::string::npos || s > stelle)) {
            stelle = s;
            art = a;
        }
    }
    if (art != nullptr) {
        const std::size_t ende = stelle + std::strlen(art);
        long long pid = 0;
        const auto [rest, fehler] = std::from_chars(datei.data() + ende, datei.data() + datei.size(), pid);
        if (fehler != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            return 0;
        const std::string_view nach(rest, static_cast<std::size_t>(datei.data() + datei.size() - rest));
        if (nach.empty() || nach == "-journal" || nach == "-wal" || nach == "-shm")
            return static_cast<pid_t>(pid);
        return 0;
    }
    return 0;
}

bool LaeuftNoch(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Whether every user row of `alt` is also in `kopie` (the same values in
// every column but the key).
bool ZeilenEnthalten(const fs::path& alt, const fs::path& kopie, const Datenbankbeziehungen& beziehungen)
{
    try {
        Quelle quelle(alt, false);
        Quelle ziel(kopie, false);
        for (const auto& bt : beziehungen.benutzertabellen) {
            auto spalten = Gemeinsam(Spalten(quelle.Db(), bt.tabelle), Spalten(ziel.Db(), bt.tabelle));
            if (!Hat(spalten, "Kategorie"))
                continue;
            spalten.erase(std::remove(spalten.begin(), spalten.end(), bt.schluessel), spalten.end());
            const int kategorie = Stelle(spalten, "Kategorie");
            bool verloren = false;
            std::string bedingung;
            for (const auto& s : spalten)
                bedingung += (bedingung.empty() ? "" : " AND ") + SqlName(s) + " IS ?";
            for (const auto& zeile : quelle.Zeilen(bt.tabelle, spalten, verloren)) {
                if (!IstBenutzerzeile(zeile[static_cast<std::size_t>(kategorie)]))
                    continue;
                SqlStatement satz(ziel.Db(), "SELECT 1 FROM " + SqlName(bt.tabelle) + " WHERE " + bedingung, zeile);
                if (!satz.Step())
                    return false;
            }
        }
    } catch (const SqlError&) {
        return false;
    }
    return true;
}

// Removes what renewals of programs that no longer run left beside the
// copy: their temporary files, and a dated old copy once its user rows are
// known to be in the copy. Files of a running program and set-aside damaged
// copies are never touched. The caller holds the lock and has found the
// copy sound.
void RaeumeAuf(const fs::path& kopie, const Datenbankbeziehungen* beziehungen)
{
    std::error_code ec;
    std::vector<fs::path> weg;
    for (const auto& eintrag : fs::directory_iterator(kopie.parent_path(), ec)) {
        const fs::path& datei = eintrag.path();
        const std::string name = datei.filename().string();
        const pid_t pid = ProzessDerTemporaeren(name, kopie);
        if (pid != 0) {
            if (pid != ::getpid() && !LaeuftNoch(pid))
                weg.push_back(datei);
        } else if (name.starts_with(kopie.stem().string() + ".bis-") && datei.extension() == kopie.extension()) {
            if (beziehungen == nullptr || ZeilenEnthalten(datei, kopie, *beziehungen))
                weg.push_back(datei);
        }
    }
    for (const auto& datei : weg)
        fs::remove(datei, ec);
}

// Makes a fresh copy of the template beside the old copy, carries the user's
// rows over and only then puts it in the old copy's place. The old copy is
// kept under a dated name until the new one is in place; while the renewal
// fails, the old copy itself is still in place, so its dated twin goes.
// The caller holds the lock.
void Erneuere(const fs::path& vorlage, const fs::path& kopie, const Vorlagenstand& stand,
              const Datenbankbeziehungen* beziehungen)
{
    const fs::path neu = MitProzess(kopie, ".neu");
    const fs::path gesichert = DatierterName(kopie, "bis");
    std::error_code ec;
    try {
        Kopiere(kopie, gesichert);
        Kopiere(vorlage, neu);
        if (beziehungen != nullptr)
            UebernimmBenutzerzeilen(kopie, neu, *beziehungen);
        Sichere(neu);
        fs::rename(neu, kopie, ec);
        if (ec)
            throw Fehlschlag(ec);
    } catch (...) {
        fs::remove(neu, ec);
        fs::remove(gesichert, ec);
        throw;
    }
    SichereOrdner(kopie.parent_path());
    // The new copy is in place with the user's rows: the dated one is no
    // longer the only copy of them.
    SchreibeStand(kopie, stand);
    fs::remove(gesichert, ec);
}

struct Vorlagentabelle {
    std::string name;
    std::vector<std::string> spalten;
};

std::vector<Vorlagentabelle> TabellenDerVorlage(const fs::path& vorlage)
{
    std::vector<Vorlagentabelle> tabellen;
    try {
        Quelle quelle(vorlage, false);
        std::vector<std::string> namen;
        SqlStatement satz(quelle.Db(),
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (satz.Step())
            namen.push_back(AlsText(satz.Column(0)));
        for (const auto& n : namen)
            tabellen.push_back({n, Spalten(quelle.Db(), n)});
    } catch (const SqlError&) {
        // A template that cannot be read judges nothing; copying it reports why.
    }
    return tabellen;
}

// Why the copy is damaged, in German, or empty when it is sound: PRAGMA
// quick_check fails, or (with `vorlage`) a table of the template is missing
// or lacks a column. Only damage counts: a copy that is merely busy or
// unreadable now is left alone (opening it reports why).
std::string Schaden(const fs::path& kopie, const fs::path* vorlage)
{
    sqlite3* roh = nullptr;
    const int offen = sqlite3_open_v2(kopie.c_str(), &roh, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(roh, sqlite3_close_v2);
    if (offen != SQLITE_OK)
        return {};
    sqlite3_busy_timeout(db.get(), 5000);
    // The report lists the faults line by line; whether it is "ok" is all
    // that matters here, the user reads the German reason.
    std::string ergebnis;
    const int rc = sqlite3_exec(
        db.get(), "PRAGMA quick_check",
        [](void* ziel, int, char** werte, char**) {
            auto& text = *static_cast<std::string*>(ziel);
            if (text.empty() && werte[0] != nullptr)
                text = werte[0];
            return 0;
        },
        &ergebnis, nullptr);
    if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
        return SqlGrund(rc);
    if (rc != SQLITE_OK)
        return {};
    if (ergebnis != "ok")
        return SqlGrund(SQLITE_CORRUPT);
    // A file cut to nothing opens as an empty data base: it holds no table.
    try {
        SqlStatement satz(db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        if (satz.Step() && satz.ColumnInt64(0) == 0)
            return "die Datei enthält keine Tabellen";
    } catch (const SqlError&) {
        return {};
    }
    if (vorlage == nullptr)
        return {};
    for (const auto& tabelle : TabellenDerVorlage(*vorlage)) {
        const auto spalten = Spalten(db.get(), tabelle.name);
        if (spalten.empty())
            return "die Tabelle " + SqlName(tabelle.name) + " fehlt";
        for (const auto& s : tabelle.spalten)
            if (!Hat(spalten, s))
                return "in der Tabelle " + SqlName(tabelle.name) + " fehlt die Spalte " + SqlName(s);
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
            "Die Datenbank " + Anfuehrung(kopie) + " kann nicht beschrieben werden (" + DateiGrund(ec) +
                "). Sie wird nur gelesen; eigene Einträge können nicht gespeichert werden. Der nächste Start "
                "versucht es erneut."};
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

// Sets a damaged copy aside and puts a fresh copy of the template with the
// user's readable rows in its place. The caller holds the lock.
Datenbankwahl Ersetze(const fs::path& vorlage, const fs::path& kopie, const Vorlagenstand& stand,
                      const std::string& schaden, const Datenbankbeziehungen* beziehungen)
{
    const fs::path neu = MitProzess(kopie, ".neu");
    const std::string anfang = "Die Datenbank " + Anfuehrung(kopie) + " ist beschädigt (" + schaden + ")";
    fs::path beiseite;
    Uebernahme uebernahme;
    std::error_code ec;
    try {
        Kopiere(vorlage, neu);
        beiseite = SetzeBeiseite(kopie);
        // Read from the set-aside file, for reading only: it keeps its bytes.
        if (beziehungen != nullptr)
            uebernahme = UebernimmBenutzerzeilen(beiseite, neu, *beziehungen, true);
        Sichere(neu);
        fs::rename(neu, kopie, ec);
        if (ec)
            throw Fehlschlag(ec);
    } catch (const std::exception& e) {
        fs::remove(neu, ec);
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
            const auto zeilen = db.Query("SELECT MAX([Version-Nr]) FROM [Versionsnummer]");
            if (!zeilen.empty() && !std::holds_alternative<std::monostate>(zeilen[0][0]))
                stand.version = AlsZahl(zeilen[0][0]);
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

Uebernahme UebernimmBenutzerzeilen(const fs::path& alt, const fs::path& neu, const Datenbankbeziehungen& beziehungen,
                                   bool beschaedigt)
{
    Uebernahme ergebnis;
    Quelle quelle(alt, beschaedigt);
    if (!quelle.Offen()) {
        ergebnis.teileUnlesbar = true;
        return ergebnis;
    }
    SqlDatabase db;
    db.Open(neu);
    SqlTransaction transaktion(db);
    for (const auto& bt : beziehungen.benutzertabellen) {
        std::string neuerSchluessel;
        const auto neuSpalten = Spalten(db.Handle(), bt.tabelle, &neuerSchluessel);
        if (neuSpalten.empty())
            continue; // the template has no such table
        const auto altSpalten = Spalten(quelle.Db(), bt.tabelle);
        if (altSpalten.empty()) {
            ergebnis.teileUnlesbar = ergebnis.teileUnlesbar || beschaedigt;
            continue;
        }
        const auto spalten = Gemeinsam(neuSpalten, altSpalten);
        const int kategorie = Stelle(spalten, "Kategorie");
        if (kategorie < 0)
            continue;
        const int schluessel = neuerSchluessel == bt.schluessel ? Stelle(spalten, bt.schluessel) : -1;
        const int anzahl = bt.anzahl.empty() ? -1 : Stelle(spalten, bt.anzahl);

        // The dependent rows first, by the key of the row they belong to.
        std::vector<Abhaengige> abhaengige;
        if (schluessel >= 0) {
            for (const auto& a : bt.abhaengige) {
                Abhaengige abh;
                abh.erklaerung = &a;
                std::string abhSchluessel;
                const auto neuAbh = Spalten(db.Handle(), a.tabelle, &abhSchluessel);
                if (neuAbh.empty())
                    continue;
                const auto altAbh = Spalten(quelle.Db(), a.tabelle);
                abh.spalten = Gemeinsam(neuAbh, altAbh);
                abh.verweis = Stelle(abh.spalten, a.verweis);
                abh.schluessel = Stelle(abh.spalten, abhSchluessel);
                if (abh.verweis < 0) {
                    // Lost with its table in a damaged copy; an old template
                    // without it had no such rows.
                    abh.verloren = beschaedigt;
                } else {
                    for (auto& zeile : quelle.Zeilen(a.tabelle, abh.spalten, abh.verloren)) {
                        const long long besitzer = AlsZahl(zeile[static_cast<std::size_t>(abh.verweis)]);
                        abh.nachBesitzer[besitzer].push_back(std::move(zeile));
                    }
                }
                abhaengige.push_back(std::move(abh));
            }
        }

        bool verloren = false;
        for (auto& zeile : quelle.Zeilen(bt.tabelle, spalten, verloren)) {
            if (!IstBenutzerzeile(zeile[static_cast<std::size_t>(kategorie)]))
                continue;
            const long long alterSchluessel = schluessel >= 0 ? AlsZahl(zeile[static_cast<std::size_t>(schluessel)]) : 0;
            // A build-up goes over only with all its layers: where some of
            // them could not be read, only a row that says how many it has
            // shows whether this one's are complete.
            bool vollstaendig = true;
            for (const auto& abh : abhaengige) {
                if (!abh.verloren)
                    continue;
                const auto it = abh.nachBesitzer.find(alterSchluessel);
                const std::size_t gelesen = it == abh.nachBesitzer.end() ? 0 : it->second.size();
                vollstaendig = vollstaendig && anzahl >= 0 &&
                               std::holds_alternative<long long>(zeile[static_cast<std::size_t>(anzahl)]) &&
                               AlsZahl(zeile[static_cast<std::size_t>(anzahl)]) == static_cast<long long>(gelesen);
            }
            if (!vollstaendig) {
                ++ergebnis.unlesbar;
                continue;
            }
            const auto Uebertrage = [&] {
                const long long neuerWert = FuegeEin(db, bt.tabelle, spalten, zeile, schluessel);
                for (const auto& abh : abhaengige) {
                    const auto it = abh.nachBesitzer.find(alterSchluessel);
                    if (it == abh.nachBesitzer.end())
                        continue;
                    for (auto teil : it->second) {
                        teil[static_cast<std::size_t>(abh.verweis)] = neuerWert;
                        FuegeEin(db, abh.erklaerung->tabelle, abh.spalten, std::move(teil), abh.schluessel);
                    }
                }
            };
            if (!beschaedigt) {
                Uebertrage();
            } else {
                // A row that is garbage is refused by the new table; it costs
                // only itself and its layers.
                db.Execute("SAVEPOINT zeile");
                try {
                    Uebertrage();
                    db.Execute("RELEASE zeile");
                } catch (const SqlError&) {
                    db.Execute("ROLLBACK TO zeile");
                    db.Execute("RELEASE zeile");
                    ++ergebnis.unlesbar;
                    continue;
                }
            }
            ++ergebnis.uebernommen;
        }
        ergebnis.teileUnlesbar = ergebnis.teileUnlesbar || verloren;
    }
    transaktion.Commit();
    return ergebnis;
}

Datenbankwahl Datenbankdatei(const Datenbankort& ort, const std::string& dateiname)
{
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
    const Sperre sperre(kopie, ort.sperrfrist);
    const bool kopieDa = fs::is_regular_file(kopie, ec);
    if (!sperre.Gehalten()) {
        if (kopieDa) {
            if (sperre.Besetzt())
                return {kopie, false, {}};
            if (const auto grund = NichtBeschreibbar(kopie))
                return NurDieKopie(kopie, *grund);
            Vorlagenstand gemacht;
            if (LeseStand(kopie, gemacht) && !IstNeuer(StandDerVorlage(vorlage), gemacht))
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
        return {kopie, false, {}};
    }
    if (const auto grund = NichtBeschreibbar(kopie))
        return NurDieKopie(kopie, *grund);
    // A copy without its note (made before the notes were kept) is renewed
    // once: carrying the user's rows over loses nothing. A copy that is to
    // be renewed may lack what the new template added; one that is not must
    // have every table and column of its template.
    Vorlagenstand gemacht;
    const bool erneuern = !LeseStand(kopie, gemacht) || IstNeuer(stand, gemacht);
    const std::string schaden = Schaden(kopie, erneuern ? nullptr : &vorlage);
    if (!schaden.empty())
        return Ersetze(vorlage, kopie, stand, schaden, beziehungen);
    if (erneuern) {
        try {
            Erneuere(vorlage, kopie, stand, beziehungen);
        } catch (const std::exception& e) {
            return NichtErneuert(kopie, Grund(e));
        }
    }
    RaeumeAuf(kopie, beziehungen);
    return {kopie, false, {}};
}

} // namespace zeva
