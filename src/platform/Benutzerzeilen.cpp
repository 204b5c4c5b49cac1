#include "platform/Benutzerzeilen.h"

#include "platform/Fehlergrund.h"
#include "platform/RegularFile.h"
#include "platform/Seitenleser.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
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

// The values of `spalten` of every row of the table of the connection's
// main data base, in the order of the rows. Throws SqlError when it cannot
// be read.
std::vector<Zeile> ZeilenIn(sqlite3* db, const std::string& tabelle, const std::vector<std::string>& spalten)
{
    std::vector<Zeile> zeilen;
    SqlStatement satz(db, "SELECT " + Liste(spalten) + " FROM main." + SqlName(tabelle) + " ORDER BY rowid");
    while (satz.Step()) {
        Zeile zeile;
        for (int i = 0; i < satz.ColumnCount(); ++i)
            zeile.push_back(satz.Column(i));
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

// The data base the user's rows are read from when SQLite finds it sound,
// for reading only.
class Quelle {
public:
    explicit Quelle(const fs::path& datei)
    {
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

    sqlite3* Db() const { return m_db.get(); }

    // The names of the table's columns; empty when it has no such table.
    std::vector<std::string> Spalten(const std::string& tabelle) { return zeva::Spalten(m_db.get(), tabelle); }

    // The values of `spalten` of every row, in the order of the rows.
    // Throws SqlError when it cannot be read.
    std::vector<Zeile> Zeilen(const std::string& tabelle, const std::vector<std::string>& spalten)
    {
        return ZeilenIn(m_db.get(), tabelle, spalten);
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db{nullptr, sqlite3_close_v2};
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

// Whether the fresh copy refuses the row itself (a value it does not take),
// which costs only that row; any other failure (a full disk, no memory) ends
// the carrying over.
bool Abgewiesen(const SqlError& e)
{
    const int code = e.Code() & 0xFF;
    return code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_TOOBIG;
}

// A table of the fresh copy that takes rows, with its statements prepared
// once: a recovery inserts each row as it is read.
class Ziel {
public:
    Ziel(sqlite3* db, const std::string& tabelle, const std::vector<std::string>& spalten, int schluessel)
        : m_schluessel(schluessel), m_einfuegen(db, "INSERT INTO main." + SqlName(tabelle) + " (" + Liste(spalten) +
                                                        ") VALUES (" + Marker(spalten.size()) + ")")
    {
        if (schluessel >= 0) {
            const std::string name = SqlName(spalten[static_cast<std::size_t>(schluessel)]);
            m_belegt.emplace(db, "SELECT 1 FROM main." + SqlName(tabelle) + " WHERE " + name + " = ?");
            m_naechster.emplace(db, "SELECT COALESCE(MAX(" + name + "), 0) + 1 FROM main." + SqlName(tabelle));
        }
    }

    // Inserts the row, keeping its key where the table does not use it yet
    // and taking the next free one otherwise; returns the key it got. Throws
    // SqlError.
    long long FuegeEin(Zeile& zeile)
    {
        long long neuer = 0;
        if (m_schluessel >= 0) {
            auto& wert = zeile[static_cast<std::size_t>(m_schluessel)];
            neuer = AlsZahl(wert);
            m_belegt->Reset();
            m_belegt->Bind(1, neuer);
            if (m_belegt->Step()) {
                m_naechster->Reset();
                m_naechster->Step();
                neuer = m_naechster->ColumnInt64(0);
                m_naechster->Reset();
            }
            m_belegt->Reset();
            wert = neuer;
        }
        m_einfuegen.Reset();
        for (std::size_t i = 0; i < zeile.size(); ++i)
            m_einfuegen.Bind(static_cast<int>(i) + 1, zeile[i]);
        m_einfuegen.Step();
        m_einfuegen.Reset();
        return neuer;
    }

private:
    static std::string Marker(std::size_t n)
    {
        std::string marker;
        for (std::size_t i = 0; i < n; ++i)
            marker += i == 0 ? "?" : ", ?";
        return marker;
    }

    int m_schluessel;
    SqlStatement m_einfuegen;
    std::optional<SqlStatement> m_belegt;
    std::optional<SqlStatement> m_naechster;
};

// The rows of one dependent table as read from the old data base, by the
// owner's key they refer to.
struct Abhaengige {
    const Abhaengigkeit* erklaerung = nullptr;
    std::vector<std::string> spalten; // read and written
    int schluessel = -1;
    int verweis = -1;
    std::string bestimmendFehlt; // a defining column the old table lacks
    std::map<long long, std::vector<Zeile>> nachBesitzer;
    std::unique_ptr<Ziel> ziel;
};

// Empties the values of a row read from a damaged copy that cannot be the
// user's (SchadenDesWerts, by the rules of its columns); true when there was
// one, so the row is not whole.
bool LeereBeschaedigte(Zeile& zeile, const std::vector<Spaltenregel>& regeln)
{
    bool leer = false;
    for (std::size_t i = 0; i < zeile.size() && i < regeln.size(); ++i) {
        if (SchadenDesWerts(regeln[i], zeile[i]) != Wertschaden::Keiner) {
            zeile[i] = SqlValue{};
            leer = true;
        }
    }
    return leer;
}

std::string Fingerabdruck(const std::vector<SqlValue>& werte);

// The layers of the build-ups of one table while a damaged copy is read:
// each goes into the fresh copy as it is read, under the negative of its
// build-up's old key, which no build-up has; a build-up that is carried
// takes its layers over under its new key, and those left over at the end
// (the template's, and those of build-ups not carried) go again.
class Schichten {
public:
    Schichten(sqlite3* db, const Abhaengigkeit& erklaerung, const std::vector<std::string>& spalten, int schluessel,
              const std::vector<Wertebereich>& bereiche)
        : m_regeln(RegelnDerTabelle(db, erklaerung.tabelle, bereiche)), m_spalten(spalten), m_verweis(Stelle(spalten, erklaerung.verweis)),
          m_position(erklaerung.position.empty() ? -1 : Stelle(spalten, erklaerung.position)),
          m_bestimmend(Stellen(spalten, erklaerung.bestimmend)), m_ziel(db, erklaerung.tabelle, spalten, schluessel),
          m_umhaengen(db, "UPDATE main." + SqlName(erklaerung.tabelle) + " SET " + SqlName(erklaerung.verweis) +
                              " = ? WHERE " + SqlName(erklaerung.verweis) + " = ?"),
          m_zaehlen(db, "SELECT count(*)" +
                            (m_position < 0 ? std::string(", 0, 0, 0, 0")
                                            : ", count(DISTINCT " + Pos() + "), min(" + Pos() + "), max(" + Pos() +
                                                  "), total(typeof(" + Pos() + ") <> 'integer')") +
                            " FROM main." + SqlName(erklaerung.tabelle) + " WHERE " + SqlName(erklaerung.verweis) +
                            " = ?"),
          m_aufraeumen(db, "DELETE FROM main." + SqlName(erklaerung.tabelle) + " WHERE " +
                               SqlName(erklaerung.verweis) + " < 0")
    {
        // The fresh copy holds the template's layers alone yet.
        if (m_verweis < 0)
            return;
        SqlStatement satz(db, "SELECT rowid, * FROM main." + SqlName(erklaerung.tabelle));
        while (satz.Step()) {
            std::vector<std::string> werte;
            for (int i = 1; i < satz.ColumnCount(); ++i)
                werte.push_back(Fingerabdruck({satz.Column(i)}));
            m_vorlage.emplace(satz.ColumnInt64(0), std::move(werte));
        }
        m_schluessel = schluessel;
    }

    bool Lesbar() const { return m_verweis >= 0; }

    // One layer as read. Where it is not whole, its build-up is not either;
    // where its build-up is unknown, it is no one's.
    void Nimm(Seitenleser::Datensatz& satz)
    {
        auto& zeile = satz.werte;
        if (!satz.amPlatz)
            return;
        // A layer of the template's joins no build-up of the user's: a
        // flipped bit of the number of the build-up it names would give his
        // a layer too many, or one not whole.
        if (IstVorlagenschicht(satz.nummer, zeile, satz.ganz))
            return;
        const bool ganz = satz.ganz && !LeereBeschaedigte(zeile, m_regeln);
        const auto* besitzer = std::get_if<long long>(&zeile[static_cast<std::size_t>(m_verweis)]);
        if (besitzer == nullptr || *besitzer <= 0)
            return;
        const long long alt = *besitzer;
        if (!ganz || OhneWertIn(zeile, m_bestimmend)) {
            m_unvollstaendig.insert(alt);
            return;
        }
        zeile[static_cast<std::size_t>(m_verweis)] = -alt;
        try {
            m_ziel.FuegeEin(zeile);
        } catch (const SqlError& e) {
            if (!Abgewiesen(e))
                throw;
            m_unvollstaendig.insert(alt);
        }
    }

    // Whether the build-up of the old key has exactly the layers its count
    // `anzahl` names, each whole, at the places 1 to n.
    bool Vollstaendig(long long alt, const SqlValue* anzahl)
    {
        if (m_unvollstaendig.contains(alt))
            return false;
        m_zaehlen.Reset();
        m_zaehlen.Bind(1, -alt);
        m_zaehlen.Step();
        const Schichtzaehlung z{m_zaehlen.ColumnInt64(0), m_zaehlen.ColumnInt64(1), m_zaehlen.ColumnInt64(2),
                                m_zaehlen.ColumnInt64(3), m_zaehlen.ColumnInt64(4)};
        m_zaehlen.Reset();
        // Without a count nothing shows whether layers are missing.
        if (anzahl == nullptr)
            return !m_verloren;
        return AufbauGanz(z, *anzahl, m_position >= 0);
    }

    // The build-up of the old key went over under the new one.
    void Haenge(long long alt, long long neu)
    {
        m_umhaengen.Reset();
        m_umhaengen.Bind(1, neu);
        m_umhaengen.Bind(2, -alt);
        m_umhaengen.Step();
        m_umhaengen.Reset();
    }

    void Verloren() { m_verloren = true; }

    void RaeumeAuf()
    {
        m_aufraeumen.Reset();
        m_aufraeumen.Step();
        m_aufraeumen.Reset();
    }

private:
    std::string Pos() const { return SqlName(m_spalten[static_cast<std::size_t>(m_position)]); }
    // Whether a layer under a number of the template's layers cannot be
    // shown the user's: it was not read whole, or most of its values but
    // its key and the build-up it names are the template's row's (a
    // flipped bit may have changed one of them too). A layer of the user's
    // under a number that a newer template took shares hardly any; where it
    // was not read whole, its build-up misses it and is not carried anyway.
    bool IstVorlagenschicht(long long nummer, const Zeile& zeile, bool ganz) const
    {
        const auto vorlage = m_vorlage.find(nummer);
        if (vorlage == m_vorlage.end())
            return false;
        if (!ganz)
            return true;
        std::size_t verglichen = 0;
        std::size_t gleich = 0;
        for (std::size_t c = 0; c < zeile.size() && c < vorlage->second.size(); ++c) {
            if (static_cast<int>(c) == m_verweis || static_cast<int>(c) == m_schluessel)
                continue;
            ++verglichen;
            gleich += Fingerabdruck({zeile[c]}) == vorlage->second[c] ? 1 : 0;
        }
        return 2 * gleich > verglichen;
    }

    std::vector<Spaltenregel> m_regeln;
    std::vector<std::string> m_spalten;
    int m_verweis;
    int m_position;
    std::vector<std::size_t> m_bestimmend;
    Ziel m_ziel;
    SqlStatement m_umhaengen;
    SqlStatement m_zaehlen;
    SqlStatement m_aufraeumen;
    // The template's layers by number, each value apart.
    std::map<long long, std::vector<std::string>> m_vorlage;
    int m_schluessel = -1;
    // Build-ups of which a layer was not read whole: few, as damage goes.
    std::set<long long> m_unvollstaendig;
    bool m_verloren = false;
};

// The build-ups the relations declare, by the template's columns: by them
// the page reader tells whose a leaf is that neither its place nor the
// template's rows show.
std::vector<Seitenleser::Bauteil> BauteileAus(sqlite3* db, const Datenbankbeziehungen& beziehungen)
{
    std::vector<Seitenleser::Bauteil> bauteile;
    for (const auto& bt : beziehungen.benutzertabellen) {
        const int anzahl = bt.anzahl.empty() ? -1 : Stelle(Spalten(db, bt.tabelle), bt.anzahl);
        for (const auto& a : bt.abhaengige) {
            const auto spalten = Spalten(db, a.tabelle);
            const int verweis = Stelle(spalten, a.verweis);
            const int platz = a.position.empty() ? -1 : Stelle(spalten, a.position);
            if (anzahl >= 0 && verweis >= 0 && platz >= 0)
                bauteile.push_back({bt.tabelle, static_cast<std::size_t>(anzahl), a.tabelle,
                                    static_cast<std::size_t>(verweis), static_cast<std::size_t>(platz)});
        }
    }
    return bauteile;
}

// The columns of every table of the fresh copy as the page reader reads a
// damaged copy's records by them: the template's, not the damaged file's
// own definitions.
std::map<std::string, Seitenleser::Aufbau> Aufbauten(sqlite3* db)
{
    std::vector<std::string> tabellen;
    {
        SqlStatement satz(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (satz.Step())
            tabellen.push_back(AlsText(satz.Column(0)));
    }
    std::map<std::string, Seitenleser::Aufbau> aufbauten;
    for (const auto& tabelle : tabellen) {
        const auto spalten = SpaltenDerTabelle(db, tabelle);
        const int nummer = Zeilennummernspalte(spalten);
        Seitenleser::Aufbau aufbau;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            Seitenleser::Art art = Seitenleser::Art::Beliebig;
            if (static_cast<int>(i) == nummer) {
                art = Seitenleser::Art::Zeilennummer;
            } else {
                switch (SpaltenartDes(spalten[i].typ)) {
                case Spaltenart::Text:
                    art = Seitenleser::Art::Text;
                    break;
                case Spaltenart::Ganzzahl:
                case Spaltenart::Zahl:
                    art = Seitenleser::Art::Zahl;
                    break;
                case Spaltenart::Beliebig:
                    break;
                }
            }
            aufbau.push_back({art, spalten[i].nichtNull});
        }
        aufbauten.emplace(tabelle, std::move(aufbau));
    }
    return aufbauten;
}

// A row's values as one text in which a number reads alike however it is
// stored (a REAL column keeps 11.0 as the integer 11 in its record).
std::string Fingerabdruck(const std::vector<SqlValue>& werte)
{
    const auto Zahl = [](double d) {
        char text[32];
        std::snprintf(text, sizeof text, "Z%.17g", d);
        return std::string(text);
    };
    std::string text;
    for (const auto& wert : werte) {
        if (const auto* i = std::get_if<long long>(&wert)) {
            text += Zahl(static_cast<double>(*i));
        } else if (const auto* d = std::get_if<double>(&wert)) {
            text += Zahl(*d);
        } else if (const auto* t = std::get_if<std::string>(&wert)) {
            text += 'T' + std::to_string(t->size()) + ':' + *t;
        } else {
            text += 'N';
        }
        text += '|';
    }
    return text;
}

// The template's own rows of every table of the fresh copy (before anything
// is carried into it), by which a page of a damaged copy shows whose it is.
// A template is the program's own small file: what it holds does not grow
// with the copy.
Seitenleser::Vorlage VorlageAus(sqlite3* db, const std::map<std::string, Seitenleser::Aufbau>& aufbauten)
{
    auto zeilen = std::make_shared<std::map<std::string, std::map<long long, std::string>>>();
    Seitenleser::Vorlage vorlage;
    for (const auto& [tabelle, aufbau] : aufbauten) {
        auto& tabellenzeilen = (*zeilen)[tabelle];
        SqlStatement satz(db, "SELECT rowid, * FROM main." + SqlName(tabelle));
        while (satz.Step()) {
            std::vector<SqlValue> werte;
            for (int i = 1; i < satz.ColumnCount(); ++i)
                werte.push_back(satz.Column(i));
            const long long nummer = satz.ColumnInt64(0);
            tabellenzeilen.emplace(nummer, Fingerabdruck(werte));
        }
        if (!tabellenzeilen.empty())
            vorlage.nummern[tabelle] = {tabellenzeilen.begin()->first, tabellenzeilen.rbegin()->first};
    }
    vorlage.gleich = [zeilen](const std::string& tabelle, const Seitenleser::Datensatz& satz) {
        const auto t = zeilen->find(tabelle);
        if (t == zeilen->end())
            return false;
        const auto z = t->second.find(satz.nummer);
        return z != t->second.end() && z->second == Fingerabdruck(satz.werte);
    };
    vorlage.hat = [zeilen](const std::string& tabelle, long long nummer) {
        const auto t = zeilen->find(tabelle);
        return t != zeilen->end() && t->second.contains(nummer);
    };
    return vorlage;
}

// Carries the user's rows of a damaged copy, read page by page, into `neu`.
Uebernahme AusBeschaedigter(const fs::path& alt, const fs::path& neu, const Datenbankbeziehungen& beziehungen,
                            Fortschrittsanzeige* anzeige)
{
    Uebernahme ergebnis;
    SqlDatabase db;
    db.Open(neu);
    std::optional<Seitenleser> leser;
    try {
        Seitenleser::Fortschritt fortschritt;
        if (anzeige != nullptr)
            fortschritt = [anzeige](std::uint64_t erledigt, std::uint64_t gesamt) {
                anzeige->Fortschritt(erledigt, gesamt);
            };
        auto aufbauten = Aufbauten(db.Handle());
        auto vorlage = VorlageAus(db.Handle(), aufbauten);
        vorlage.bauteile = BauteileAus(db.Handle(), beziehungen);
        leser.emplace(alt, std::move(aufbauten), std::move(fortschritt), std::move(vorlage));
    } catch (const FileReadError&) {
    }
    if (!leser || !leser->Lesbar()) {
        ergebnis.teileUnlesbar = true;
        return ergebnis;
    }
    const auto& bereiche = beziehungen.wertebereiche;
    SqlTransaction transaktion(db);
    for (const auto& bt : beziehungen.benutzertabellen) {
        std::string neuerSchluessel;
        const auto spalten = Spalten(db.Handle(), bt.tabelle, &neuerSchluessel);
        if (spalten.empty())
            continue; // the template has no such table
        if (!leser->HatTabelle(bt.tabelle)) {
            ergebnis.teileUnlesbar = true;
            continue;
        }
        const int kategorie = Stelle(spalten, "Kategorie");
        if (kategorie < 0)
            continue;
        const int schluessel = neuerSchluessel == bt.schluessel ? Stelle(spalten, bt.schluessel) : -1;
        const int anzahl = bt.anzahl.empty() ? -1 : Stelle(spalten, bt.anzahl);
        const auto bestimmend = Stellen(spalten, bt.bestimmend);
        const auto regeln = RegelnDerTabelle(db.Handle(), bt.tabelle, bereiche);
        Ziel ziel(db.Handle(), bt.tabelle, spalten, schluessel);

        // The layers first: whose they are shows only once the build-ups
        // are read.
        std::vector<std::unique_ptr<Schichten>> schichten;
        if (schluessel >= 0) {
            for (const auto& a : bt.abhaengige) {
                std::string abhSchluessel;
                const auto abhSpalten = Spalten(db.Handle(), a.tabelle, &abhSchluessel);
                if (abhSpalten.empty())
                    continue;
                auto s = std::make_unique<Schichten>(db.Handle(), a, abhSpalten, Stelle(abhSpalten, abhSchluessel),
                                                     bereiche);
                if (!s->Lesbar())
                    continue;
                if (!leser->HatTabelle(a.tabelle))
                    s->Verloren();
                else if (leser->Lies(a.tabelle, [&](Seitenleser::Datensatz& satz) { s->Nimm(satz); }))
                    s->Verloren();
                schichten.push_back(std::move(s));
            }
        }

        // Whether the build-up of the old key has its layers as the row
        // names them, and carrying it with them.
        const auto Zeigt = [&](Zeile& zeile, long long alterSchluessel) {
            for (const auto& s : schichten)
                if (!s->Vollstaendig(alterSchluessel, anzahl >= 0 ? &zeile[static_cast<std::size_t>(anzahl)] : nullptr))
                    return false;
            return true;
        };
        const auto Trage = [&](Zeile& zeile, long long alterSchluessel) {
            long long neuerWert = 0;
            try {
                neuerWert = ziel.FuegeEin(zeile);
            } catch (const SqlError& e) {
                // A row that is garbage is refused by the new table; it
                // costs only itself.
                if (!Abgewiesen(e))
                    throw;
                ++ergebnis.unlesbar;
                return;
            }
            for (const auto& s : schichten)
                s->Haenge(alterSchluessel, neuerWert);
            ++ergebnis.uebernommen;
        };
        // Rows whose number another record of their page claims as well.
        std::map<long long, std::vector<Zeile>> umstritten;

        // Whether parts of the table could not be read at all, or a row
        // was read whose category did not come whole (it reads as none):
        // whose rows stood there is unknown. A row of the template with a
        // damaged value costs the user nothing, and one of the user's is
        // counted.
        bool unlesbar = false;
        bool verloren = false;
        leser->Lies(bt.tabelle, [&](Seitenleser::Datensatz& satz) {
            auto& zeile = satz.werte;
            const bool ganz = satz.ganz && !LeereBeschaedigte(zeile, regeln);
            const Zeilenart art = ArtDerZeile(zeile[static_cast<std::size_t>(kategorie)]);
            if (art == Zeilenart::Unlesbar) {
                unlesbar = true;
                return;
            }
            if (art == Zeilenart::Vorlage)
                return;
            if (!ganz || OhneWertIn(zeile, bestimmend)) {
                ++ergebnis.unlesbar;
                return;
            }
            const long long alterSchluessel = schluessel >= 0 ? AlsZahl(zeile[static_cast<std::size_t>(schluessel)]) : 0;
            if (satz.umstritten) {
                umstritten[alterSchluessel].push_back(std::move(zeile));
                return;
            }
            if (!Zeigt(zeile, alterSchluessel)) {
                ++ergebnis.unlesbar;
                return;
            }
            Trage(zeile, alterSchluessel);
        }, &verloren);
        // Of records that claim one number, the one whose build-up shows it
        // (layers under the number, as many as it names and as no other of
        // them names) is carried; where none or several show it, none is.
        for (auto& [nummer, zeilen] : umstritten) {
            std::vector<Zeile*> gezeigt;
            for (auto& zeile : zeilen) {
                const bool mitSchichten = anzahl >= 0 && !schichten.empty() &&
                                          AlsZahl(zeile[static_cast<std::size_t>(anzahl)]) > 0;
                if (mitSchichten && Zeigt(zeile, nummer))
                    gezeigt.push_back(&zeile);
            }
            if (gezeigt.size() == 1)
                Trage(*gezeigt.front(), nummer);
            ergebnis.unlesbar += static_cast<int>(zeilen.size() - (gezeigt.size() == 1 ? 1 : 0));
        }
        ergebnis.teileUnlesbar = ergebnis.teileUnlesbar || verloren || unlesbar;
        for (const auto& s : schichten)
            s->RaeumeAuf();
    }
    transaktion.Commit();
    leser->Abschliessen();
    return ergebnis;
}

} // namespace

std::vector<Spalte> LiesSpaltenDerTabelle(sqlite3* db, const std::string& tabelle)
{
    std::vector<Spalte> spalten;
    // table_info: cid, name, type, notnull, dflt_value, pk
    SqlStatement satz(db, "PRAGMA main.table_info(" + SqlName(tabelle) + ")");
    while (satz.Step()) {
        spalten.push_back(
            {AlsText(satz.Column(1)), AlsText(satz.Column(2)), satz.ColumnInt64(5) > 0, satz.ColumnInt64(3) != 0});
    }
    return spalten;
}

std::vector<Spalte> SpaltenDerTabelle(sqlite3* db, const std::string& tabelle)
{
    try {
        return LiesSpaltenDerTabelle(db, tabelle);
    } catch (const SqlError&) {
        return {};
    }
}

Uebernahme UebernimmBenutzerzeilen(const fs::path& alt, const fs::path& neu, const Datenbankbeziehungen& beziehungen,
                                   bool beschaedigt, Fortschrittsanzeige* anzeige)
{
    if (beschaedigt)
        return AusBeschaedigter(alt, neu, beziehungen, anzeige);
    Uebernahme ergebnis;
    Quelle quelle(alt);
    SqlDatabase db;
    db.Open(neu);
    SqlTransaction transaktion(db);
    for (const auto& bt : beziehungen.benutzertabellen) {
        std::string neuerSchluessel;
        const auto neuSpalten = Spalten(db.Handle(), bt.tabelle, &neuerSchluessel);
        if (neuSpalten.empty())
            continue; // the template has no such table
        const auto altSpalten = quelle.Spalten(bt.tabelle);
        if (altSpalten.empty())
            continue;
        const auto spalten = Gemeinsam(neuSpalten, altSpalten);
        const int kategorie = Stelle(spalten, "Kategorie");
        if (kategorie < 0)
            continue;
        const int schluessel = neuerSchluessel == bt.schluessel ? Stelle(spalten, bt.schluessel) : -1;
        const std::string bestimmendFehlt = FehlendeBestimmende(bt.bestimmend, neuSpalten, altSpalten);

        Ziel ziel(db.Handle(), bt.tabelle, spalten, schluessel);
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
                const auto altAbh = quelle.Spalten(a.tabelle);
                abh.spalten = Gemeinsam(neuAbh, altAbh);
                abh.verweis = Stelle(abh.spalten, a.verweis);
                abh.schluessel = Stelle(abh.spalten, abhSchluessel);
                abh.bestimmendFehlt = FehlendeBestimmende(a.bestimmend, neuAbh, altAbh);
                // An old template without the table had no such rows.
                if (abh.verweis >= 0) {
                    for (auto& zeile : quelle.Zeilen(a.tabelle, abh.spalten))
                        abh.nachBesitzer[AlsZahl(zeile[static_cast<std::size_t>(abh.verweis)])].push_back(
                            std::move(zeile));
                    abh.ziel = std::make_unique<Ziel>(db.Handle(), a.tabelle, abh.spalten, abh.schluessel);
                }
                abhaengige.push_back(std::move(abh));
            }
        }

        for (auto& zeile : quelle.Zeilen(bt.tabelle, spalten)) {
            const Zeilenart art = ArtDerZeile(zeile[static_cast<std::size_t>(kategorie)]);
            if (art == Zeilenart::Unlesbar)
                throw UnlesbareBenutzerzeilen(KategorieUnlesbarGrund(bt.tabelle));
            if (art == Zeilenart::Vorlage)
                continue;
            const long long alterSchluessel = schluessel >= 0 ? AlsZahl(zeile[static_cast<std::size_t>(schluessel)]) : 0;
            // A row goes over only with what defines it, its layers' too; a
            // sound copy that lacks such a column is damaged, though SQLite
            // finds nothing wrong with it.
            if (!bestimmendFehlt.empty())
                throw UnlesbareBenutzerzeilen(SpalteFehltGrund(bt.tabelle, bestimmendFehlt));
            for (const auto& abh : abhaengige)
                if (!abh.bestimmendFehlt.empty() && abh.nachBesitzer.contains(alterSchluessel))
                    throw UnlesbareBenutzerzeilen(SpalteFehltGrund(abh.erklaerung->tabelle, abh.bestimmendFehlt));
            const long long neuerWert = ziel.FuegeEin(zeile);
            for (auto& abh : abhaengige) {
                const auto it = abh.nachBesitzer.find(alterSchluessel);
                if (it == abh.nachBesitzer.end())
                    continue;
                for (auto& teil : it->second) {
                    teil[static_cast<std::size_t>(abh.verweis)] = neuerWert;
                    abh.ziel->FuegeEin(teil);
                }
            }
            ++ergebnis.uebernommen;
        }
    }
    transaktion.Commit();
    return ergebnis;
}

std::vector<Spaltenregel> RegelnDerTabelle(sqlite3* db, const std::string& tabelle,
                                           const std::vector<Wertebereich>& bereiche)
{
    std::vector<Spaltenregel> regeln;
    for (const auto& s : LiesSpaltenDerTabelle(db, tabelle))
        regeln.push_back(RegelDerSpalte(bereiche, tabelle, s.name, s.typ));
    return regeln;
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
        const auto regeln = RegelnDerTabelle(db, tabelle, bereiche);
        if (regeln.empty())
            continue;
        // Every value of every row, read in place: a copy of the largest
        // size users have is checked in a fraction of a second.
        SqlStatement satz(db, "SELECT * FROM " + SqlName(tabelle));
        while (satz.Step()) {
            const int n = std::min(satz.ColumnCount(), static_cast<int>(regeln.size()));
            for (int i = 0; i < n; ++i)
                if (SchadenDesWerts(regeln[static_cast<std::size_t>(i)], satz.ColumnView(i)) != Wertschaden::Keiner)
                    return tabelle;
        }
    }
    return {};
}

std::string TabelleMitUnvollstaendigenEintraegen(sqlite3* db, const Datenbankbeziehungen& beziehungen)
{
    for (const auto& bt : beziehungen.benutzertabellen) {
        const auto spalten = Spalten(db, bt.tabelle);
        const int kategorie = Stelle(spalten, "Kategorie");
        const int schluessel = Stelle(spalten, bt.schluessel);
        if (kategorie < 0 || schluessel < 0)
            continue;
        // The layers of each build-up as the rule of a whole one counts
        // them, and whether one of them lacks what defines it.
        struct Aufbau {
            std::map<long long, Schichtzaehlung> zaehlung;
            std::set<long long> ohneBestimmendes;
            bool mitPlatz = false;
        };
        std::vector<Aufbau> aufbauten;
        for (const auto& a : bt.abhaengige) {
            const auto abhSpalten = Spalten(db, a.tabelle);
            const int verweis = Stelle(abhSpalten, a.verweis);
            if (verweis < 0)
                continue;
            Aufbau aufbau;
            const int position = a.position.empty() ? -1 : Stelle(abhSpalten, a.position);
            aufbau.mitPlatz = position >= 0;
            const auto bestimmend = Stellen(abhSpalten, a.bestimmend);
            std::map<long long, std::set<long long>> plaetze;
            for (const auto& zeile : ZeilenIn(db, a.tabelle, abhSpalten)) {
                const auto* besitzer = std::get_if<long long>(&zeile[static_cast<std::size_t>(verweis)]);
                if (besitzer == nullptr)
                    continue;
                Schichtzaehlung& z = aufbau.zaehlung[*besitzer];
                ++z.anzahl;
                if (OhneWertIn(zeile, bestimmend))
                    aufbau.ohneBestimmendes.insert(*besitzer);
                if (position < 0)
                    continue;
                const auto* platz = std::get_if<long long>(&zeile[static_cast<std::size_t>(position)]);
                if (platz == nullptr) {
                    ++z.ohneZahl;
                    continue;
                }
                z.kleinster = z.anzahl == 1 || *platz < z.kleinster ? *platz : z.kleinster;
                z.groesster = z.anzahl == 1 || *platz > z.groesster ? *platz : z.groesster;
                plaetze[*besitzer].insert(*platz);
            }
            for (const auto& [besitzer, p] : plaetze)
                aufbau.zaehlung[besitzer].plaetze = static_cast<long long>(p.size());
            aufbauten.push_back(std::move(aufbau));
        }
        const int anzahl = bt.anzahl.empty() ? -1 : Stelle(spalten, bt.anzahl);
        const auto bestimmend = Stellen(spalten, bt.bestimmend);
        for (const auto& zeile : ZeilenIn(db, bt.tabelle, spalten)) {
            if (ArtDerZeile(zeile[static_cast<std::size_t>(kategorie)]) != Zeilenart::Benutzer)
                continue;
            if (OhneWertIn(zeile, bestimmend))
                return bt.tabelle;
            const long long nummer = AlsZahl(zeile[static_cast<std::size_t>(schluessel)]);
            for (const auto& aufbau : aufbauten) {
                const auto it = aufbau.zaehlung.find(nummer);
                if (aufbau.ohneBestimmendes.contains(nummer) ||
                    (anzahl >= 0 && !AufbauGanz(it != aufbau.zaehlung.end() ? it->second : Schichtzaehlung{},
                                                zeile[static_cast<std::size_t>(anzahl)], aufbau.mitPlatz)))
                    return bt.tabelle;
            }
        }
    }
    return {};
}

std::string TabelleMitVeraendertenVorlagenzeilen(sqlite3* db, const fs::path& vorlage)
{
    Quelle quelle(vorlage);
    std::vector<std::string> tabellen;
    {
        SqlStatement satz(quelle.Db(),
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
        while (satz.Step())
            tabellen.push_back(AlsText(satz.Column(0)));
    }
    for (const auto& tabelle : tabellen) {
        const auto spalten = quelle.Spalten(tabelle);
        if (spalten.empty())
            continue;
        SqlStatement zeilen(quelle.Db(), "SELECT rowid, " + Liste(spalten) + " FROM " + SqlName(tabelle));
        SqlStatement kopie(db, "SELECT " + Liste(spalten) + " FROM main." + SqlName(tabelle) + " WHERE rowid = ?");
        while (zeilen.Step()) {
            kopie.Reset();
            kopie.Bind(1, zeilen.Column(0));
            if (!kopie.Step())
                return tabelle;
            for (int i = 0; i < kopie.ColumnCount(); ++i)
                if (kopie.Column(i) != zeilen.Column(i + 1))
                    return tabelle;
        }
    }
    return {};
}

bool ZeilenEnthalten(const fs::path& alt, const fs::path& kopie, const Datenbankbeziehungen& beziehungen)
{
    try {
        Quelle quelle(alt);
        Quelle ziel(kopie);
        for (const auto& bt : beziehungen.benutzertabellen) {
            auto spalten = Gemeinsam(quelle.Spalten(bt.tabelle), ziel.Spalten(bt.tabelle));
            if (!Hat(spalten, "Kategorie"))
                continue;
            spalten.erase(std::remove(spalten.begin(), spalten.end(), bt.schluessel), spalten.end());
            const int kategorie = Stelle(spalten, "Kategorie");
            std::string bedingung;
            for (const auto& s : spalten)
                bedingung += (bedingung.empty() ? "" : " AND ") + SqlName(s) + " IS ?";
            for (const auto& zeile : quelle.Zeilen(bt.tabelle, spalten)) {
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
