#pragma once
// Reading the tables of a damaged SQLite file from its bytes, page by page,
// without SQLite: SQLite gives up on a table at the first page it cannot
// read, reads what a file cut short no longer holds as zeros, and searches
// by row numbers that a damaged page no longer keeps in order. The format is
// SQLite's documented file format (header, b-tree pages, cells, varints,
// overflow pages, free list, records). Plain C++ on POSIX, no Qt.
//
// A page of a damaged file may stand where it does not belong: copied over
// another, swapped with one of another table, reached from two trees, or
// read under a page size the head no longer tells right. So the reader first
// surveys the whole file (every tree the schema names, the free list through
// the pages that read as its trunks, every chain of overflow pages) and
// judges each page with its tree, rule by rule (Beurteile): a page gives its
// rows where it is reached once, from this table's tree, within the numbers
// its parent's keys allow. Of pages of trees with the same bytes the one in
// place keeps its rows and the copy's place stays empty. A record's
// overflow pages are reached from it alone and end where it does; a chain
// that ends elsewhere is no record's and takes no page from another; equal
// bytes say nothing of overflow pages (two records may end alike). A leaf
// in its own tree's place within its parent's keys, whose records fit its
// table, keeps its rows whatever else points at it (a flipped child or
// overflow pointer naming it; it is read as a page of its tree though a
// chain reached it first): the other places miss their own page. The leaf
// the flipped pointer named before, which nothing reaches any more, fills
// the place it left where its numbers fit that place alone and its records
// the table; a tree's pointer to a page of another kind (an overflow page,
// a table's leaf from an index) takes that page from no one, and one that
// names another tree's root reaches no page below it. A leaf
// whose numbers mostly lie within its parent's keys is in place, and a
// number outside costs only its row; two records that claim one number are
// handed out both, marked, for the rows that refer to it to decide. A page
// of the table that stands out of place (two of its leaves swapped) still
// gives its rows when their numbers fall where no page of the tree stands in
// place, no other page of it holds them, and no tree of a table of the same
// columns misses a page there that was taken by a page of another. Where no
// place tells, the template's rows do (the program never changes them): a
// leaf where they belong that holds none of them is out of place; a page
// whose rows under their numbers are not theirs is not the table's; a page
// that holds rows of another such table's template, and none of its own
// table's, belongs to that other, and so does the subtree above it whose
// keys agree with it, but where the leaf does not end at the key of its
// place while the other's tree holds a leaf of this table's rows that does
// not either: two leaves were swapped, and the foreign one costs only the
// place it took. Where neither its place nor the template's rows tell
// whose a leaf is, the build-ups do: a leaf whose rows have their layers
// under their numbers, as many as they name at the places 1 to n, or whose
// layers complete such build-ups, is its tree's table's where they would be
// no other table's of the same columns; of a leaf copied over a leaf of
// another such table, the source (the one in place whose rows complete
// its table's build-ups and not those of the table whose place the copy
// took) keeps its rows. A leaf of the schema copied over another gives no
// table a second tree. A leaf of layers whose layers would join build-ups
// that the other pages make whole already, and make none whole themselves,
// gives no rows (another kind's leaf swapped in). The rows of a page that cannot be
// shown to belong are handed out as not whole (once, wherever the page
// stands twice), so the caller counts them and never carries them.
//
// The survey keeps a few dozen bytes per page, and the rows are handed out
// page by page: the memory does not grow with the rows the file holds.
#include "platform/SqlWert.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeva {

class Seitenleser {
public:
    // What a column holds, as far as a record shows it.
    enum class Art : std::uint8_t {
        Zeilennummer, // the table's INTEGER PRIMARY KEY: NULL in the record, the row's number is its value
        Text,
        Zahl,
        Beliebig,
    };
    struct Spalte {
        Art art = Art::Beliebig;
        bool nichtNull = false;
    };
    // The columns of a table in order, as the template declares them.
    using Aufbau = std::vector<Spalte>;

    // One row as read: its number, one value per column (the key column holds
    // the number), and whether all of it came from the file, where it belongs.
    // A row not read whole keeps the values that were, which may still say
    // whose it was.
    struct Datensatz {
        long long nummer = 0;
        std::vector<SqlValue> werte;
        bool ganz = true;
        // It stands on a page that belongs where it stands. A row of a page
        // that cannot be shown to belong is handed out once, not whole, so
        // that it is counted; what it says of other rows (whose layer it is)
        // is no evidence.
        bool amPlatz = true;
        // Another record of its page claims the same number (a number
        // flipped onto its neighbour's): which of them the number is shows
        // no more than the rows that refer to it. Whole as far as its own
        // bytes go.
        bool umstritten = false;
    };

    // Told how many of the steps of the reading are done: the survey, then
    // the pages of the tables read.
    using Fortschritt = std::function<void(std::uint64_t erledigt, std::uint64_t gesamt)>;

    // The template's own rows, by which a page shows whose it is where its
    // place cannot (a root swapped with the root of a table of the same
    // columns): `gleich` tells whether a row as read is, value for value,
    // the template's row of its number in that table; `hat` whether the
    // template has a row of that number in the table; `nummern` the lowest
    // and highest number of the template's rows of each table (a page of
    // other numbers holds none of them).
    //
    // `bauteile` are the build-ups, by which a page shows whose it is where
    // neither its place nor the template's rows do (a leaf of one of two
    // tables of the same columns): a row of the table `bauteil` names in its
    // column `anzahl` how many layers it has, and they stand in the table
    // `schichten` under its number (column `verweis`) at the places 1 to n
    // (column `platz`). Columns count from 0, as the table's `Aufbau`.
    struct Bauteil {
        std::string bauteil;
        std::size_t anzahl = 0;
        std::string schichten;
        std::size_t verweis = 0;
        std::size_t platz = 0;
    };
    struct Vorlage {
        std::function<bool(const std::string& tabelle, const Datensatz& satz)> gleich;
        std::function<bool(const std::string& tabelle, long long nummer)> hat;
        std::map<std::string, std::pair<long long, long long>> nummern;
        std::vector<Bauteil> bauteile;
    };

    // Opens the file and surveys it. `aufbauten` are the tables whose rows
    // may be read, by name, with the columns they are read by (a record that
    // does not fit them is no row of the table). A page that holds a row of
    // the `vorlage` of another of them and none of its own table's belongs
    // to that other table. Throws FileReadError when the file cannot be
    // opened, and std::bad_alloc.
    Seitenleser(const std::filesystem::path& datei, std::map<std::string, Aufbau> aufbauten,
                Fortschritt fortschritt = {}, Vorlage vorlage = {});
    ~Seitenleser();
    Seitenleser(const Seitenleser&) = delete;
    Seitenleser& operator=(const Seitenleser&) = delete;

    // Whether a page size was found: one under which the first page reads
    // whole and the file's length fits, or the head's where the length fits
    // it; when not, no page can be found.
    bool Lesbar() const { return m_seite != 0; }

    // Whether the schema (the file's first page and its tree) still names
    // the table.
    bool HatTabelle(const std::string& tabelle) const;

    // Whether a leaf of the table's tree that holds records has, byte for
    // byte, the bytes of another page of a tree of the file: one of them was
    // copied over the other (the survey compares every such page).
    bool HatKopiertesBlatt(const std::string& tabelle) const;

    // Hands every record of the table's tree that can be its row to `nimm`,
    // in the order of the tree, page by page: a record with as many values
    // as the table has columns (fewer when it was not read whole), of the
    // kinds the columns hold, or on a page of such records one whose value
    // has another kind (not whole, that value missing). A record numbered 0
    // is no row. Returns whether anything of the table could not be read as
    // it was written: a page, a cell, a record, a row not whole.
    // `teileVerloren`, when given, tells whether something of it was not
    // handed out at all (a page, a cell, a record): what stood there is
    // unknown, where a row handed out not whole is the caller's to count.
    bool Lies(const std::string& tabelle, const std::function<void(Datensatz&)>& nimm,
              bool* teileVerloren = nullptr);

    // The reading is over: the steps not taken (tables not read) count as
    // done.
    void Abschliessen() { Melde(m_gesamt); }

private:
    enum class Als : std::uint8_t { Nichts, Baumseite, Ueberlauf, Frei };
    enum class Stand : std::uint8_t { Leer, Innen, Voll, Teil, Aus, Wurzel };
    enum class Urteil : std::uint8_t { Nichts, Nehmen, Zaehlen, Stumm, Luecke };

    // What the survey learnt of one page.
    struct Seite {
        std::uint32_t baum = 0;     // the tree (or chain) that reached it first
        std::uint32_t original = 0; // the lowest page with the same bytes (itself when none)
        std::uint64_t pruefsumme = 0;
        // The numbers of a table leaf's rows, or an inner table page's keys,
        // that stand in rising order.
        long long kleinste = 0;
        long long groesste = 0;
        // The numbers the parent's keys allow where the page was read first:
        // of two runs of rising numbers as long, the one they show in order.
        long long unten = std::numeric_limits<long long>::min();
        long long oben = std::numeric_limits<long long>::max();
        std::uint32_t zeilen = 0;
        std::uint8_t erreicht = 0; // how often it was reached, up to 255
        Als als = Als::Nichts;     // what it was reached as first
        std::uint8_t typ = 0;      // the type byte of a tree page; 0 when it is none
        bool fremd = false;        // reached from two trees, or as two kinds of page
        bool vergleichen = false;  // its bytes are compared with the others'
        bool kopie = false;        // another page of a tree holds the same bytes
        bool luecken = false;      // a cell of it could not be read, or it was cut
        bool alsBaumGelesen = false; // read as a page of a tree (its type, numbers and children)
    };

    // A page as one tree reaches it: the numbers its parent's keys allow
    // (above `unten`, up to `oben`) and the depth.
    struct Verweis {
        std::uint32_t seite = 0;
        std::uint32_t baum = 0;
        std::uint32_t eltern = 0; // the reference of the page above it
        long long unten = 0;
        long long oben = 0;
        std::uint8_t tiefe = 0;
        Stand stand = Stand::Leer;
        Urteil urteil = Urteil::Nichts;
        bool fremdBelegt = false; // a page of another stands in its place
    };

    // A page reached otherwise than as a page of a tree: an overflow page
    // from a record of the leaf `von`, a page of the free list (von 0).
    struct Nebenweg {
        std::uint32_t seite = 0;
        std::uint32_t von = 0;
        std::uint32_t baum = 0;
        Als als = Als::Nichts;
        bool zaehlt = true; // a chain that ends where its record does
    };

    // Ranges (unten, oben] of one tree, sorted by their lower end, with the
    // highest upper end up to each: which of them meet or hold a range of
    // numbers is found by a binary search.
    class Bereiche {
    public:
        void Dazu(long long unten, long long oben) { m_bereiche.emplace_back(unten, oben); }
        void Ordne()
        {
            std::sort(m_bereiche.begin(), m_bereiche.end());
            m_hoechste.resize(m_bereiche.size());
            long long hoechste = std::numeric_limits<long long>::min();
            for (std::size_t i = 0; i < m_bereiche.size(); ++i)
                m_hoechste[i] = hoechste = std::max(hoechste, m_bereiche[i].second);
        }
        // Whether a range holds one of the numbers from `kleinste` to `groesste`.
        bool Trifft(long long kleinste, long long groesste) const
        {
            // Those with unten < groesste; among them one with oben >= kleinste.
            const auto n = Vor(groesste);
            return n > 0 && m_hoechste[n - 1] >= kleinste;
        }
        // Whether one range holds all the numbers from `kleinste` to `groesste`.
        bool Enthaelt(long long kleinste, long long groesste) const
        {
            const auto n = Vor(kleinste);
            return n > 0 && m_hoechste[n - 1] >= groesste;
        }
        bool Leer() const { return m_bereiche.empty(); }

    private:
        std::size_t Vor(long long zahl) const
        {
            return static_cast<std::size_t>(
                std::lower_bound(m_bereiche.begin(), m_bereiche.end(), zahl,
                                 [](const std::pair<long long, long long>& b, long long z) { return b.first < z; }) -
                m_bereiche.begin());
        }
        std::vector<std::pair<long long, long long>> m_bereiche;
        std::vector<long long> m_hoechste;
    };

    struct Lage;

    struct Baum {
        std::string name;
        bool tabelle = false;
        const Aufbau* aufbau = nullptr;
        std::size_t ersterVerweis = 0;
        std::size_t letzterVerweis = 0;
    };

    // One cell of a table leaf or an index page as its page holds it.
    struct Zelle {
        std::uint64_t groesse = 0;  // the record's size
        long long nummer = 0;       // a table leaf's row number
        std::size_t inhalt = 0;     // where the record begins on the page
        std::uint64_t lokal = 0;    // its bytes on the page
        std::uint32_t ueberlauf = 0; // its first overflow page, 0 for none
        bool moeglich = false;      // a size a file of this length can hold
    };

    std::string_view LiesSeite(std::uint32_t nr, std::string& puffer) const;
    bool Seite1Ganz(std::size_t seite, std::size_t reserviert, const std::string& erste) const;
    void Erreiche(std::uint32_t nr, Als als, std::uint32_t baum);
    void VermissBaum(std::uint32_t nr, std::uint32_t baum, long long unten, long long oben, int tiefe,
                     std::uint32_t eltern);
    void VermissUeberlauf(std::uint32_t erste, std::uint64_t rest, std::uint32_t baum, std::uint32_t von);
    // Reads a page as a page of a tree where reference `index` reaches it:
    // its kind, its numbers, its chains of overflow pages and its children.
    void VermissSeite(std::uint32_t nr, std::uint32_t baum, long long unten, long long oben, int tiefe,
                      std::uint32_t index);
    void VermissFreiliste();
    // The leaves of tables that nothing reached: no tree, no chain, not
    // the free list. In a sound file every page is reached, so such a leaf
    // lost the pointer that named it.
    void FindeVerwaiste();
    bool LiesZelle(std::string_view seite, std::size_t stelle, bool tabelle, Zelle& zelle) const;
    bool LiesUeberlauf(std::uint32_t erste, std::uint64_t rest, std::string& inhalt);
    void Pruefsumme(std::uint32_t nr, std::string_view bytes);
    void FindeKopien();
    // Judges every page where each tree reaches it, rule by rule.
    void Beurteile();
    void BestimmeStand();
    Stand StandAmPlatz(const Verweis& v);
    void SetzeVerwaisteEin(Lage& lage);
    void WaehleUnterKopien(Lage& lage);
    void FolgeDerVorlage(Lage& lage);
    void ZaehleErreichte(Lage& lage);
    void LehneMehrdeutigeAb(Lage& lage);
    void WaehleUnterMehrfachen(Lage& lage) const;
    void PruefeAusserhalb(Lage& lage);
    void LehneStoerendeSchichtenAb(Lage& lage);
    void SammleFremdePlaetze();
    void Urteile(Lage& lage);
    // The first reference behind those of the subtree below reference i.
    std::size_t UnterbaumEnde(std::size_t i) const;
    void LehneUnterbaumAb(Lage& lage, std::size_t i) const;
    bool ImRahmen(const Verweis& v) const;
    bool HaeltVorlagenplatz(const Verweis& v) const;
    bool Stimmig(std::size_t i);
    bool EndetAmSchluessel(const Verweis& v) const;
    bool InFremderLuecke(const Verweis& v) const;
    bool Teil(const Verweis& v);
    // Whether the build-ups show the rows of the leaf at reference i as its
    // tree's table's, and as no other's of the same columns (`kopienIn`:
    // of those whose trees hold a copy of the page, which the rows would
    // have to complete where it stands).
    bool AufbautenZeigen(Lage& lage, std::size_t i, const std::set<std::uint32_t>* kopienIn = nullptr);
    // Whether the build-ups of `bauteil` show the rows of a page: its
    // rows of the build-ups, each with its layers under its number as many
    // as it names, at the places 1 to n; its layers (`alsSchichten`)
    // completing such build-ups with the layers of the other pages in place
    // but those with the bytes of page `ohne`. Not `ganz`: whether its
    // layers fit such build-ups, beside the layers of the pages its
    // template's rows show that table's, at places free within 1 to n.
    bool ZeigtAufbau(Lage& lage, const Bauteil& bauteil, bool alsSchichten, std::vector<Datensatz>& zeilen,
                     std::uint32_t ohne, bool ganz);
    // Every row of the pages of the table's tree that stand in place and
    // that the template's rows do not show another's (`nurGezeigte`: that
    // they show the table's), but those with the bytes of page `ohne`.
    void ZeilenAmPlatz(Lage& lage, const std::string& tabelle, std::uint32_t ohne, bool nurGezeigte,
                       const std::function<void(Datensatz&)>& nimm);
    // What the template's rows on a page say: 1 it is the tree's table's,
    // 2 it is the table's of the tree given, 3 it is not the tree's table's
    // (its rows of the template's numbers are not the template's), 0
    // nothing.
    std::pair<int, std::uint32_t> Zeugnis(const Verweis& v);
    std::pair<int, std::uint32_t> ZeugnisFuer(Lage& lage, std::size_t i);
    // Makes a record a row of the table: its key column holds its number.
    // False when it does not fit the columns in number and kind.
    static bool AlsZeile(Datensatz& satz, const Aufbau& aufbau);
    bool PasstZu(std::uint32_t seite, const Aufbau& aufbau);
    // Whether every record of a leaf, and it has one, can be a row of the
    // table: of as many values as its columns (fewer where it was not read
    // whole, as one whose overflow pages are not surveyed yet), each of its
    // column's kind.
    bool AllePassen(std::uint32_t seite, const Aufbau& aufbau);
    // The records of a table leaf, each whole only where its number stands
    // in rising order on the page, or where another record claims it too.
    std::vector<Datensatz> Datensaetze(std::uint32_t seite, bool& verloren);
    void LiesSchema();
    void Melde(std::uint64_t erledigt);

    int m_fd = -1;
    std::uintmax_t m_laenge = 0;
    std::size_t m_seite = 0;   // page size
    std::size_t m_nutzbar = 0; // usable bytes of a page (without the reserved end)
    std::uint32_t m_seitenzahl = 0;
    std::vector<Seite> m_seiten; // by page number
    std::vector<Verweis> m_verweise;
    std::vector<Nebenweg> m_nebenwege;
    std::vector<std::uint32_t> m_verwaiste; // leaves nothing reached, whose cells read in rising order
    std::set<std::uint32_t> m_wurzeln;      // the roots of the trees the schema names
    // Layers (page, number) whose build-up the layers on other pages make
    // whole without them: they say nothing of whose layer they are.
    std::set<std::pair<std::uint32_t, long long>> m_fremdeSchichten;
    std::uint32_t m_nachgelesen = 0; // overflow pages read once more, for a chain reached again
    std::vector<Baum> m_baeume;  // the schema's tree first
    std::map<std::string, Aufbau> m_aufbauten;
    std::map<std::string, std::size_t> m_tabellen; // the trees of the tables the schema names
    std::vector<Bereiche> m_fremdePlaetze;          // per tree: the places a page of another took
    std::string m_puffer;
    std::string m_ueberlaufpuffer;
    Fortschritt m_fortschritt;
    Vorlage m_vorlage;
    std::uint64_t m_gesamt = 0;
    std::uint64_t m_erledigt = 0;
};

} // namespace zeva
