#include "Rettungskampagne.h"

#include "database/Bestandsdatenbank.h"
#include "platform/Datenbankbeziehungen.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlRecordset.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>

namespace zeva::rettung {

namespace fs = std::filesystem;

namespace {

// The copies are made by SQLite with its default page size and no reserved
// bytes; the judge reads them by it.
constexpr std::size_t Seite = 4096;

std::string LiesDatei(const fs::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void SchreibeDatei(const fs::path& datei, const std::string& bytes)
{
    std::ofstream out(datei, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("Die Datei " + datei.string() + " ließ sich nicht schreiben.");
}

// ---------------------------------------------------------------------------
// The user's entries

// A description of `laenge` bytes, ending on a whole character: the text a
// user pastes into "Langtext" of an entry.
std::string Langtext(const std::string& wovon, std::size_t laenge)
{
    const std::string satz = wovon + ": Schichtenfolge von innen nach außen, Zustand bei der Begehung, "
                                     "Feuchteschutz und Hinweise zur Sanierung. ";
    std::string text;
    while (text.size() < laenge)
        text += satz;
    while (laenge > 0 && (static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80)
        --laenge;
    text.resize(laenge);
    return text;
}

struct Stoff {
    const char* name;
    double dicke;  // m
    double lambda; // W/(mK)
    double mu;
};

// Layers of each kind of build-up, innermost first, from the tables of
// DIN 4108-4 as a consultant enters them.
const std::vector<Stoff>& StoffeDer(Bauteilart art)
{
    static const std::vector<Stoff> boden = {{"Fliesen", 0.01, 1.3, 200},
                                             {"Zementestrich", 0.05, 1.4, 15},
                                             {"Trittschalldämmung", 0.03, 0.04, 1},
                                             {"Stahlbeton", 0.16, 2.3, 80},
                                             {"Perimeterdämmung XPS", 0.08, 0.035, 100}};
    static const std::vector<Stoff> decke = {{"Gipskartonplatte", 0.0125, 0.25, 8},
                                             {"Dampfbremse", 0.0002, 0.2, -1},
                                             {"Mineralwolle", 0.16, 0.035, 1},
                                             {"Holzdielen", 0.024, 0.13, 40},
                                             {"Schüttung", 0.06, 0.7, 3}};
    static const std::vector<Stoff> flachdach = {{"Stahlbeton", 0.18, 2.3, 80},
                                                 {"Bitumendampfsperre", 0.004, 0.17, 100000},
                                                 {"EPS-Gefälledämmung", 0.14, 0.035, 40},
                                                 {"Bitumenbahn", 0.008, 0.17, 20000},
                                                 {"Kiesschüttung", 0.05, 2.0, 1}};
    static const std::vector<Stoff> steildach = {{"Gipskartonplatte", 0.0125, 0.25, 8},
                                                 {"Dampfbremse PE", 0.0002, 0.4, 100000},
                                                 {"Mineralwolle zwischen Sparren", 0.18, 0.04, 1},
                                                 {"Holzfaserunterdeckplatte", 0.035, 0.047, 3},
                                                 {"Hinterlüftung", 0.04, 0, 1}};
    static const std::vector<Stoff> wand = {{"Kalkgipsputz", 0.015, 0.7, 10},
                                            {"Vollziegel", 0.24, 0.68, 5},
                                            {"Mineralwolle", 0.12, 0.035, 1},
                                            {"Kalkzementputz", 0.02, 1.0, 20},
                                            {"Klinker", 0.115, 0.96, 50}};
    switch (art) {
    case Bauteilart::Boden: return boden;
    case Bauteilart::Decke: return decke;
    case Bauteilart::Flachdach: return flachdach;
    case Bauteilart::Steildach: return steildach;
    case Bauteilart::Wand: return wand;
    }
    return wand;
}

// The build-up `n` of a kind: n + 1 layers (two to five), the first layer's
// text long in the second build-up.
std::vector<SchichtaufbauZeile> Schichten(Bauteilart art, int n)
{
    const auto& stoffe = StoffeDer(art);
    std::vector<SchichtaufbauZeile> schichten;
    for (int k = 0; k <= n && k < static_cast<int>(stoffe.size()); ++k) {
        const Stoff& s = stoffe[static_cast<std::size_t>(k)];
        SchichtaufbauZeile z;
        z.Name = s.name;
        z.Dicke = s.dicke;
        z.Lambda = s.lambda;
        z.Mu = s.mu;
        if (n == 2 && k == 0)
            z.Langtext = Langtext(std::string("Schicht ") + s.name, 5000);
        schichten.push_back(z);
    }
    return schichten;
}

// Per kind of build-up four of the user's with two to five layers, the first
// with a text of 17 504 characters, and a copy of it renamed with its text
// and layers kept (its last overflow page holds the same bytes as the
// first's); materials, boilers, glazings and frames of his own; last a wall
// stored and deleted again (its pages are free).
void SpeichereBestand(const fs::path& kopie)
{
    SqlDatabase db;
    db.Open(kopie);
    for (const Bauteilart art : AlleBauteilarten) {
        const std::string tabelle = Tabellen(art).typen;
        for (int n = 1; n <= 4; ++n) {
            BauteiltypZeile typ;
            typ.Name = "Mein " + tabelle + " " + std::to_string(n);
            typ.kWert = 0.18 + 0.07 * n;
            typ.Dicke = 0.2 + 0.05 * n;
            typ.BaujahrAb = 1950 + 5 * n;
            typ.BaujahrBis = 1980 + 5 * n;
            typ.Warmdach = n % 2;
            if (n == 1)
                typ.Langtext = Langtext("Aufbau " + tabelle, 17504);
            const auto schichten = Schichten(art, n);
            SpeichereBauteiltyp(db, art, typ, schichten);
            if (n == 1) {
                typ.Name += " (Kopie)";
                SpeichereBauteiltyp(db, art, typ, schichten);
            }
        }
    }
    for (int n = 1; n <= 3; ++n) {
        SchichtmaterialZeile stoff;
        stoff.Name = "Mein Stoff " + std::to_string(n);
        stoff.Lambda = 0.04 * n;
        stoff.Mu = 5.0 * n;
        if (n == 1)
            stoff.Langtext = Langtext("Stoff", 6000);
        SpeichereSchichtmaterial(db, stoff);
        HeizkesselZeile kessel;
        kessel.Name = "Mein Kessel " + std::to_string(n);
        kessel.Kesselleistung = 10.0 + 5 * n;
        kessel.Kesselnutzungsgrad = 0.7 + 0.05 * n;
        kessel.Brennstoff = n;
        kessel.BaujahrAb = 1980 + n;
        kessel.BaujahrBis = 1990 + n;
        if (n == 1)
            kessel.Langtext = Langtext("Kessel", 6000);
        SpeichereHeizkessel(db, kessel);
        if (n == 1) {
            stoff.Name += " (Kopie)";
            SpeichereSchichtmaterial(db, stoff);
            kessel.Name += " (Kopie)";
            SpeichereHeizkessel(db, kessel);
        }
        db.Execute("INSERT INTO [Verglasung] ([VerglasungID], [Kategorie], [Name], [k-Wert], [g-Wert]) "
                   "SELECT max([VerglasungID]) + 1, 0, ?, ?, ? FROM [Verglasung]",
                   {std::string("Meine Verglasung ") + std::to_string(n), 0.9 + 0.4 * n, 0.45 + 0.1 * n});
        db.Execute("INSERT INTO [Rahmen] ([RahmenID], [Kategorie], [Name], [k-Wert]) "
                   "SELECT max([RahmenID]) + 1, 0, ?, ? FROM [Rahmen]",
                   {std::string("Mein Rahmen ") + std::to_string(n), 1.0 + 0.3 * n});
    }
    // Stored last and deleted again: its pages stay on the free list.
    BauteiltypZeile weg;
    weg.Name = "Verworfene Wand";
    weg.kWert = 1.2;
    weg.Langtext = Langtext("Verworfen", 9000);
    LoescheBauteiltyp(db, Bauteilart::Wand, SpeichereBauteiltyp(db, Bauteilart::Wand, weg, Schichten(Bauteilart::Wand, 3)));
}

// A renovation measure as the measure pages append one.
void SpeichereMassnahme(SqlDatabase& db, const std::string& tabelle, const std::string& schluessel,
                        const std::vector<std::pair<std::string, SqlValue>>& felder)
{
    SqlRecordset set(&db, tabelle);
    set.m_strFilter = std::string("0");
    set.Open();
    set.AddNew();
    set.SetField("Kategorie", SqlValue{0LL});
    for (const auto& [spalte, wert] : felder)
        set.SetField(spalte, wert);
    set.UpdateWithNewKey(schluessel);
}

// Three measures of each opaque kind, the first wall measure with a long
// text and a copy of it, two window measures and two boilers; last a wall
// measure stored and deleted again (its pages are free).
void SpeichereSanierung(const fs::path& kopie)
{
    SqlDatabase db;
    db.Open(kopie);
    for (const char* tabelle : {"SanBoden", "SanDecke", "SanSteildach", "SanWand", "SanFlachdach"}) {
        const std::string t = tabelle;
        for (int n = 1; n <= 3; ++n) {
            std::vector<std::pair<std::string, SqlValue>> felder = {
                {"Name", "Meine Maßnahme " + t + " " + std::to_string(n)},
                {"Innen", SqlValue{n == 1 ? 1LL : 0LL}},
                {"Aussen", SqlValue{n == 1 ? 0LL : 1LL}},
                {"Schichten", std::string("Dämmung ") + std::to_string(8 + 4 * n) + " cm"},
                {"kWert", SqlValue{0.4 - 0.08 * n}},
                {"Dicke", SqlValue{0.08 + 0.04 * n}},
                {"Lebensdauer", SqlValue{30.0 + 5 * n}},
                {"Sowiesokosten", SqlValue{20.0 * n}},
                {"Zusatzkosten", SqlValue{45.0 + n}},
            };
            const bool lang = t == "SanWand" && n == 1;
            if (lang)
                felder.push_back({"Langtext", Langtext("Maßnahme " + t, 17504)});
            SpeichereMassnahme(db, t, "ID", felder);
            if (lang) {
                felder[0].second = "Meine Maßnahme " + t + " 1 (Kopie)";
                SpeichereMassnahme(db, t, "ID", felder);
            }
        }
    }
    for (int n = 1; n <= 2; ++n) {
        SpeichereMassnahme(db, "SanFenster", "FensterID",
                           {{"Name", "Mein Fenster " + std::to_string(n)},
                            {"kWertGlas", SqlValue{1.1 - 0.3 * n}},
                            {"gWert", SqlValue{0.6 - 0.05 * n}},
                            {"kWertRahmen", SqlValue{1.3}},
                            {"Rahmenaustausch", SqlValue{static_cast<long long>(n % 2)}},
                            {"Lebensdauer", SqlValue{30.0}}});
        SpeichereMassnahme(db, "SanHeizkessel", "HeizungID",
                           {{"Name", "Mein neuer Kessel " + std::to_string(n)},
                            {"Leistung ab", SqlValue{5.0 * n}},
                            {"Leistung bis", SqlValue{15.0 * n}},
                            {"Kesselnutzungsgrad", SqlValue{0.95}},
                            {"Brennstoff", SqlValue{static_cast<long long>(n - 1)}},
                            {"Preis", SqlValue{4000.0 + 500 * n}},
                            {"Lebensdauer", SqlValue{20.0}}});
    }
    // Stored last and deleted again: its pages stay on the free list.
    SpeichereMassnahme(db, "SanWand", "ID",
                       {{"Name", std::string("Verworfene Maßnahme")}, {"Langtext", Langtext("Verworfen", 9000)}});
    db.Execute("DELETE FROM [SanWand] WHERE [Name] = 'Verworfene Maßnahme'");
}

// ---------------------------------------------------------------------------
// The undamaged copy as the judge reads it

std::uint8_t Byte(const std::string& s, std::size_t i)
{
    return static_cast<std::uint8_t>(s.at(i));
}

std::size_t Zwei(const std::string& s, std::size_t i)
{
    return (std::size_t{Byte(s, i)} << 8) | Byte(s, i + 1);
}

unsigned Vier(const std::string& s, std::size_t i)
{
    return (unsigned{Byte(s, i)} << 24) | (unsigned{Byte(s, i + 1)} << 16) | (unsigned{Byte(s, i + 2)} << 8) |
           Byte(s, i + 3);
}

// SQLite's varint at `i`; `i` moves behind it.
std::uint64_t Varint(const std::string& s, std::size_t& i)
{
    std::uint64_t wert = 0;
    for (int n = 0; n < 9; ++n) {
        const std::uint8_t b = Byte(s, i++);
        if (n == 8)
            return (wert << 8) | b;
        wert = (wert << 7) | (b & 0x7F);
        if ((b & 0x80) == 0)
            break;
    }
    return wert;
}

// One record of a table's leaf in the undamaged file: where each of its
// bytes lies in the file, which bytes place it (its cell's pointer, its
// size, its number, its head's length, the pointers of its overflow chain),
// and per value the bytes of its kind in the head and of the value itself.
struct Satz {
    unsigned blatt = 0;
    std::vector<unsigned> ueberlauf;
    std::vector<std::size_t> stellen; // the file's offset of each byte of the record
    std::vector<std::size_t> struktur; // on its leaf
    std::vector<std::size_t> kette;    // the pointers of its overflow pages
    // Where each pointer of its overflow chain begins, on its leaf and on
    // each overflow page (the last one's, 0, included).
    std::vector<std::size_t> zeiger;
    struct Wert {
        std::size_t artAnfang = 0, artEnde = 0; // in the record
        std::size_t anfang = 0, ende = 0;
    };
    std::vector<Wert> werte;
};

// The record of the cell at `zelle` (from the page's start) of leaf `nr`.
Satz LiesSatz(const std::string& bytes, unsigned nr, std::size_t zeiger)
{
    const std::size_t basis = (std::size_t{nr} - 1) * Seite;
    Satz satz;
    satz.blatt = nr;
    satz.struktur = {basis + zeiger, basis + zeiger + 1};
    std::size_t i = basis + Zwei(bytes, basis + zeiger);
    const std::size_t anfang = i;
    const std::uint64_t groesse = Varint(bytes, i);
    Varint(bytes, i); // the row's number
    for (std::size_t k = anfang; k < i; ++k)
        satz.struktur.push_back(k);
    // The bytes a table leaf keeps of the record; the rest overflows.
    constexpr std::uint64_t x = Seite - 35;
    constexpr std::uint64_t m = ((Seite - 12) * 32 / 255) - 23;
    const std::uint64_t k = m + ((groesse - m) % (Seite - 4));
    const std::uint64_t lokal = groesse <= x ? groesse : (k <= x ? k : m);
    for (std::size_t b = 0; b < lokal; ++b)
        satz.stellen.push_back(i + b);
    if (lokal < groesse) {
        std::size_t zeigerstelle = i + static_cast<std::size_t>(lokal);
        unsigned naechste = Vier(bytes, zeigerstelle);
        while (satz.stellen.size() < groesse) {
            for (std::size_t b = 0; b < 4; ++b)
                (zeigerstelle / Seite + 1 == nr ? satz.struktur : satz.kette).push_back(zeigerstelle + b);
            satz.zeiger.push_back(zeigerstelle);
            satz.ueberlauf.push_back(naechste);
            const std::size_t seite = (std::size_t{naechste} - 1) * Seite;
            for (std::size_t b = 4; b < Seite && satz.stellen.size() < groesse; ++b)
                satz.stellen.push_back(seite + b);
            zeigerstelle = seite;
            naechste = Vier(bytes, seite);
        }
        satz.zeiger.push_back(zeigerstelle);
    }
    // The head: its length, then the kinds of the values.
    std::string satzbytes;
    for (const std::size_t s : satz.stellen)
        satzbytes += bytes[s];
    std::size_t j = 0;
    const std::size_t kopf = static_cast<std::size_t>(Varint(satzbytes, j));
    for (std::size_t b = 0; b < j; ++b)
        satz.struktur.push_back(satz.stellen[b]);
    std::size_t wert = kopf;
    while (j < kopf) {
        Satz::Wert w;
        w.artAnfang = j;
        const std::uint64_t typ = Varint(satzbytes, j);
        w.artEnde = j;
        static constexpr std::size_t feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
        const std::size_t laenge = typ < 12 ? feste[typ] : static_cast<std::size_t>((typ - 12) / 2);
        w.anfang = wert;
        w.ende = wert + laenge;
        wert += laenge;
        satz.werte.push_back(w);
    }
    return satz;
}

// A value as one text in which a number reads alike however it is stored.
std::string Text(const SqlValue& wert)
{
    if (const auto* i = std::get_if<long long>(&wert)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(*i));
        return text;
    }
    if (const auto* d = std::get_if<double>(&wert)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", *d);
        return text;
    }
    if (const auto* t = std::get_if<std::string>(&wert))
        return "'" + *t + "'";
    return "NULL";
}

using Zeile = std::vector<SqlValue>;

// An entry of the user's: his row and its layers in the order of their
// places, every value but the keys and the layers' reference to it.
struct Eintrag {
    std::string tabelle;
    long long schluessel = 0;
    std::string name;
    Zeile zeile;
    std::vector<Zeile> schichten;
    std::vector<long long> schichtnummern;
    std::string abdruck;
    std::set<unsigned> seiten;    // of the undamaged copy: every page it needs
    std::set<unsigned> ueberlauf; // the overflow pages of its row and its layers
};

struct Tabelle {
    std::vector<std::string> spalten;
    int schluessel = -1;
};

Tabelle TabelleIn(SqlDatabase& db, const std::string& name, const std::string& schluessel)
{
    Tabelle t;
    for (const auto& s : db.Query("PRAGMA table_info(" + SqlName(name) + ")")) {
        t.spalten.push_back(std::get<std::string>(s[1]));
        if (t.spalten.back() == schluessel)
            t.schluessel = static_cast<int>(t.spalten.size()) - 1;
    }
    return t;
}

std::string Abdruck(const Zeile& zeile, const std::vector<int>& ohne)
{
    std::string text;
    for (std::size_t c = 0; c < zeile.size(); ++c)
        if (std::find(ohne.begin(), ohne.end(), static_cast<int>(c)) == ohne.end())
            text += Text(zeile[c]) + "|";
    return text;
}

// The user's entries of a copy, as its tables hold them.
std::vector<Eintrag> LiesEintraege(SqlDatabase& db, const Datenbankbeziehungen& beziehungen)
{
    std::vector<Eintrag> eintraege;
    for (const auto& bt : beziehungen.benutzertabellen) {
        const Tabelle t = TabelleIn(db, bt.tabelle, bt.schluessel);
        if (t.spalten.empty())
            continue;
        for (auto& zeile : db.Query("SELECT * FROM " + SqlName(bt.tabelle) + " WHERE [Kategorie] = 0 ORDER BY 1")) {
            Eintrag e;
            e.tabelle = bt.tabelle;
            e.zeile = std::move(zeile);
            if (const auto* k = std::get_if<long long>(&e.zeile[static_cast<std::size_t>(t.schluessel)]))
                e.schluessel = *k;
            if (const auto* n = std::get_if<std::string>(&e.zeile[2]))
                e.name = *n;
            e.abdruck = bt.tabelle + "|" + Abdruck(e.zeile, {t.schluessel});
            for (const auto& a : bt.abhaengige) {
                const Tabelle at = TabelleIn(db, a.tabelle, "LfdNr");
                const int verweis = static_cast<int>(
                    std::find(at.spalten.begin(), at.spalten.end(), a.verweis) - at.spalten.begin());
                for (auto& schicht : db.Query("SELECT * FROM " + SqlName(a.tabelle) + " WHERE " + SqlName(a.verweis) +
                                                  " = ? ORDER BY [Position], [LfdNr]",
                                              {SqlValue{e.schluessel}})) {
                    e.abdruck += '\n';
                    e.abdruck += Abdruck(schicht, {at.schluessel, verweis});
                    e.schichtnummern.push_back(std::get<long long>(schicht[static_cast<std::size_t>(at.schluessel)]));
                    e.schichten.push_back(std::move(schicht));
                }
            }
            eintraege.push_back(std::move(e));
        }
    }
    return eintraege;
}

} // namespace

const char* NameDer(Schadensart art)
{
    switch (art) {
    case Schadensart::Bitkipper: return "Bits gekippt";
    case Schadensart::Nullfolge: return "Nullen geschrieben";
    case Schadensart::Schnitt: return "abgeschnitten";
    case Schadensart::Seitentausch: return "zwei Seiten vertauscht";
    case Schadensart::Seitenkopie: return "Seite über eine andere kopiert";
    case Schadensart::Seitenzahl: return "Seitenzahl im Kopf geändert";
    case Schadensart::WurzelMitBlatt: return "Wurzel mit einem Blatt vertauscht";
    case Schadensart::Zeigerkipper: return "Zeiger auf eine ganze Seite gekippt";
    case Schadensart::ErstesBlattMitVorlagenblatt: return "erstes Blatt mit fremdem Vorlagenblatt vertauscht";
    case Schadensart::Schemakopie: return "Schemaseite über eine andere kopiert";
    case Schadensart::Besitzerkipper: return "Besitzer einer Vorlagenschicht gekippt";
    }
    return "?";
}

// One copy of the user's: its undamaged bytes, his entries and what the
// judge knows of its pages.
struct Rettungskampagne::Kopie {
    std::string name;
    const Datenbankbeziehungen* beziehungen = nullptr;
    fs::path datei;
    fs::path muster; // the undamaged copy, kept beside
    std::string bytes;
    SqlDatabase musterDb;
    std::vector<Eintrag> eintraege;
    // Per table (and index, and the schema): its pages by their path in the
    // tree, and its records by their numbers.
    struct Baum {
        bool tabelle = false;
        unsigned wurzel = 0;
        std::vector<unsigned> blaetter;
        std::map<std::string, unsigned> pfade;
        std::map<unsigned, std::string> pfadDer;
        std::map<long long, Satz> saetze;
    };
    std::map<std::string, Baum> baeume;
    // Tables of the same kinds of columns in the same order.
    std::map<std::string, std::string> art;
    std::set<unsigned> ueberlaufseiten;
    // Where a damage hits what places the rows rather than what they say:
    // the bytes of the pages' heads and lists of cells, of the records'
    // sizes, numbers and heads, of the pointers of overflow chains; the
    // pages of the trees and the overflow pages.
    std::vector<std::size_t> gefuege;
    std::vector<unsigned> baumseiten;
    std::vector<unsigned> ueberlaufListe;
    // Where the pointers to pages begin: of overflow chains, of inner pages'
    // children, of inner pages' right-most children.
    std::array<std::vector<std::size_t>, 3> zeiger;
    // The tables that hold rows of the user's (his entries and their
    // layers), and per table the leaves that hold rows of its template.
    std::set<std::string> benutzerbaeume;
    std::map<std::string, std::set<unsigned>> benutzerblaetter; // the leaves of each that hold such rows
    std::map<std::string, std::vector<unsigned>> vorlagenblaetter;
    // A template layer and one of the user's build-ups of its kind whose
    // number fits the bytes of the layer's owner number.
    struct Besitzerpaar {
        std::string tabelle;
        long long schicht = 0;
        long long alt = 0;
        long long neu = 0;
        std::vector<std::size_t> stellen; // the owner number's bytes in the file
    };
    std::vector<Besitzerpaar> besitzerpaare;
    std::vector<Besitzerpaar> besitzerpaareEinBit; // those one flipped bit apart

    std::set<unsigned> Vorfahren(const Baum& baum, unsigned seite) const
    {
        std::set<unsigned> seiten;
        const std::string& pfad = baum.pfadDer.at(seite);
        for (std::size_t k = 0; k + 1 < pfad.size(); ++k)
            if (pfad[k] == '/')
                seiten.insert(baum.pfade.at(pfad.substr(0, k + 1)));
        return seiten;
    }

    // The pages a record needs: its leaf, the pages above it and its
    // overflow pages, and those of its table's row in the schema.
    void SeitenDes(const std::string& tabelle, long long nummer, std::set<unsigned>& seiten,
                   std::set<unsigned>* ueberlauf = nullptr) const
    {
        const Baum& baum = baeume.at(tabelle);
        const Satz& satz = baum.saetze.at(nummer);
        seiten.insert(satz.blatt);
        seiten.insert(satz.ueberlauf.begin(), satz.ueberlauf.end());
        if (ueberlauf != nullptr)
            ueberlauf->insert(satz.ueberlauf.begin(), satz.ueberlauf.end());
        const auto oben = Vorfahren(baum, satz.blatt);
        seiten.insert(oben.begin(), oben.end());
    }
};

Rettungskampagne::Rettungskampagne(const fs::path& ordner, const fs::path& vorlagen)
    : m_ordner(ordner)
{
    std::error_code ec;
    fs::remove_all(ordner, ec);
    m_ort.programmOrdner = ordner / "programm";
    m_ort.benutzerOrdner = ordner / "benutzer";
    fs::create_directories(m_ort.programmOrdner / "DB");
    for (const char* name : {BestandsdatenbankDatei, SanierungsdatenbankDatei}) {
        fs::copy_file(vorlagen / name, m_ort.programmOrdner / "DB" / name);
        auto k = std::make_unique<Kopie>();
        k->name = name;
        k->beziehungen = BeziehungenDerDatei(name);
        const Datenbankwahl wahl = Datenbankdatei(m_ort, name);
        if (wahl.nurLesen || !wahl.meldung.empty())
            throw std::runtime_error("Keine Kopie von " + k->name + ": " + wahl.meldung);
        k->datei = wahl.datei;
        if (k->name == BestandsdatenbankDatei)
            SpeichereBestand(k->datei);
        else
            SpeichereSanierung(k->datei);
        k->bytes = LiesDatei(k->datei);
        k->muster = ordner / ("muster-" + k->name);
        SchreibeDatei(k->muster, k->bytes);
        k->musterDb.Open(k->muster, true);
        if (std::get<long long>(k->musterDb.Query("PRAGMA page_size").at(0).at(0)) != static_cast<long long>(Seite))
            throw std::runtime_error("Die Kopie " + k->name + " hat nicht Seiten von 4096 Bytes.");

        // Every tree and its pages, as SQLite's page statistics walk it.
        std::set<std::string> tabellen = {"sqlite_schema"};
        for (const auto& z : k->musterDb.Query("SELECT name FROM sqlite_schema WHERE type = 'table'"))
            tabellen.insert(std::get<std::string>(z[0]));
        for (const auto& z : k->musterDb.Query("SELECT name, path, pageno, pagetype FROM dbstat ORDER BY name, path")) {
            auto& baum = k->baeume[std::get<std::string>(z[0])];
            const std::string pfad = std::get<std::string>(z[1]);
            const auto seite = static_cast<unsigned>(std::get<long long>(z[2]));
            const std::string typ = std::get<std::string>(z[3]);
            baum.tabelle = tabellen.contains(std::get<std::string>(z[0]));
            if (typ == "overflow")
                continue;
            baum.pfade[pfad] = seite;
            baum.pfadDer[seite] = pfad;
            if (pfad == "/")
                baum.wurzel = seite;
            if (typ == "leaf")
                baum.blaetter.push_back(seite);
        }
        for (auto& [name, baum] : k->baeume) {
            if (!baum.tabelle)
                continue;
            for (const unsigned blatt : baum.blaetter) {
                const std::size_t kopf = (blatt == 1 ? 100 : 0);
                const std::size_t basis = (std::size_t{blatt} - 1) * Seite + kopf;
                const std::size_t zellen = Zwei(k->bytes, basis + 3);
                for (std::size_t z = 0; z < zellen; ++z) {
                    Satz satz = LiesSatz(k->bytes, blatt, kopf + 8 + 2 * z);
                    std::size_t i = (std::size_t{blatt} - 1) * Seite + Zwei(k->bytes, basis + 8 + 2 * z);
                    Varint(k->bytes, i);
                    const auto nummer = static_cast<long long>(Varint(k->bytes, i));
                    k->ueberlaufseiten.insert(satz.ueberlauf.begin(), satz.ueberlauf.end());
                    baum.saetze.emplace(nummer, std::move(satz));
                }
            }
            std::string art;
            for (const auto& s : k->musterDb.Query("PRAGMA table_info(" + SqlName(name) + ")")) {
                std::string typ = std::get<std::string>(s[2]);
                std::transform(typ.begin(), typ.end(), typ.begin(), [](unsigned char c) { return std::toupper(c); });
                art += typ.find("TEXT") != std::string::npos ? 'T' : 'Z';
            }
            k->art[name] = art;
        }
        for (const auto& [name, baum] : k->baeume) {
            for (const auto& [pfad, seite] : baum.pfade) {
                k->baumseiten.push_back(seite);
                const std::size_t anfang = (std::size_t{seite} - 1) * Seite + (seite == 1 ? 100 : 0);
                const bool innen = Byte(k->bytes, anfang) == 0x05 || Byte(k->bytes, anfang) == 0x02;
                const std::size_t kopf = innen ? 12 : 8;
                const std::size_t zellen = Zwei(k->bytes, anfang + 3);
                for (std::size_t b = 0; b < kopf + 2 * zellen; ++b)
                    k->gefuege.push_back(anfang + b);
                if (innen)
                    k->zeiger[2].push_back(anfang + 8);
                // An inner page's cells: the child's page and the key.
                for (std::size_t z = 0; innen && z < zellen; ++z) {
                    std::size_t i = anfang - (seite == 1 ? 100 : 0) + Zwei(k->bytes, anfang + kopf + 2 * z);
                    const std::size_t zelle = i;
                    k->zeiger[1].push_back(zelle);
                    i += 4;
                    Varint(k->bytes, i);
                    for (std::size_t b = zelle; b < i; ++b)
                        k->gefuege.push_back(b);
                }
            }
            for (const auto& [nummer, satz] : baum.saetze) {
                k->gefuege.insert(k->gefuege.end(), satz.struktur.begin(), satz.struktur.end());
                k->gefuege.insert(k->gefuege.end(), satz.kette.begin(), satz.kette.end());
                k->zeiger[0].insert(k->zeiger[0].end(), satz.zeiger.begin(), satz.zeiger.end());
                for (const auto& w : satz.werte)
                    for (std::size_t b = w.artAnfang; b < w.artEnde; ++b)
                        k->gefuege.push_back(satz.stellen[b]);
            }
        }
        k->ueberlaufListe.assign(k->ueberlaufseiten.begin(), k->ueberlaufseiten.end());
        const std::map<std::string, long long> schemazeilen = [&] {
            std::map<std::string, long long> zeilen;
            for (const auto& z : k->musterDb.Query("SELECT name, rowid FROM sqlite_schema"))
                zeilen[std::get<std::string>(z[0])] = std::get<long long>(z[1]);
            return zeilen;
        }();
        k->eintraege = LiesEintraege(k->musterDb, *k->beziehungen);
        for (auto& e : k->eintraege) {
            k->SeitenDes(e.tabelle, e.schluessel, e.seiten, &e.ueberlauf);
            k->SeitenDes("sqlite_schema", schemazeilen.at(e.tabelle), e.seiten);
            for (const auto& bt : k->beziehungen->benutzertabellen) {
                if (bt.tabelle != e.tabelle)
                    continue;
                for (const auto& a : bt.abhaengige)
                    k->SeitenDes("sqlite_schema", schemazeilen.at(a.tabelle), e.seiten);
                for (const long long nr : e.schichtnummern)
                    k->SeitenDes(bt.abhaengige.at(0).tabelle, nr, e.seiten, &e.ueberlauf);
            }
        }

        // The template's rows: those of the template file, whose numbers the
        // copy keeps.
        SqlDatabase vorlage;
        vorlage.Open(m_ort.programmOrdner / "DB" / name, true);
        const auto VorlagenNummern = [&](const std::string& tabelle) {
            std::vector<long long> nummern;
            for (const auto& z : vorlage.Query("SELECT rowid FROM " + SqlName(tabelle)))
                nummern.push_back(std::get<long long>(z[0]));
            return nummern;
        };
        for (const auto& e : k->eintraege) {
            k->benutzerbaeume.insert(e.tabelle);
            k->benutzerblaetter[e.tabelle].insert(k->baeume.at(e.tabelle).saetze.at(e.schluessel).blatt);
            for (const auto& bt : k->beziehungen->benutzertabellen) {
                if (bt.tabelle != e.tabelle || e.schichtnummern.empty())
                    continue;
                const std::string& schichten = bt.abhaengige.at(0).tabelle;
                k->benutzerbaeume.insert(schichten);
                for (const long long nr : e.schichtnummern)
                    k->benutzerblaetter[schichten].insert(k->baeume.at(schichten).saetze.at(nr).blatt);
            }
        }
        for (const auto& [tabelle, baum] : k->baeume) {
            if (!baum.tabelle || tabelle.starts_with("sqlite_"))
                continue;
            std::set<unsigned> blaetter;
            for (const long long nr : VorlagenNummern(tabelle))
                if (const auto satz = baum.saetze.find(nr); satz != baum.saetze.end())
                    blaetter.insert(satz->second.blatt);
            if (!blaetter.empty())
                k->vorlagenblaetter[tabelle].assign(blaetter.begin(), blaetter.end());
        }
        for (const auto& bt : k->beziehungen->benutzertabellen) {
            if (bt.abhaengige.empty())
                continue;
            const Abhaengigkeit& a = bt.abhaengige.at(0);
            const Tabelle at = TabelleIn(k->musterDb, a.tabelle, "");
            const auto spalte = static_cast<std::size_t>(
                std::find(at.spalten.begin(), at.spalten.end(), a.verweis) - at.spalten.begin());
            const auto& saetze = k->baeume.at(a.tabelle).saetze;
            for (const long long nr : VorlagenNummern(a.tabelle)) {
                const auto satz = saetze.find(nr);
                const auto besitzer = k->musterDb.Query("SELECT " + SqlName(a.verweis) + " FROM " +
                                                            SqlName(a.tabelle) + " WHERE rowid = ?",
                                                        {SqlValue{nr}});
                if (satz == saetze.end() || besitzer.empty() || spalte >= satz->second.werte.size())
                    continue;
                const auto* alt = std::get_if<long long>(&besitzer[0][0]);
                const Satz::Wert& w = satz->second.werte[spalte];
                const std::size_t breite = w.ende - w.anfang;
                if (alt == nullptr || breite == 0 || breite > 8)
                    continue;
                for (const auto& e : k->eintraege) {
                    const long long grenze = breite == 8 ? std::numeric_limits<long long>::max()
                                                         : (1LL << (8 * breite - 1)) - 1;
                    if (e.tabelle != bt.tabelle || e.schluessel == *alt || e.schluessel < 0 || e.schluessel > grenze)
                        continue;
                    Kopie::Besitzerpaar paar{a.tabelle, nr, *alt, e.schluessel, {}};
                    for (std::size_t b = w.anfang; b < w.ende; ++b)
                        paar.stellen.push_back(satz->second.stellen[b]);
                    const auto x = static_cast<unsigned long long>(*alt ^ e.schluessel);
                    if ((x & (x - 1)) == 0)
                        k->besitzerpaareEinBit.push_back(paar);
                    k->besitzerpaare.push_back(std::move(paar));
                }
            }
        }
        m_kopien.push_back(std::move(k));
    }
}

Rettungskampagne::~Rettungskampagne() = default;

std::map<std::string, int> Rettungskampagne::Eintraege() const
{
    std::map<std::string, int> anzahl;
    for (const auto& k : m_kopien)
        anzahl[k->name] = static_cast<int>(k->eintraege.size());
    return anzahl;
}

namespace {

// A damage, drawn from the generator, on the bytes of a copy.
struct Beschaedigt {
    std::string bytes;
    std::string wie;
};

std::string Zahl(std::uint64_t z)
{
    return std::to_string(z);
}

} // namespace

Befund Rettungskampagne::Beschaedige(std::uint64_t saat, int arten)
{
    if (arten < 1 || arten > AnzahlSchadensarten)
        throw std::invalid_argument("Es gibt " + std::to_string(AnzahlSchadensarten) + " Arten von Schäden.");
    Befund befund;
    const auto n = static_cast<std::uint64_t>(arten);
    befund.art = static_cast<Schadensart>(saat % n);
    std::size_t welche = (saat / n) % m_kopien.size();
    if (befund.art == Schadensart::Besitzerkipper && m_kopien[welche]->besitzerpaare.empty())
        welche = (welche + 1) % m_kopien.size();
    Kopie& k = *m_kopien[welche];
    befund.datei = k.name;
    befund.eintraege = static_cast<int>(k.eintraege.size());
    std::mt19937_64 zufall(saat * 0x9E3779B97F4A7C15ULL + 1);
    const auto Bis = [&](std::uint64_t n) { return n == 0 ? 0 : zufall() % n; };

    std::string bytes = k.bytes;
    const std::size_t laenge = bytes.size();
    const auto seiten = static_cast<unsigned>(laenge / Seite);
    const auto Tausche = [&](unsigned a, unsigned b) {
        const std::string erste = bytes.substr((a - 1) * Seite, Seite);
        bytes.replace((a - 1) * Seite, Seite, bytes.substr((b - 1) * Seite, Seite));
        bytes.replace((b - 1) * Seite, Seite, erste);
    };
    switch (befund.art) {
    case Schadensart::Bitkipper: {
        // Mostly one bit; sometimes several in one page. An eighth of them
        // in a field of the file's head that a reader heeds (the name of
        // the format, the page size, the bytes reserved per page, the change
        // counter, the page count, the free list, the schema's format, the
        // text encoding, the counter the page count is valid for), half in
        // what places the rows, the rest anywhere.
        static constexpr std::pair<std::size_t, std::size_t> felder[] = {
            {0, 16}, {16, 2}, {20, 1}, {24, 4}, {28, 4}, {32, 4}, {36, 4}, {44, 4}, {56, 4}, {92, 4}};
        const std::size_t wo = Bis(8);
        const auto& feld = felder[Bis(std::size(felder))];
        const std::size_t erste = wo == 0   ? feld.first + Bis(feld.second)
                                  : wo <= 4 ? k.gefuege[Bis(k.gefuege.size())]
                                            : Bis(laenge);
        const std::size_t anzahl = Bis(3) == 0 ? 1 + Bis(8) : 1;
        for (std::size_t n = 0; n < anzahl; ++n) {
            const std::size_t stelle = n == 0 ? erste : std::min(laenge - 1, erste / Seite * Seite + Bis(Seite));
            const int bit = static_cast<int>(Bis(8));
            bytes[stelle] = static_cast<char>(bytes[stelle] ^ (1 << bit));
            befund.schaden += (n == 0 ? "" : ", ") + std::string("Bit ") + std::to_string(bit) + " des Bytes " +
                              Zahl(stelle);
        }
        break;
    }
    case Schadensart::Nullfolge: {
        static constexpr std::size_t laengen[] = {8, 64, 512, Seite, 3 * Seite};
        // A quarter of them from a byte of what places the rows on.
        const std::size_t anfang = Bis(4) == 0 ? k.gefuege[Bis(k.gefuege.size())] : Bis(laenge);
        const std::size_t n = std::min(laenge - anfang, 1 + Bis(laengen[Bis(5)]));
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(anfang), n, '\0');
        befund.schaden = Zahl(n) + " Nullen ab Byte " + Zahl(anfang);
        break;
    }
    case Schadensart::Schnitt: {
        const std::size_t neu = 100 + Bis(laenge - 100);
        bytes.resize(neu);
        befund.schaden = "nach " + Zahl(neu) + " von " + Zahl(laenge) + " Bytes";
        break;
    }
    case Schadensart::Seitentausch:
    case Schadensart::Seitenkopie: {
        // A third of them two overflow pages, a third two pages of trees,
        // a third any two.
        const std::size_t wo = Bis(3);
        const std::vector<unsigned>* aus = wo == 0 ? &k.ueberlaufListe : wo == 1 ? &k.baumseiten : nullptr;
        const auto Eine = [&] { return aus != nullptr ? (*aus)[Bis(aus->size())] : static_cast<unsigned>(1 + Bis(seiten)); };
        const unsigned a = Eine();
        unsigned b = Eine();
        while (b == a)
            b = Eine();
        if (befund.art == Schadensart::Seitentausch) {
            Tausche(a, b);
            befund.schaden = "Seiten " + Zahl(a) + " und " + Zahl(b);
        } else {
            bytes.replace((b - 1) * Seite, Seite, bytes.substr((a - 1) * Seite, Seite));
            befund.schaden = "Seite " + Zahl(a) + " über Seite " + Zahl(b);
        }
        break;
    }
    case Schadensart::Seitenzahl: {
        static constexpr std::int64_t abweichungen[] = {-1, 1, -2, 7};
        const std::int64_t neu = Bis(4) == 0 ? static_cast<std::int64_t>(Bis(1u << 31))
                                             : static_cast<std::int64_t>(seiten) + abweichungen[Bis(4)];
        for (int i = 0; i < 4; ++i)
            bytes[28 + static_cast<std::size_t>(i)] = static_cast<char>((neu >> (24 - 8 * i)) & 0xFF);
        befund.schaden = Zahl(static_cast<std::uint64_t>(neu)) + " statt " + Zahl(seiten) + " Seiten";
        break;
    }
    case Schadensart::WurzelMitBlatt: {
        // The root of a table and a leaf of another tree: half the time of
        // a table of the same kinds of columns, where there is one.
        std::vector<const std::string*> tabellen;
        for (const auto& [name, baum] : k.baeume)
            if (baum.tabelle && name != "sqlite_schema")
                tabellen.push_back(&name);
        const std::string& wurzel = *tabellen[Bis(tabellen.size())];
        std::vector<const std::string*> andere;
        if (Bis(2) == 0)
            for (const std::string* t : tabellen)
                if (*t != wurzel && k.art.at(*t) == k.art.at(wurzel))
                    andere.push_back(t);
        if (andere.empty())
            for (const auto& [name, baum] : k.baeume)
                if (name != wurzel)
                    andere.push_back(&name);
        const std::string& blattbaum = *andere[Bis(andere.size())];
        const auto& blaetter = k.baeume.at(blattbaum).blaetter;
        const unsigned blatt = blaetter[Bis(blaetter.size())];
        const unsigned a = k.baeume.at(wurzel).wurzel;
        Tausche(a, blatt);
        befund.schaden = "Wurzel von [" + wurzel + "] (Seite " + Zahl(a) + ") mit Blatt von [" + blattbaum +
                         "] (Seite " + Zahl(blatt) + ")";
        break;
    }
    case Schadensart::Zeigerkipper: {
        static const char* const namen[] = {"Überlaufzeiger", "Zeiger auf ein Kind", "Zeiger ganz rechts"};
        std::vector<std::size_t> belegt;
        for (std::size_t a = 0; a < k.zeiger.size(); ++a)
            if (!k.zeiger[a].empty())
                belegt.push_back(a);
        // A bit whose flip names another page of the file than the one the
        // pointer stands on; a pointer without one gives way to another.
        for (int versuch = 0; versuch < 1000 && befund.schaden.empty(); ++versuch) {
            const std::size_t art = belegt[Bis(belegt.size())];
            const std::size_t stelle = k.zeiger[art][Bis(k.zeiger[art].size())];
            const unsigned alt = Vier(bytes, stelle);
            const auto eigene = static_cast<unsigned>(stelle / Seite + 1);
            std::vector<unsigned> bits;
            for (unsigned b = 0; b < 32; ++b) {
                const unsigned neu = alt ^ (1U << b);
                if (neu >= 1 && neu <= seiten && neu != eigene)
                    bits.push_back(b);
            }
            if (bits.empty())
                continue;
            const unsigned neu = alt ^ (1U << bits[Bis(bits.size())]);
            for (std::size_t i = 0; i < 4; ++i)
                bytes[stelle + i] = static_cast<char>((neu >> (24 - 8 * i)) & 0xFF);
            befund.schaden = std::string(namen[art]) + " im Byte " + Zahl(stelle) + ": Seite " + Zahl(neu) +
                             " statt " + Zahl(alt);
        }
        break;
    }
    case Schadensart::ErstesBlattMitVorlagenblatt: {
        // A table of the user's rows: its first leaf, where its template's
        // rows stand. One whose user rows stand on other leaves where there
        // is one (the swap must cost no more than that leaf), else one of
        // several leaves.
        std::vector<const std::string*> eigene;
        std::vector<const std::string*> mehrere;
        std::vector<const std::string*> dahinter;
        for (const std::string& t : k.benutzerbaeume) {
            eigene.push_back(&t);
            const auto& blaetter = k.baeume.at(t).blaetter;
            if (blaetter.size() > 1)
                mehrere.push_back(&t);
            const auto& benutzer = k.benutzerblaetter.at(t);
            if (blaetter.size() > 1 && std::any_of(benutzer.begin(), benutzer.end(),
                                                   [&](unsigned b) { return b != blaetter.front(); }))
                dahinter.push_back(&t);
        }
        if (!dahinter.empty())
            eigene = dahinter;
        else if (!mehrere.empty())
            eigene = mehrere;
        const std::string& tabelle = *eigene[Bis(eigene.size())];
        const unsigned erstes = k.baeume.at(tabelle).blaetter.front();
        std::vector<const std::string*> andere;
        if (Bis(2) == 0)
            for (const auto& [name, blaetter] : k.vorlagenblaetter)
                if (name != tabelle && k.art.at(name) == k.art.at(tabelle))
                    andere.push_back(&name);
        if (andere.empty())
            for (const auto& [name, blaetter] : k.vorlagenblaetter)
                if (name != tabelle)
                    andere.push_back(&name);
        const std::string& fremde = *andere[Bis(andere.size())];
        const auto& blaetter = k.vorlagenblaetter.at(fremde);
        const unsigned blatt = blaetter[Bis(blaetter.size())];
        Tausche(erstes, blatt);
        befund.schaden = "erstes Blatt von [" + tabelle + "] (Seite " + Zahl(erstes) + ") mit Blatt der Vorlage von [" +
                         fremde + "] (Seite " + Zahl(blatt) + ")";
        break;
    }
    case Schadensart::Schemakopie: {
        const Kopie::Baum& schema = k.baeume.at("sqlite_schema");
        std::vector<unsigned> eigene;
        for (const auto& [pfad, seite] : schema.pfade)
            eigene.push_back(seite);
        unsigned a = 0;
        unsigned b = 0;
        if (schema.blaetter.size() > 1 && Bis(2) == 0) {
            a = schema.blaetter[Bis(schema.blaetter.size())];
            do
                b = schema.blaetter[Bis(schema.blaetter.size())];
            while (b == a);
        } else {
            a = eigene[Bis(eigene.size())];
            do
                b = k.baumseiten[Bis(k.baumseiten.size())];
            while (b == a);
        }
        bytes.replace((b - 1) * Seite, Seite, bytes.substr((a - 1) * Seite, Seite));
        befund.schaden = "Seite " + Zahl(a) + " des Schemas über Seite " + Zahl(b);
        break;
    }
    case Schadensart::Besitzerkipper: {
        const auto& paare = !k.besitzerpaareEinBit.empty() && Bis(4) != 0 ? k.besitzerpaareEinBit : k.besitzerpaare;
        const Kopie::Besitzerpaar& p = paare[Bis(paare.size())];
        const std::size_t breite = p.stellen.size();
        for (std::size_t i = 0; i < breite; ++i)
            bytes[p.stellen[i]] = static_cast<char>((static_cast<unsigned long long>(p.neu) >> (8 * (breite - 1 - i))) & 0xFF);
        befund.schaden = "Besitzer der Vorlagenschicht " + Zahl(static_cast<std::uint64_t>(p.schicht)) + " in [" +
                         p.tabelle + "]: " + Zahl(static_cast<std::uint64_t>(p.neu)) + " statt " +
                         Zahl(static_cast<std::uint64_t>(p.alt));
        break;
    }
    }

    // Which bytes and pages the damage changed (of the first page, its head
    // belongs to no entry).
    const auto Geaendert = [&](std::size_t stelle) {
        return stelle >= bytes.size() || bytes[stelle] != k.bytes[stelle];
    };
    std::vector<bool> seiteGeaendert(seiten + 1, false);
    for (unsigned s = 1; s <= seiten; ++s)
        for (std::size_t i = (s == 1 ? 100 : (s - 1) * Seite); i < s * Seite && !seiteGeaendert[s]; ++i)
            seiteGeaendert[s] = Geaendert(i);

    // The start: the copy as it lies, nothing else beside it.
    const fs::path ordner = k.datei.parent_path();
    const std::string stamm = k.datei.stem().string();
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string n = e.path().filename().string();
        if (n.starts_with(stamm + ".") && n != k.name && n != k.name + ".vorlage" && n != k.name + ".sperre")
            fs::remove(e.path());
    }
    SchreibeDatei(k.datei, bytes);
    const Datenbankwahl wahl = Datenbankdatei(m_ort, k.name);
    befund.meldung = wahl.meldung;
    befund.bemerkt = wahl.meldung.find("\u201C ist beschädigt") != std::string::npos;
    befund.inGebrauch = wahl.datei == k.datei && !wahl.nurLesen;

    std::vector<Eintrag> uebernommen;
    if (!befund.inGebrauch) {
        befund.einzelheiten.push_back("Die Kopie ist nicht in Gebrauch: " + wahl.meldung);
    } else {
        try {
            SqlDatabase db;
            db.Open(k.datei, true);
            uebernommen = LiesEintraege(db, *k.beziehungen);
        } catch (const std::exception& e) {
            befund.einzelheiten.push_back(std::string("Die Kopie lässt sich nicht lesen: ") + e.what());
        }
    }

    // The message counts the entries carried.
    if (befund.bemerkt && befund.inGebrauch) {
        static const std::regex satz("Übernommen (wurde kein eigener Eintrag|wurde ein eigener Eintrag|wurden ([0-9]+) "
                                     "eigene Einträge)");
        std::smatch treffer;
        const int genannt = !std::regex_search(befund.meldung, treffer, satz) ? -1
                            : treffer[2].matched                              ? std::stoi(treffer[2].str())
                            : treffer[1].str().starts_with("wurde ein")       ? 1
                                                                              : 0;
        befund.meldungStimmt = genannt == static_cast<int>(uebernommen.size());
        if (!befund.meldungStimmt)
            befund.einzelheiten.push_back("die Meldung nennt " + std::to_string(genannt) + " übernommene Einträge, " +
                                          std::to_string(uebernommen.size()) + " stehen in der Kopie");
    }

    // Carried as stored: the same values, under whatever key.
    std::multimap<std::string, std::size_t> offen;
    for (std::size_t i = 0; i < k.eintraege.size(); ++i)
        offen.emplace(k.eintraege[i].abdruck, i);
    std::vector<bool> getragen(k.eintraege.size(), false);
    std::vector<const Eintrag*> unerklaert;
    for (const auto& e : uebernommen) {
        const auto it = offen.find(e.abdruck);
        if (it == offen.end()) {
            unerklaert.push_back(&e);
            continue;
        }
        getragen[it->second] = true;
        offen.erase(it);
        ++befund.gleich;
    }

    // Whether a carried row differs from the undamaged one of its table only
    // where the damage changed its own bytes: every value that differs had
    // its kind or its bytes changed, and nothing that places the record on
    // its leaf (its cell, its number, its head's length) did. Where the
    // damage changed overflow pages alone, a value that differs may lie on
    // them wherever the chain now leads: two chains of records of the same
    // length that swapped pages end where their records do, and no byte
    // tells. `aufUeberlauf` tells whether a change lay on an overflow page.
    bool nurUeberlauf = true;
    bool etwas = false;
    for (unsigned s = 1; s <= seiten; ++s) {
        if (seiteGeaendert[s]) {
            etwas = true;
            nurUeberlauf = nurUeberlauf && k.ueberlaufseiten.contains(s);
        }
    }
    nurUeberlauf = nurUeberlauf && etwas;
    const auto NurEigeneBytes = [&](const std::string& tabelle, long long nummer, const Zeile& alt, const Zeile& neu,
                                    const std::vector<int>& ohne, bool& aufUeberlauf,
                                    std::vector<std::string>& spalten) {
        const auto baum = k.baeume.find(tabelle);
        if (baum == k.baeume.end() || !baum->second.saetze.contains(nummer) || alt.size() != neu.size())
            return false;
        const Satz& satz = baum->second.saetze.at(nummer);
        if (std::any_of(satz.struktur.begin(), satz.struktur.end(), Geaendert) ||
            (!nurUeberlauf && std::any_of(satz.kette.begin(), satz.kette.end(), Geaendert)))
            return false;
        const auto namen = TabelleIn(k.musterDb, tabelle, "");
        for (std::size_t c = 0; c < alt.size(); ++c) {
            if (std::find(ohne.begin(), ohne.end(), static_cast<int>(c)) != ohne.end() || Text(alt[c]) == Text(neu[c]))
                continue;
            if (c >= satz.werte.size())
                return false;
            const Satz::Wert& w = satz.werte[c];
            bool geaendert = false;
            for (std::size_t b = w.artAnfang; b < w.artEnde; ++b)
                geaendert = geaendert || Geaendert(satz.stellen[b]);
            for (std::size_t b = w.anfang; b < w.ende; ++b) {
                const bool ueberlauf = satz.stellen[b] / Seite + 1 != satz.blatt;
                if (Geaendert(satz.stellen[b]) || (nurUeberlauf && ueberlauf)) {
                    geaendert = true;
                    aufUeberlauf = aufUeberlauf || ueberlauf;
                }
            }
            if (!geaendert)
                return false;
            spalten.push_back(namen.spalten.at(c));
        }
        return true;
    };

    // A carried entry not as stored: one of the user's (or a row of the
    // template) whose own bytes changed where no byte tells, or foreign.
    for (const Eintrag* e : unerklaert) {
        const Tabelle t = TabelleIn(k.musterDb, e->tabelle, "");
        const Benutzertabelle* bt = nullptr;
        for (const auto& b : k.beziehungen->benutzertabellen)
            if (b.tabelle == e->tabelle)
                bt = &b;
        const int schluessel = static_cast<int>(std::find(t.spalten.begin(), t.spalten.end(), bt->schluessel) -
                                                t.spalten.begin());
        // The row of the undamaged copy under its number, or a row of the
        // template that it equals but for its category.
        std::vector<long long> kandidaten = {e->schluessel};
        for (const auto& z : k.musterDb.Query("SELECT " + SqlName(bt->schluessel) + " FROM " + SqlName(e->tabelle) +
                                              " WHERE [Kategorie] <> 0"))
            kandidaten.push_back(std::get<long long>(z[0]));
        std::string erklaerung;
        for (const long long nummer : kandidaten) {
            const auto alt = k.musterDb.Query("SELECT * FROM " + SqlName(e->tabelle) + " WHERE " +
                                                  SqlName(bt->schluessel) + " = ?",
                                              {SqlValue{nummer}});
            if (alt.empty())
                continue;
            // An entry of his carried as stored is no other's changed one.
            bool schonGetragen = false;
            for (std::size_t i = 0; i < k.eintraege.size(); ++i)
                schonGetragen = schonGetragen || (getragen[i] && k.eintraege[i].tabelle == e->tabelle &&
                                                  k.eintraege[i].schluessel == nummer);
            if (schonGetragen)
                continue;
            bool aufUeberlauf = false;
            std::vector<std::string> spalten;
            if (!NurEigeneBytes(e->tabelle, nummer, alt[0], e->zeile, {schluessel}, aufUeberlauf, spalten))
                continue;
            bool schichtenGleich = true;
            if (!bt->abhaengige.empty()) {
                const auto& a = bt->abhaengige.at(0);
                const Tabelle at = TabelleIn(k.musterDb, a.tabelle, "LfdNr");
                const int verweis = static_cast<int>(std::find(at.spalten.begin(), at.spalten.end(), a.verweis) -
                                                     at.spalten.begin());
                const auto altSchichten = k.musterDb.Query("SELECT * FROM " + SqlName(a.tabelle) + " WHERE " +
                                                               SqlName(a.verweis) + " = ? ORDER BY [Position], [LfdNr]",
                                                           {SqlValue{nummer}});
                schichtenGleich = altSchichten.size() == e->schichten.size();
                for (std::size_t s = 0; s < altSchichten.size() && schichtenGleich; ++s)
                    schichtenGleich = NurEigeneBytes(a.tabelle, std::get<long long>(altSchichten[s][0]), altSchichten[s],
                                                     e->schichten[s], {at.schluessel, verweis}, aufUeberlauf, spalten);
            }
            if (!schichtenGleich)
                continue;
            erklaerung = std::string(NameDer(befund.art)) + ": " +
                         (aufUeberlauf ? "Werte auf den Überlaufseiten eines Satzes"
                                       : spalten == std::vector<std::string>{"Kategorie"} ? "Kategorie eines Satzes"
                                                                                            : "Werte im Satz auf seinem Blatt") +
                         " geändert";
            for (std::size_t i = 0; i < k.eintraege.size(); ++i)
                if (k.eintraege[i].tabelle == e->tabelle && k.eintraege[i].schluessel == nummer)
                    getragen[i] = true;
            break;
        }
        if (!erklaerung.empty()) {
            ++befund.unbemerkt[erklaerung];
        } else {
            ++befund.fremd;
            befund.einzelheiten.push_back("fremd übernommen: [" + e->tabelle + "] " + std::to_string(e->schluessel) +
                                          " \u201E" + e->name.substr(0, 60) + "\u201C");
        }
    }

    // Whether the chain of another record, as its cell in the damaged bytes
    // begins it, runs through overflow pages of the entry and ends where its
    // record does (a page from the middle of one chain copied over the page
    // at the same place of a chain as long): both records then claim those
    // pages alike, and no byte tells whose they are.
    const auto Beansprucht = [&](const Eintrag& e) {
        const auto Walk = [&](const Satz& satz) {
            std::size_t i = (std::size_t{satz.blatt} - 1) * Seite + Zwei(bytes, satz.struktur.at(0));
            const std::uint64_t groesse = Varint(bytes, i);
            Varint(bytes, i);
            constexpr std::uint64_t x = Seite - 35;
            constexpr std::uint64_t m = ((Seite - 12) * 32 / 255) - 23;
            const std::uint64_t kk = m + ((groesse - m) % (Seite - 4));
            const std::uint64_t lokal = groesse <= x ? groesse : (kk <= x ? kk : m);
            if (lokal >= groesse)
                return false;
            unsigned nr = Vier(bytes, i + static_cast<std::size_t>(lokal));
            std::uint64_t rest = groesse - lokal;
            bool trifft = false;
            while (rest > 0 && nr != 0 && nr <= bytes.size() / Seite) {
                trifft = trifft || e.ueberlauf.contains(nr);
                rest -= std::min<std::uint64_t>(rest, Seite - 4);
                nr = Vier(bytes, (std::size_t{nr} - 1) * Seite);
            }
            return trifft && rest == 0 && nr == 0;
        };
        for (const auto& [name, baum] : k.baeume) {
            for (const auto& [nummer, satz] : baum.saetze) {
                const bool eigener = std::any_of(satz.ueberlauf.begin(), satz.ueberlauf.end(),
                                                 [&](unsigned u) { return e.ueberlauf.contains(u); });
                if (eigener || satz.ueberlauf.empty() || satz.blatt * Seite > bytes.size())
                    continue;
                try {
                    if (Walk(satz))
                        return true;
                } catch (const std::out_of_range&) {
                    // A cell the damage cut: it reaches nothing.
                }
            }
        }
        return false;
    };

    for (std::size_t i = 0; i < k.eintraege.size(); ++i) {
        if (getragen[i])
            continue;
        const Eintrag& e = k.eintraege[i];
        const bool ganz =
            std::none_of(e.seiten.begin(), e.seiten.end(), [&](unsigned s) { return seiteGeaendert.at(s); });
        if (ganz && Beansprucht(e)) {
            ++befund.strittig;
            befund.einzelheiten.push_back("verloren, von einem anderen Satz beansprucht: [" + e.tabelle + "] " +
                                          std::to_string(e.schluessel) + " \u201E" + e.name.substr(0, 60) + "\u201C");
        } else if (ganz) {
            ++befund.verlorenGanz;
            befund.einzelheiten.push_back("verloren, obwohl ganz: [" + e.tabelle + "] " + std::to_string(e.schluessel) +
                                          " \u201E" + e.name.substr(0, 60) + "\u201C");
        } else {
            ++befund.verloren;
        }
    }
    return befund;
}

} // namespace zeva::rettung
