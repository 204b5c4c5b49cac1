#include "platform/Benutzerzeilen.h"

#include "platform/Fehlergrund.h"
#include "platform/RegularFile.h"
#include "platform/Seitenleser.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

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

// The names of a table's columns in order; with `schluessel`, the name of
// its key when the key is one column (else empty).
std::vector<std::string> Spalten(sqlite3* db, const std::string& tabelle, std::string* schluessel = nullptr)
{
    std::vector<std::string> namen;
    int schluesselteile = 0;
    for (const auto& s : SpaltenDerTabelle(db, tabelle)) {
        namen.push_back(s.name);
        if (s.schluessel) {
            ++schluesselteile;
            if (schluessel != nullptr)
                *schluessel = s.name;
        }
    }
    if (schluessel != nullptr && schluesselteile != 1)
        schluessel->clear();
    return namen;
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

// A row as read from the old data base. In a damaged one a value that did not
// come whole from the file is none, and the row is not whole.
struct Gelesen {
    Zeile werte;
    bool ganz = true;
};

// How SQLite reads a declared type: the kind of value a column of it holds.
enum class Affinitaet { Ganzzahl, Text, Beliebig, Zahl };

Affinitaet AffinitaetDes(std::string typ)
{
    for (auto& c : typ)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto hat = [&](const char* teil) { return typ.find(teil) != std::string::npos; };
    if (hat("INT"))
        return Affinitaet::Ganzzahl;
    if (hat("CHAR") || hat("CLOB") || hat("TEXT"))
        return Affinitaet::Text;
    if (hat("BLOB") || typ.empty())
        return Affinitaet::Beliebig;
    return Affinitaet::Zahl;
}

// Whether a value of this kind can stand in the column: a column of text
// holds text (SQLite turns a number stored there into text), one of numbers
// holds numbers; NULL where the column allows it.
bool Passt(const SqlValue& wert, const Spalte& spalte)
{
    if (std::holds_alternative<std::monostate>(wert))
        return !spalte.nichtNull;
    switch (AffinitaetDes(spalte.typ)) {
    case Affinitaet::Text:
        return std::holds_alternative<std::string>(wert);
    case Affinitaet::Ganzzahl:
    case Affinitaet::Zahl:
        return !std::holds_alternative<std::string>(wert);
    case Affinitaet::Beliebig:
        break;
    }
    return true;
}

// The table's INTEGER PRIMARY KEY: its value is the row's number, and the
// record holds NULL in its place. -1 without one.
int Zeilennummernspalte(const std::vector<Spalte>& spalten)
{
    int stelle = -1;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        if (!spalten[i].schluessel)
            continue;
        if (stelle >= 0)
            return -1;
        std::string typ = spalten[i].typ;
        for (auto& c : typ)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (typ != "INTEGER")
            return -1;
        stelle = static_cast<int>(i);
    }
    return stelle;
}

// Which records of a table stand in order: the longest run of rising row
// numbers (not necessarily adjacent) in the order of the tree. A record
// whose number fell out of order costs only itself; the records behind it
// are read as the tree holds them.
std::vector<bool> InOrdnung(const std::vector<Seitenleser::Datensatz>& saetze)
{
    std::vector<std::size_t> enden;            // index of the last record of the best run of each length
    std::vector<std::size_t> vorher(saetze.size());
    constexpr std::size_t Keiner = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const auto pos = std::lower_bound(enden.begin(), enden.end(), saetze[i].nummer,
                                          [&](std::size_t e, long long n) { return saetze[e].nummer < n; });
        vorher[i] = pos == enden.begin() ? Keiner : *(pos - 1);
        if (pos == enden.end())
            enden.push_back(i);
        else
            *pos = i;
    }
    std::vector<bool> drin(saetze.size(), false);
    for (std::size_t i = enden.empty() ? Keiner : enden.back(); i != Keiner; i = vorher[i])
        drin[i] = true;
    return drin;
}

// The data base the user's rows are read from, for reading only. A sound one
// is read through SQLite. A damaged one is read from its bytes, page by page
// (Seitenleser): every page that is still whole gives its rows, a cut page
// as many as it still holds whole, and its rows are read by the columns the
// template declares, not by the damaged file's own definition.
class Quelle {
public:
    Quelle(const fs::path& datei, bool beschaedigt, const std::vector<Wertebereich>& bereiche = {})
        : m_beschaedigt(beschaedigt), m_bereiche(bereiche)
    {
        if (beschaedigt) {
            std::error_code ec;
            const auto groesse = fs::file_size(datei, ec);
            if (ec)
                return;
            try {
                m_leser.emplace(ReadRegularFile(datei, static_cast<std::size_t>(groesse)));
            } catch (const FileReadError&) {
            }
            return;
        }
        sqlite3* roh = nullptr;
        const int rc =
            sqlite3_open_v2(NurLesenUri(datei).c_str(), &roh, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        m_db.reset(roh);
        if (rc != SQLITE_OK)
            ThrowSqlError(roh);
        sqlite3_extended_result_codes(roh, 1);
        sqlite3_busy_timeout(roh, 5000);
        // SQLite reads lazily: a file that is no data base would pass for one
        // without tables.
        if (sqlite3_exec(roh, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            ThrowSqlError(roh);
    }

    bool Offen() const { return m_beschaedigt ? m_leser && m_leser->Lesbar() : m_db != nullptr; }
    sqlite3* Db() const { return m_db.get(); }

    // The names of the columns a row of `tabelle` is read by: a sound data
    // base's own; in a damaged one those of `vorlage` (the template's
    // definition of the table), when the file still names the table. Empty
    // when it has no such table.
    std::vector<std::string> Spalten(const std::string& tabelle, const std::vector<Spalte>& vorlage)
    {
        if (!m_beschaedigt)
            return zeva::Spalten(m_db.get(), tabelle);
        if (!m_leser->Wurzeln().contains(tabelle))
            return {};
        m_definition[tabelle] = vorlage;
        std::vector<std::string> namen;
        for (const auto& s : vorlage)
            namen.push_back(s.name);
        return namen;
    }

    // The values of `spalten` of every readable row, in the order of the
    // rows. A sound data base throws SqlError when it cannot be read. In a
    // damaged one `verloren` is set when rows could not be read; a row is
    // whole only when every byte of it came from the file, its number stands
    // in order, it holds as many values as its table has columns, and no
    // value is damaged (a text with a NUL byte, a number outside its
    // column's range). A row that is not whole keeps only the values that
    // are, which still say whose it was; a record that does not fit the
    // table's columns (a page of another table, garbage) is no row of it,
    // nor is one numbered 0, which the program never gives.
    std::vector<Gelesen> Zeilen(const std::string& tabelle, const std::vector<std::string>& spalten, bool& verloren)
    {
        std::vector<Gelesen> zeilen;
        if (!m_beschaedigt) {
            SqlStatement satz(m_db.get(), "SELECT " + Liste(spalten) + " FROM " + SqlName(tabelle) + " ORDER BY rowid");
            while (satz.Step()) {
                Gelesen zeile;
                for (int i = 0; i < satz.ColumnCount(); ++i)
                    zeile.werte.push_back(satz.Column(i));
                zeilen.push_back(std::move(zeile));
            }
            return zeilen;
        }
        const auto wurzel = m_leser->Wurzeln().find(tabelle);
        if (wurzel == m_leser->Wurzeln().end()) {
            verloren = true;
            return zeilen;
        }
        const std::vector<Spalte>& definition = m_definition[tabelle];
        const int nummernspalte = Zeilennummernspalte(definition);
        std::vector<int> stellen;
        for (const auto& s : spalten)
            stellen.push_back(Stelle(Namen(definition), s));
        // First the records that fit the table, then which of them stand in
        // order: a record of another table's page takes no row's place.
        std::vector<Seitenleser::Datensatz> passende;
        std::vector<bool> unbeschaedigt;
        for (auto& satz : m_leser->Datensaetze(wurzel->second, verloren)) {
            // A whole record with another number of values than the table
            // has columns was not written for it.
            if (satz.nummer == 0 || satz.werte.size() > definition.size() ||
                (satz.ganz && satz.werte.size() != definition.size())) {
                verloren = true;
                continue;
            }
            bool passt = true;
            bool ganz = satz.ganz;
            for (std::size_t i = 0; i < satz.werte.size() && passt; ++i) {
                SqlValue& wert = satz.werte[i];
                if (static_cast<int>(i) == nummernspalte) {
                    passt = std::holds_alternative<std::monostate>(wert);
                    wert = satz.nummer;
                } else if (!Passt(wert, definition[i])) {
                    passt = false;
                } else if (Beschaedigt(wert, tabelle, definition[i].name)) {
                    wert = SqlValue{};
                    ganz = false;
                }
            }
            if (!passt) {
                verloren = true;
                continue;
            }
            passende.push_back(std::move(satz));
            unbeschaedigt.push_back(ganz);
        }
        const std::vector<bool> inOrdnung = InOrdnung(passende);
        for (std::size_t n = 0; n < passende.size(); ++n) {
            Gelesen zeile;
            zeile.ganz = unbeschaedigt[n] && inOrdnung[n];
            if (!zeile.ganz)
                verloren = true;
            for (const int i : stellen)
                zeile.werte.push_back(i >= 0 && static_cast<std::size_t>(i) < passende[n].werte.size()
                                          ? passende[n].werte[static_cast<std::size_t>(i)]
                                          : SqlValue{});
            zeilen.push_back(std::move(zeile));
        }
        return zeilen;
    }

private:
    static std::vector<std::string> Namen(const std::vector<Spalte>& spalten)
    {
        std::vector<std::string> namen;
        for (const auto& s : spalten)
            namen.push_back(s.name);
        return namen;
    }

    bool Beschaedigt(const SqlValue& wert, const std::string& tabelle, const std::string& spalte) const
    {
        if (const auto* text = std::get_if<std::string>(&wert))
            return text->find('\0') != std::string::npos;
        return !std::holds_alternative<std::monostate>(wert) &&
               AusserhalbDesBereichs(m_bereiche, tabelle, spalte, wert);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db{nullptr, sqlite3_close_v2};
    bool m_beschaedigt;
    std::vector<Wertebereich> m_bereiche;
    std::optional<Seitenleser> m_leser;
    std::map<std::string, std::vector<Spalte>> m_definition;
};

enum class Zeilenart { Benutzer, Vorlage, Unlesbar };

// [Kategorie] 0 marks a user row, any other number a row of the template. A
// category that is no number (NULL, a text) is not the template's either:
// the table's definition no longer fits what its rows store.
Zeilenart ArtDerZeile(const SqlValue& kategorie)
{
    if (const auto* i = std::get_if<long long>(&kategorie))
        return *i == 0 ? Zeilenart::Benutzer : Zeilenart::Vorlage;
    if (const auto* d = std::get_if<double>(&kategorie))
        return *d == 0.0 ? Zeilenart::Benutzer : Zeilenart::Vorlage;
    return Zeilenart::Unlesbar;
}

// The first of the defining columns `bestimmend` that the new table has and
// the old one lacks (renamed or lost with a damaged definition); empty when
// the old table has them all.
std::string FehlendeBestimmende(const std::vector<std::string>& bestimmend, const std::vector<std::string>& neu,
                                const std::vector<std::string>& alt)
{
    for (const auto& s : bestimmend)
        if (Hat(neu, s) && !Hat(alt, s))
            return s;
    return {};
}

// Where the defining columns stand among `spalten` (those it has).
std::vector<std::size_t> Stellen(const std::vector<std::string>& spalten, const std::vector<std::string>& bestimmend)
{
    std::vector<std::size_t> stellen;
    for (const auto& s : bestimmend)
        if (const int i = Stelle(spalten, s); i >= 0)
            stellen.push_back(static_cast<std::size_t>(i));
    return stellen;
}

bool OhneWertIn(const Zeile& zeile, const std::vector<std::size_t>& stellen)
{
    return std::any_of(stellen.begin(), stellen.end(),
                       [&](std::size_t i) { return std::holds_alternative<std::monostate>(zeile[i]); });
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
    std::string bestimmendFehlt; // a defining column the old table lacks
    // owners of a row not read whole or without a defining value
    std::set<long long> unvollstaendig;
    std::map<long long, std::vector<Zeile>> nachBesitzer;
};

} // namespace

std::vector<Spalte> SpaltenDerTabelle(sqlite3* db, const std::string& tabelle)
{
    std::vector<Spalte> spalten;
    try {
        // table_info: cid, name, type, notnull, dflt_value, pk
        SqlStatement satz(db, "PRAGMA main.table_info(" + SqlName(tabelle) + ")");
        while (satz.Step()) {
            spalten.push_back(
                {AlsText(satz.Column(1)), AlsText(satz.Column(2)), satz.ColumnInt64(5) > 0, satz.ColumnInt64(3) != 0});
        }
    } catch (const SqlError&) {
        spalten.clear();
    }
    return spalten;
}

Uebernahme UebernimmBenutzerzeilen(const fs::path& alt, const fs::path& neu, const Datenbankbeziehungen& beziehungen,
                                   bool beschaedigt)
{
    Uebernahme ergebnis;
    Quelle quelle(alt, beschaedigt, beziehungen.wertebereiche);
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
        const auto altSpalten = quelle.Spalten(bt.tabelle, SpaltenDerTabelle(db.Handle(), bt.tabelle));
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
        const std::string bestimmendFehlt = FehlendeBestimmende(bt.bestimmend, neuSpalten, altSpalten);
        const auto bestimmend = Stellen(spalten, bt.bestimmend);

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
                const auto altAbh = quelle.Spalten(a.tabelle, SpaltenDerTabelle(db.Handle(), a.tabelle));
                abh.spalten = Gemeinsam(neuAbh, altAbh);
                abh.verweis = Stelle(abh.spalten, a.verweis);
                abh.schluessel = Stelle(abh.spalten, abhSchluessel);
                abh.bestimmendFehlt = FehlendeBestimmende(a.bestimmend, neuAbh, altAbh);
                const auto abhBestimmend = Stellen(abh.spalten, a.bestimmend);
                if (abh.verweis < 0) {
                    // Lost with its table in a damaged copy; an old template
                    // without it had no such rows.
                    abh.verloren = beschaedigt;
                } else {
                    for (auto& [zeile, ganz] : quelle.Zeilen(a.tabelle, abh.spalten, abh.verloren)) {
                        const SqlValue& verweis = zeile[static_cast<std::size_t>(abh.verweis)];
                        if (!ganz && std::holds_alternative<std::monostate>(verweis)) {
                            // Whose layer it was is lost with it.
                            abh.verloren = true;
                            continue;
                        }
                        const long long besitzer = AlsZahl(verweis);
                        if (!ganz || (beschaedigt && OhneWertIn(zeile, abhBestimmend)))
                            abh.unvollstaendig.insert(besitzer);
                        else
                            abh.nachBesitzer[besitzer].push_back(std::move(zeile));
                    }
                }
                abhaengige.push_back(std::move(abh));
            }
        }

        bool verloren = false;
        for (auto& [zeile, ganz] : quelle.Zeilen(bt.tabelle, spalten, verloren)) {
            // A category that did not come whole from the file reads as none:
            // whose row it was is unknown.
            const Zeilenart art = ArtDerZeile(zeile[static_cast<std::size_t>(kategorie)]);
            if (art == Zeilenart::Unlesbar) {
                if (!beschaedigt)
                    throw UnlesbareBenutzerzeilen(KategorieUnlesbarGrund(bt.tabelle));
                verloren = true;
                continue;
            }
            if (art == Zeilenart::Vorlage)
                continue;
            const long long alterSchluessel = schluessel >= 0 ? AlsZahl(zeile[static_cast<std::size_t>(schluessel)]) : 0;
            // A row goes over only with what defines it, its layers' too; a
            // sound copy that lacks such a column is damaged, though SQLite
            // finds nothing wrong with it.
            std::string fehlt = bestimmendFehlt.empty() ? std::string() : SpalteFehltGrund(bt.tabelle, bestimmendFehlt);
            bool unvollstaendig = !ganz || (beschaedigt && OhneWertIn(zeile, bestimmend));
            for (const auto& abh : abhaengige) {
                if (fehlt.empty() && !abh.bestimmendFehlt.empty() && abh.nachBesitzer.contains(alterSchluessel))
                    fehlt = SpalteFehltGrund(abh.erklaerung->tabelle, abh.bestimmendFehlt);
                unvollstaendig = unvollstaendig || abh.unvollstaendig.contains(alterSchluessel);
            }
            if (!fehlt.empty() && !beschaedigt)
                throw UnlesbareBenutzerzeilen(fehlt);
            // A build-up goes over only with all its layers: where some of
            // them could not be read, only a row that says how many it has
            // shows whether this one's are complete.
            bool vollstaendig = fehlt.empty() && !unvollstaendig;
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
                } catch (const SqlError& e) {
                    // A write the fresh copy cannot take (a full disk, a
                    // file-size limit) is no fault of the row: the whole
                    // replacement fails and the damaged copy stays.
                    const int art = e.Code() & 0xff;
                    if (art == SQLITE_IOERR || art == SQLITE_FULL || art == SQLITE_NOMEM)
                        throw;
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

std::string TabelleMitBeschaedigtenWerten(sqlite3* db, const std::vector<Wertebereich>& bereiche)
{
    std::vector<std::string> tabellen;
    {
        SqlStatement satz(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (satz.Step())
            tabellen.push_back(AlsText(satz.Column(0)));
    }
    for (const auto& tabelle : tabellen) {
        std::string bedingung;
        std::vector<SqlValue> grenzen;
        const auto oder = [&](const std::string& teil) { bedingung += (bedingung.empty() ? "" : " OR ") + teil; };
        for (const auto& s : SpaltenDerTabelle(db, tabelle)) {
            const std::string name = SqlName(s.name);
            if (AffinitaetDes(s.typ) == Affinitaet::Text)
                oder("instr(CAST(" + name + " AS BLOB), x'00') > 0");
            for (const auto& b : bereiche)
                if (b.tabelle == tabelle && b.spalte == s.name) {
                    oder("(typeof(" + name + ") IN ('integer', 'real') AND " + name +
                         (b.ausgeschlossen ? " <= ?)" : " < ?)"));
                    grenzen.emplace_back(b.kleinster);
                }
        }
        if (bedingung.empty())
            continue;
        SqlStatement satz(db, "SELECT 1 FROM " + SqlName(tabelle) + " WHERE " + bedingung + " LIMIT 1", grenzen);
        if (satz.Step())
            return tabelle;
    }
    return {};
}

bool ZeilenEnthalten(const fs::path& alt, const fs::path& kopie, const Datenbankbeziehungen& beziehungen)
{
    try {
        Quelle quelle(alt, false);
        Quelle ziel(kopie, false);
        for (const auto& bt : beziehungen.benutzertabellen) {
            auto spalten = Gemeinsam(quelle.Spalten(bt.tabelle, {}), ziel.Spalten(bt.tabelle, {}));
            if (!Hat(spalten, "Kategorie"))
                continue;
            spalten.erase(std::remove(spalten.begin(), spalten.end(), bt.schluessel), spalten.end());
            const int kategorie = Stelle(spalten, "Kategorie");
            bool verloren = false;
            std::string bedingung;
            for (const auto& s : spalten)
                bedingung += (bedingung.empty() ? "" : " AND ") + SqlName(s) + " IS ?";
            for (const auto& gelesen : quelle.Zeilen(bt.tabelle, spalten, verloren)) {
                const Zeile& zeile = gelesen.werte;
                const Zeilenart art = ArtDerZeile(zeile[static_cast<std::size_t>(kategorie)]);
                if (art == Zeilenart::Unlesbar)
                    return false;
                if (art == Zeilenart::Vorlage)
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

} // namespace zeva
