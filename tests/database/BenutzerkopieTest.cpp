// The user's copies of the shipped data bases: every table is declared, the
// user's rows survive a newer template, and a cut or damaged copy carries
// only the entries the user stored that can be shown to be whole.
#include "DatenbestandTestHilfen.h"

namespace zeva {
namespace {

using namespace datenbestand;

// ---------------------------------------------------------------------------
// The user's copies of the shipped data bases

// Copies of the shipped templates stand in for the program's folder; the
// user's build-up, material, boiler and renovation measure must survive a
// newer template that changes one row and adds another.
// The tables of a data-base file, as its schema lists them.
std::vector<std::string> TabellenIn(const fs::path& datei)
{
    SqlDatabase db;
    db.Open(datei, true);
    std::vector<std::string> namen;
    for (const auto& zeile :
         db.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY 1"))
        namen.push_back(std::get<std::string>(zeile[0]));
    return namen;
}

// Every table of a shipped template is declared: as a table of user rows, a
// dependent one with its reference column, or one of the template's own
// rows. A table in no entry would be left behind at the next renewal.
TEST(Benutzerkopie, EveryTableOfTheTemplatesIsDeclared)
{
    for (const char* name : {BestandsdatenbankDatei, SanierungsdatenbankDatei}) {
        SCOPED_TRACE(name);
        const Datenbankbeziehungen* beziehungen = BeziehungenDerDatei(name);
        ASSERT_NE(beziehungen, nullptr);
        const auto tabellen = TabellenIn(Gebaut(name));
        ASSERT_FALSE(tabellen.empty());
        EXPECT_EQ(UnerklaerteTabellen(*beziehungen, tabellen), std::vector<std::string>{});
        // Every declared key and reference is a column of its table.
        SqlDatabase db;
        db.Open(Gebaut(name), true);
        const auto Spalten = [&](const std::string& tabelle) {
            std::vector<std::string> spalten;
            for (const auto& zeile : db.Query("PRAGMA table_info([" + tabelle + "])"))
                spalten.push_back(std::get<std::string>(zeile[1]));
            return spalten;
        };
        const auto Hat = [](const std::vector<std::string>& spalten, const std::string& s) {
            return std::find(spalten.begin(), spalten.end(), s) != spalten.end();
        };
        for (const auto& t : beziehungen->benutzertabellen) {
            const auto spalten = Spalten(t.tabelle);
            EXPECT_TRUE(Hat(spalten, t.schluessel)) << t.tabelle;
            EXPECT_TRUE(Hat(spalten, "Kategorie")) << t.tabelle;
            EXPECT_TRUE(t.anzahl.empty() || Hat(spalten, t.anzahl)) << t.tabelle;
            // Nothing but what defines a row keeps a damaged copy from
            // carrying a row without it.
            EXPECT_FALSE(t.bestimmend.empty()) << t.tabelle;
            for (const auto& a : t.abhaengige) {
                const auto abh = Spalten(a.tabelle);
                EXPECT_TRUE(Hat(abh, a.verweis)) << a.tabelle;
                for (const auto& b : a.bestimmend)
                    EXPECT_TRUE(Hat(abh, b)) << a.tabelle << " " << b;
            }
            for (const auto& b : t.bestimmend)
                EXPECT_TRUE(Hat(spalten, b)) << t.tabelle << " " << b;
        }
        // Every range names a column of its table: one that names none would
        // leave the column unchecked and the storing dialogs without a bound.
        for (const auto& b : beziehungen->wertebereiche)
            EXPECT_TRUE(Hat(Spalten(b.tabelle), b.spalte)) << b.tabelle << " " << b.spalte;
    }

    // A copy of the template's schema with a table more that no entry names:
    // the check names it.
    const fs::path kopie = test::ProcessTempDir() / "beziehungen" / "Bestand2000.db";
    fs::remove_all(kopie.parent_path());
    fs::create_directories(kopie.parent_path());
    fs::copy_file(Gebaut(BestandsdatenbankDatei), kopie);
    {
        SqlDatabase db;
        db.Open(kopie);
        db.Execute("CREATE TABLE [Solaranlage] ([Solar-ID] INTEGER PRIMARY KEY, [Kategorie] INTEGER, [Name] TEXT)");
    }
    EXPECT_EQ(UnerklaerteTabellen(*BeziehungenDerDatei(BestandsdatenbankDatei), TabellenIn(kopie)),
              std::vector<std::string>{"Solaranlage"});
}

// The user's own entries, as the store dialogs write them: a construction
// type of any year, a build-up of plaster and wood fibre, a material, a boiler.
BauteiltypZeile EigenerTyp(const std::string& name)
{
    BauteiltypZeile typ;
    typ.Name = name;
    typ.kWert = 0.28;
    typ.BaujahrAb = 1000;
    typ.BaujahrBis = 2100;
    return typ;
}

std::vector<SchichtaufbauZeile> ZweiSchichten()
{
    SchichtaufbauZeile putz;
    putz.Name = "Kalkputz";
    putz.Dicke = 0.015;
    putz.Lambda = 1.0;
    SchichtaufbauZeile daemmung = putz;
    daemmung.Name = "Holzfaser";
    daemmung.Dicke = 0.12;
    daemmung.Lambda = 0.04;
    return {putz, daemmung};
}

SchichtmaterialZeile MeinStoff()
{
    SchichtmaterialZeile stoff;
    stoff.Name = "Mein Lehm";
    stoff.Lambda = 0.7;
    stoff.Mu = 8;
    return stoff;
}

HeizkesselZeile MeinKessel()
{
    HeizkesselZeile kessel;
    kessel.Name = "Mein Kessel";
    kessel.Kesselnutzungsgrad = 0.81;
    kessel.Brennstoff = 5;
    kessel.BaujahrAb = 1990;
    kessel.BaujahrBis = 1999;
    return kessel;
}

TEST(Benutzerkopie, TheUsersRowsSurviveANewerTemplate)
{
    const fs::path root = test::ProcessTempDir() / "benutzerkopie";
    fs::remove_all(root);
    Datenbankort ort{root / "programm", root / "benutzer"};
    fs::create_directories(ort.programmOrdner / "DB");
    for (const char* datei : {BestandsdatenbankDatei, SanierungsdatenbankDatei})
        fs::copy_file(Gebaut(datei), ort.programmOrdner / "DB" / datei);

    const fs::path bestand = Datenbankdatei(ort, BestandsdatenbankDatei).datei;
    const Datenbankwahl sanierungWahl = Datenbankdatei(ort, SanierungsdatenbankDatei);
    const fs::path sanierung = sanierungWahl.datei;
    ASSERT_EQ(sanierungWahl.meldung, "");
    ASSERT_EQ(bestand, ort.benutzerOrdner / "DB" / BestandsdatenbankDatei);
    int wandId = 0;
    {
        SqlDatabase db;
        db.Open(bestand);
        wandId = SpeichereBauteiltyp(db, Bauteilart::Wand, EigenerTyp("Meine Wand"), ZweiSchichten());
        SpeichereSchichtmaterial(db, MeinStoff());
        SpeichereHeizkessel(db, MeinKessel());
    }
    int massnahmeId = 0;
    {
        SqlDatabase db;
        db.Open(sanierung);
        XDBWandSanSet set(&db);
        set.Open();
        set.MoveLast();
        const int id = set.IsEOF() ? 1 : set.ID + 1;
        massnahmeId = id;
        set.AddNew();
        set.SetField("ID", static_cast<long long>(id));
        set.SetField("Kategorie", 0LL);
        set.SetField("Name", std::string("Meine Maßnahme"));
        set.SetField("kWert", 0.3);
        set.Update();
    }

    // A newer template: one row changed, one added (the build writes a new file).
    const fs::path vorlage = ort.programmOrdner / "DB" / BestandsdatenbankDatei;
    const auto gebaut = fs::last_write_time(vorlage);
    {
        SqlDatabase db;
        db.Open(vorlage);
        db.Execute("UPDATE [Heizkessel] SET [Name] = 'Geänderter Kessel' WHERE [HeizungID] = 1");
        db.Execute("INSERT INTO [Wand] ([Wand-ID], [Kategorie], [Name], [kWert], [BaujahrAb], [BaujahrBis]) "
                   "VALUES (?, 1, 'Neue Wand der Vorlage', 0.5, 1000, 2100)",
                   {static_cast<long long>(wandId)});
    }
    fs::last_write_time(vorlage, gebaut + std::chrono::seconds(10));
    // The renovation template too: a measure of its own under the user's key.
    const fs::path sanVorlage = ort.programmOrdner / "DB" / SanierungsdatenbankDatei;
    const auto sanGebaut = fs::last_write_time(sanVorlage);
    {
        SqlDatabase db;
        db.Open(sanVorlage);
        db.Execute("INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [kWert]) VALUES (?, 1, 'Neue Maßnahme', 0.2)",
                   {static_cast<long long>(massnahmeId)});
    }
    fs::last_write_time(sanVorlage, sanGebaut + std::chrono::seconds(10));

    for (const auto& [name, datei] :
         {std::pair{BestandsdatenbankDatei, bestand}, std::pair{SanierungsdatenbankDatei, sanierung}}) {
        const Datenbankwahl wahl = Datenbankdatei(ort, name);
        EXPECT_EQ(wahl.datei, datei);
        EXPECT_FALSE(wahl.nurLesen);
        EXPECT_EQ(wahl.meldung, "");
    }
    SqlDatabase db;
    db.Open(bestand, true);
    DBODBCWandSet waende(&db);
    waende.Open();
    ASSERT_TRUE(waende.FindByName("Neue Wand der Vorlage"));
    EXPECT_EQ(waende.ID, wandId);
    // The template took the user's key: his build-up moved, with its layers.
    ASSERT_TRUE(waende.FindByName("Meine Wand"));
    EXPECT_NE(waende.ID, wandId);
    EXPECT_EQ(waende.Kategorie, 0);
    const auto schichten = LeseSchichtaufbau(db, Bauteilart::Wand, waende.ID);
    ASSERT_EQ(schichten.size(), 2u);
    EXPECT_EQ(schichten[1].Name, "Holzfaser");
    DBODBCSchichtSet stoffe(&db);
    stoffe.Open();
    EXPECT_TRUE(stoffe.FindByName("Mein Lehm"));
    DBODBCHeizkesselSet kessel(&db);
    kessel.Open();
    EXPECT_TRUE(kessel.FindByName("Mein Kessel"));
    EXPECT_TRUE(kessel.FindByName("Geänderter Kessel"));

    SqlDatabase san;
    san.Open(sanierung, true);
    XDBWandSanSet massnahmen(&san);
    massnahmen.Open();
    ASSERT_TRUE(massnahmen.FindByName("Neue Maßnahme"));
    EXPECT_EQ(massnahmen.ID, massnahmeId);
    ASSERT_TRUE(massnahmen.FindByName("Meine Maßnahme"));
    EXPECT_NE(massnahmen.ID, massnahmeId);
    EXPECT_EQ(massnahmen.Kategorie, 0);
    EXPECT_DOUBLE_EQ(massnahmen.kWert, 0.3);
}


// A renovation measure as the renovation pages append one: [Kategorie] 0,
// the next free key.
template <class Set>
void SpeichereMassnahme(SqlDatabase& db, const char* schluessel, const std::string& name, const std::string& langtext = {})
{
    Set set(&db);
    set.Open();
    set.AddNew();
    set.SetField("Kategorie", 0LL);
    set.SetField("Name", name);
    if (!langtext.empty())
        set.SetField("Langtext", langtext);
    set.SetField("Lebensdauer", 30.0);
    set.UpdateWithNewKey(schluessel);
}

// The user's own entries of a copy, stored as the store dialogs and the
// renovation pages store them; returns their names.
std::multiset<std::string> SpeichereEigeneEintraege(const fs::path& kopie, const std::string& datei)
{
    SqlDatabase db;
    db.Open(kopie);
    if (datei == SanierungsdatenbankDatei) {
        SpeichereMassnahme<XDBWandSanSet>(db, "ID", "Meine Dämmung");
        SpeichereMassnahme<XDBWandSanSet>(db, "ID", "Meine zweite Dämmung");
        SpeichereMassnahme<XDBFlachdachSanSet>(db, "ID", "Mein Gründach");
        SpeichereMassnahme<XDBFensterSanSet>(db, "FensterID", "Mein Fenster");
        SpeichereMassnahme<XDBHeizungSanSet>(db, "HeizungID", "Mein neuer Kessel");
        return {"Meine Dämmung", "Meine zweite Dämmung", "Mein Gründach", "Mein Fenster", "Mein neuer Kessel"};
    }
    SpeichereBauteiltyp(db, Bauteilart::Wand, EigenerTyp("Meine Wand"), ZweiSchichten());
    SpeichereBauteiltyp(db, Bauteilart::Flachdach, EigenerTyp("Mein Flachdach"), {ZweiSchichten()[1]});
    SpeichereSchichtmaterial(db, MeinStoff());
    SpeichereHeizkessel(db, MeinKessel());
    return {"Meine Wand", "Mein Flachdach", "Mein Lehm", "Mein Kessel"};
}

// The number a sentence of the message gives ("kein eigener Eintrag", "ein
// eigener Eintrag", "3 eigene Einträge") after `vor`; 0 when it has none.
int AnzahlNach(const std::string& meldung, const std::string& vor)
{
    const std::regex muster(vor + "(kein eigener Eintrag|ein eigener Eintrag|([0-9]+) eigene Einträge)");
    std::smatch treffer;
    if (!std::regex_search(meldung, treffer, muster))
        return 0;
    if (treffer[2].matched)
        return std::stoi(treffer[2].str());
    return treffer[1].str().starts_with("ein ") ? 1 : 0;
}

// The user's rows of a copy, each as its table and the values of every
// column but its key (and a layer's reference to its build-up, which a
// carry-over may renumber): what a carried row must equal.
std::multiset<std::string> EigeneWerte(SqlDatabase& db, const Datenbankbeziehungen& beziehungen)
{
    // Each value with its kind, so that no two values read alike.
    const auto Haenge = [](std::string& text, const SqlValue& wert) {
        text += '|';
        if (const auto* i = std::get_if<long long>(&wert)) {
            text += 'i';
            text += std::to_string(*i);
        } else if (const auto* d = std::get_if<double>(&wert)) {
            char zahl[32];
            std::snprintf(zahl, sizeof zahl, "r%.17g", *d);
            text += zahl;
        } else if (const auto* t = std::get_if<std::string>(&wert)) {
            text += 't';
            text += *t;
        } else {
            text += "NULL";
        }
    };
    const auto Zeilen = [&](const std::string& tabelle, const std::string& ohne, const std::string& bedingung) {
        std::string spalten;
        for (const auto& s : db.Query("PRAGMA table_info(" + SqlName(tabelle) + ")")) {
            const std::string name = std::get<std::string>(s[1]);
            if (std::get<long long>(s[5]) == 0 && name != ohne)
                spalten += (spalten.empty() ? "" : ", ") + SqlName(name);
        }
        std::multiset<std::string> zeilen;
        for (const auto& zeile : db.Query("SELECT " + spalten + " FROM " + SqlName(tabelle) + " WHERE " + bedingung)) {
            std::string text = tabelle;
            for (const auto& wert : zeile)
                Haenge(text, wert);
            zeilen.insert(text);
        }
        return zeilen;
    };
    std::multiset<std::string> werte;
    for (const auto& t : beziehungen.benutzertabellen) {
        werte.merge(Zeilen(t.tabelle, "", "[Kategorie] = 0"));
        for (const auto& a : t.abhaengige)
            werte.merge(Zeilen(a.tabelle, a.verweis,
                               SqlName(a.verweis) + " IN (SELECT " + SqlName(t.schluessel) + " FROM " +
                                   SqlName(t.tabelle) + " WHERE [Kategorie] = 0)"));
    }
    return werte;
}

// A copy cut short inside a page: the rest of the page reads as zeros, and
// the rows whose bytes lay there as records with no stored value or with
// zeros in place of their ends. Wherever the cut falls, the fresh copy holds
// only entries the user stored, each whole (a build-up with all its layers)
// and with every value as he stored it; the message counts exactly those and
// tells of every other one.
TEST(Benutzerkopie, ACopyCutInsideAPageCarriesOnlyTheEntriesTheUserStored)
{
    for (const std::string name : {BestandsdatenbankDatei, SanierungsdatenbankDatei}) {
        SCOPED_TRACE(name);
        const fs::path root = test::ProcessTempDir() / "abgeschnitten";
        fs::remove_all(root);
        const Datenbankort ort{root / "programm", root / "benutzer"};
        fs::create_directories(ort.programmOrdner / "DB");
        fs::copy_file(Gebaut(name.c_str()), ort.programmOrdner / "DB" / name);
        const fs::path kopie = Datenbankdatei(ort, name).datei;
        ASSERT_EQ(kopie, ort.benutzerOrdner / "DB" / name);
        const auto gespeichert = SpeichereEigeneEintraege(kopie, name);
        std::string ganz;
        {
            std::ifstream in(kopie, std::ios::binary);
            ganz.assign(std::istreambuf_iterator<char>(in), {});
        }
        const Datenbankbeziehungen& beziehungen = *BeziehungenDerDatei(name);
        constexpr std::size_t Seite = 4096;
        {
            SqlDatabase db;
            db.Open(kopie, true);
            ASSERT_EQ(std::get<long long>(db.Query("PRAGMA page_size").at(0).at(0)), static_cast<long long>(Seite));
        }

        std::multiset<std::string> werte;
        {
            SqlDatabase db;
            db.Open(kopie, true);
            werte = EigeneWerte(db, beziehungen);
        }
        // Behind the head of the page and its list of rows, in every page
        // but the schema's; and inside the user's own records: after the
        // first letter of a name, right behind it and in the values that
        // follow.
        std::set<std::size_t> schnitte;
        for (std::size_t schnitt = Seite + 1234; schnitt < ganz.size(); schnitt += Seite)
            schnitte.insert(schnitt);
        for (const auto& eintrag : gespeichert) {
            const std::size_t stelle = ganz.find(eintrag);
            ASSERT_NE(stelle, std::string::npos) << eintrag;
            for (const std::size_t hinter : {std::size_t{1}, eintrag.size(), eintrag.size() + 3, eintrag.size() + 9})
                schnitte.insert(stelle + hinter);
        }
        for (const std::size_t schnitt : schnitte) {
            SCOPED_TRACE("abgeschnitten nach " + std::to_string(schnitt) + " Bytes");
            for (const auto& e : fs::directory_iterator(kopie.parent_path()))
                if (e.path().filename().string().find(".beschaedigt-") != std::string::npos)
                    fs::remove(e.path());
            std::ofstream(kopie, std::ios::binary | std::ios::trunc) << ganz.substr(0, schnitt);

            const Datenbankwahl wahl = Datenbankdatei(ort, name);
            ASSERT_EQ(wahl.datei, kopie) << wahl.meldung;
            SqlDatabase db;
            db.Open(kopie, true);
            std::multiset<std::string> uebernommen;
            for (const auto& t : beziehungen.benutzertabellen) {
                const std::string tabelle = SqlName(t.tabelle);
                EXPECT_EQ(db.Query("SELECT 1 FROM " + tabelle + " WHERE " + SqlName(t.schluessel) +
                                   " = 0 OR [Name] IS NULL OR [Name] = ''")
                              .size(),
                          0U)
                    << t.tabelle;
                for (const auto& zeile :
                     db.Query("SELECT [Name], " + SqlName(t.schluessel) + " FROM " + tabelle + " WHERE [Kategorie] = 0")) {
                    const auto* name = std::get_if<std::string>(&zeile[0]);
                    uebernommen.insert(name != nullptr ? *name : "(ohne Namen)");
                    for (const auto& a : t.abhaengige) {
                        const auto schichten = db.Query("SELECT count(*) FROM " + SqlName(a.tabelle) + " WHERE " +
                                                            SqlName(a.verweis) + " = ?",
                                                        {zeile[1]});
                        const auto zahl = db.Query("SELECT " + SqlName(t.anzahl) + " FROM " + tabelle + " WHERE " +
                                                       SqlName(t.schluessel) + " = ?",
                                                   {zeile[1]});
                        EXPECT_EQ(schichten.at(0).at(0), zahl.at(0).at(0)) << (name != nullptr ? *name : "");
                    }
                }
            }
            EXPECT_TRUE(std::includes(gespeichert.begin(), gespeichert.end(), uebernommen.begin(), uebernommen.end()))
                << wahl.meldung;
            const auto uebernommeneWerte = EigeneWerte(db, beziehungen);
            EXPECT_TRUE(std::includes(werte.begin(), werte.end(), uebernommeneWerte.begin(), uebernommeneWerte.end()))
                << wahl.meldung;
            EXPECT_EQ(AnzahlNach(wahl.meldung, "Übernommen wurden? "), static_cast<int>(uebernommen.size()))
                << wahl.meldung;
            // It never counts more entries than the user stored, and tells
            // of every one it did not carry.
            const int unlesbar = AnzahlNach(wahl.meldung, "; ");
            EXPECT_LE(uebernommen.size() + static_cast<std::size_t>(unlesbar), gespeichert.size()) << wahl.meldung;
            EXPECT_TRUE(uebernommen.size() + static_cast<std::size_t>(unlesbar) == gespeichert.size() ||
                        wahl.meldung.find("Teile der Datei ließen sich nicht lesen") != std::string::npos)
                << wahl.meldung;
        }
    }
}


// ---------------------------------------------------------------------------
// The reading of a damaged copy: pages that stand where they do not belong

// Where each row of a table lies in a sound copy, as SQLite's own page
// statistics (dbstat) walk its tree: its leaf, its cell there, and the
// overflow pages of its record in the order of their chain.
struct ZeilenLage {
    unsigned blatt = 0;
    std::size_t zelle = 0;
    std::vector<unsigned> ueberlauf;
};

std::map<long long, ZeilenLage> LagenDerZeilen(SqlDatabase& db, const std::string& tabelle)
{
    std::vector<long long> nummern;
    for (const auto& z : db.Query("SELECT rowid FROM " + SqlName(tabelle) + " ORDER BY rowid"))
        nummern.push_back(std::get<long long>(z[0]));
    std::map<long long, ZeilenLage> lagen;
    std::map<std::string, std::vector<long long>> blaetter;
    std::size_t naechste = 0;
    for (const auto& z :
         db.Query("SELECT path, pageno, pagetype, ncell FROM dbstat WHERE name = ? ORDER BY path", {tabelle})) {
        const std::string pfad = std::get<std::string>(z[0]);
        const auto seite = static_cast<unsigned>(std::get<long long>(z[1]));
        const std::string art = std::get<std::string>(z[2]);
        if (art == "leaf") {
            for (long long k = 0; k < std::get<long long>(z[3]); ++k) {
                const long long nummer = nummern.at(naechste++);
                lagen[nummer] = {seite, static_cast<std::size_t>(k), {}};
                blaetter[pfad].push_back(nummer);
            }
        } else if (art == "overflow") {
            // "<leaf's path><cell, 3 hex digits>+<number in the chain, 6 hex digits>"
            const auto plus = pfad.rfind('+');
            const auto strich = pfad.rfind('/', plus);
            const auto zelle = std::stoul(pfad.substr(strich + 1, plus - strich - 1), nullptr, 16);
            lagen[blaetter.at(pfad.substr(0, strich + 1)).at(zelle)].ueberlauf.push_back(seite);
        }
    }
    EXPECT_EQ(naechste, nummern.size()) << tabelle;
    return lagen;
}

// The tree of a table in a sound copy: its root and its leaves in order.
struct Baumseiten {
    unsigned wurzel = 0;
    bool wurzelIstBlatt = false;
    std::vector<unsigned> blaetter;
};

Baumseiten SeitenDesBaums(SqlDatabase& db, const std::string& tabelle)
{
    Baumseiten baum;
    for (const auto& z : db.Query("SELECT path, pageno, pagetype FROM dbstat WHERE name = ? ORDER BY path", {tabelle})) {
        const auto seite = static_cast<unsigned>(std::get<long long>(z[1]));
        const std::string art = std::get<std::string>(z[2]);
        if (std::get<std::string>(z[0]) == "/") {
            baum.wurzel = seite;
            baum.wurzelIstBlatt = art == "leaf";
        }
        if (art == "leaf")
            baum.blaetter.push_back(seite);
    }
    return baum;
}

// Each value with its kind, so that no two values read alike.
std::string AlsText(const std::vector<SqlValue>& zeile, std::size_t ab = 0)
{
    std::string text;
    for (std::size_t i = ab; i < zeile.size(); ++i) {
        const SqlValue& wert = zeile[i];
        text += '|';
        if (const auto* n = std::get_if<long long>(&wert)) {
            text += 'i' + std::to_string(*n);
        } else if (const auto* d = std::get_if<double>(&wert)) {
            char zahl[32];
            std::snprintf(zahl, sizeof zahl, "r%.17g", *d);
            text += zahl;
        } else if (const auto* t = std::get_if<std::string>(&wert)) {
            text += 't' + *t;
        } else {
            text += "NULL";
        }
    }
    return text;
}

// The columns of a table but those named, in a list for SELECT.
std::string SpaltenOhne(SqlDatabase& db, const std::string& tabelle, const std::vector<std::string>& ohne)
{
    std::string spalten;
    for (const auto& s : db.Query("PRAGMA table_info(" + SqlName(tabelle) + ")")) {
        const std::string name = std::get<std::string>(s[1]);
        if (std::find(ohne.begin(), ohne.end(), name) == ohne.end())
            spalten += (spalten.empty() ? "" : ", ") + SqlName(name);
    }
    return spalten;
}

// An entry of the user's as a copy holds it: "<table>|<name>", and its
// values (every column but the key) followed by those of each of its layers
// in the order of their places (every column but the layer's own key and
// its reference to the build-up). `lagen`, when given, receives the leaf of
// its own row and every page of it and of its layers.
struct EintragsLage {
    unsigned blatt = 0;
    std::set<unsigned> seiten;
};

std::map<std::string, std::string> EintraegeMitSchichten(SqlDatabase& db, const Datenbankbeziehungen& beziehungen,
                                                        std::map<std::string, EintragsLage>* lagen = nullptr)
{
    std::map<std::string, std::string> eintraege;
    for (const auto& t : beziehungen.benutzertabellen) {
        std::map<long long, ZeilenLage> eigene;
        if (lagen != nullptr)
            eigene = LagenDerZeilen(db, t.tabelle);
        for (const auto& zeile : db.Query("SELECT " + SqlName(t.schluessel) + ", [Name], " +
                                          SpaltenOhne(db, t.tabelle, {t.schluessel}) + " FROM " +
                                          SqlName(t.tabelle) + " WHERE [Kategorie] = 0")) {
            const long long schluessel = std::get<long long>(zeile[0]);
            const auto* name = std::get_if<std::string>(&zeile[1]);
            const std::string wer = t.tabelle + "|" + (name != nullptr ? *name : "(ohne Namen)");
            std::string text = AlsText(zeile, 2);
            EintragsLage lage;
            if (lagen != nullptr) {
                lage.blatt = eigene.at(schluessel).blatt;
                lage.seiten.insert(lage.blatt);
                for (const unsigned u : eigene.at(schluessel).ueberlauf)
                    lage.seiten.insert(u);
            }
            for (const auto& a : t.abhaengige) {
                const auto schichtlagen = lagen != nullptr ? LagenDerZeilen(db, a.tabelle) : std::map<long long, ZeilenLage>{};
                for (const auto& schicht :
                     db.Query("SELECT rowid, " + SpaltenOhne(db, a.tabelle, {"LfdNr", a.verweis}) + " FROM " +
                                  SqlName(a.tabelle) + " WHERE " + SqlName(a.verweis) + " = ? ORDER BY [Position]",
                              {schluessel})) {
                    // Piece by piece: GCC 12 warns falsely of an overflow
                    // in "\n" + a temporary string in an optimised build.
                    text += '\n';
                    text += AlsText(schicht, 1);
                    if (lagen != nullptr) {
                        const ZeilenLage& sl = schichtlagen.at(std::get<long long>(schicht[0]));
                        lage.seiten.insert(sl.blatt);
                        lage.seiten.insert(sl.ueberlauf.begin(), sl.ueberlauf.end());
                    }
                }
            }
            EXPECT_FALSE(eintraege.contains(wer)) << wer << " twice";
            eintraege[wer] = text;
            if (lagen != nullptr)
                (*lagen)[wer] = lage;
        }
    }
    return eintraege;
}

// A description of `laenge` characters about `was`, as a consultant pastes
// it into "Langtext".
std::string LangeBeschreibung(const std::string& was, std::size_t laenge)
{
    const std::string satz = was + ": Aufbau, Zustand bei der Begehung und Hinweise zur Ausführung. ";
    std::string text;
    while (text.size() < laenge)
        text += satz;
    // Ending on a whole character.
    while ((static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80)
        --laenge;
    text.resize(laenge);
    return text;
}

// The user's entries in every table of the copy that holds them: two
// build-ups of each kind (the first layer of each of the walls and flat
// roofs with a long description that runs over overflow pages), two
// materials and a third with a long description and its copy, two boilers,
// a glazing and a frame; in the renovation data base a measure of each
// kind (the windows' with a description of one overflow page), two for the
// walls and a third with a long description of several and its copy.
void SpeichereInJederTabelle(const fs::path& kopie, const std::string& datei)
{
    SqlDatabase db;
    db.Open(kopie);
    if (datei == SanierungsdatenbankDatei) {
        SpeichereMassnahme<XDBBodenSanSet>(db, "ID", "Meine Bodendämmung");
        SpeichereMassnahme<XDBDeckeSanSet>(db, "ID", "Meine Deckendämmung");
        SpeichereMassnahme<XDBSteildachSanSet>(db, "ID", "Meine Dachdämmung");
        SpeichereMassnahme<XDBWandSanSet>(db, "ID", "Meine Dämmung");
        SpeichereMassnahme<XDBWandSanSet>(db, "ID", "Meine zweite Dämmung");
        SpeichereMassnahme<XDBFlachdachSanSet>(db, "ID", "Mein Gründach");
        SpeichereMassnahme<XDBFensterSanSet>(db, "FensterID", "Mein Fenster",
                                             LangeBeschreibung("Holzfenster mit Zweischeiben-Wärmeschutzglas", 5000));
        SpeichereMassnahme<XDBHeizungSanSet>(db, "HeizungID", "Mein neuer Kessel");
        // A wall measure with a long description, copied and renamed.
        for (const char* name : {"Meine beschriebene Dämmung", "Meine beschriebene Dämmung (Kopie)"}) {
            XDBWandSanSet set(&db);
            set.Open();
            set.AddNew();
            set.SetField("Kategorie", 0LL);
            set.SetField("Name", std::string(name));
            set.SetField("Langtext", LangeBeschreibung("Mineralwolle zwischen Holzständern", 17504));
            set.SetField("Lebensdauer", 30.0);
            set.UpdateWithNewKey("ID");
        }
        return;
    }
    const std::pair<Bauteilart, const char*> arten[] = {{Bauteilart::Boden, "Boden"},
                                                         {Bauteilart::Decke, "Decke"},
                                                         {Bauteilart::Flachdach, "Flachdach"},
                                                         {Bauteilart::Steildach, "Steildach"},
                                                         {Bauteilart::Wand, "Wand"}};
    for (const auto& [art, name] : arten) {
        for (int n = 1; n <= 2; ++n) {
            std::vector<SchichtaufbauZeile> schichten;
            for (int k = 1; k <= n + 1; ++k) {
                SchichtaufbauZeile s;
                s.Name = std::string(name) + " " + std::to_string(n) + " Schicht " + std::to_string(k);
                s.Dicke = 0.01 * (n + k);
                s.Lambda = 0.03 * k + 0.001 * n;
                s.Mu = 10.0 * k + n;
                if ((art == Bauteilart::Wand || art == Bauteilart::Flachdach) && k == 1)
                    s.Langtext = std::string(5000, static_cast<char>('a' + n));
                schichten.push_back(s);
            }
            BauteiltypZeile typ = EigenerTyp("Mein " + std::string(name) + " " + std::to_string(n));
            typ.kWert = 0.2 + 0.01 * n;
            SpeichereBauteiltyp(db, art, typ, schichten);
        }
    }
    for (int n = 1; n <= 2; ++n) {
        SchichtmaterialZeile stoff = MeinStoff();
        stoff.Name += " " + std::to_string(n);
        SpeichereSchichtmaterial(db, stoff);
        HeizkesselZeile kessel = MeinKessel();
        kessel.Name += " " + std::to_string(n);
        SpeichereHeizkessel(db, kessel);
    }
    // A material with a long description, and the same copied and renamed:
    // the last overflow pages of the two hold the same bytes.
    SchichtmaterialZeile lehmputz = MeinStoff();
    lehmputz.Name = "Mein Lehmputz";
    lehmputz.Langtext = LangeBeschreibung("Lehmputz auf Schilfrohrmatte", 6000);
    SpeichereSchichtmaterial(db, lehmputz);
    lehmputz.Name += " (Kopie)";
    SpeichereSchichtmaterial(db, lehmputz);
    db.Execute("INSERT INTO [Verglasung] ([VerglasungID], [Kategorie], [Name], [k-Wert], [g-Wert]) "
               "SELECT max([VerglasungID]) + 1, 0, 'Meine Verglasung', 1.1, 0.6 FROM [Verglasung]");
    db.Execute("INSERT INTO [Rahmen] ([RahmenID], [Kategorie], [Name], [k-Wert]) "
               "SELECT max([RahmenID]) + 1, 0, 'Mein Rahmen', 1.3 FROM [Rahmen]");
}

// So many more walls of the user's, each of two layers, that the walls'
// table has several leaves.
void SpeichereWeitereWaende(const fs::path& kopie)
{
    SqlDatabase db;
    db.Open(kopie);
    for (int n = 1; n <= 40; ++n) {
        const std::string name = "Weitere Wand " + std::to_string(n);
        std::vector<SchichtaufbauZeile> schichten;
        for (int k = 1; k <= 2; ++k) {
            SchichtaufbauZeile s;
            s.Name = name + " Schicht " + std::to_string(k);
            s.Dicke = 0.1 * k;
            s.Lambda = 0.04 * k + 0.001 * n;
            s.Mu = 5.0 * k;
            schichten.push_back(s);
        }
        SpeichereBauteiltyp(db, Bauteilart::Wand, EigenerTyp(name), schichten);
    }
}

// So many more ceilings (two layers each) and pitched roofs (three layers
// each) of the user's under the same numbers that each kind's layers fill
// leaves of their own: a ceiling's layers name a pitched roof's number too.
// A ceiling of many layers stored and deleted again leaves the ceilings'
// layers numbers above the pitched roofs', so that a leaf of them fits the
// place of the pitched roofs' last leaf.
void SpeichereWeitereDeckenUndDaecher(const fs::path& kopie)
{
    SqlDatabase db;
    db.Open(kopie);
    const auto Naechste = [&](const char* tabelle) {
        return std::get<long long>(db.Query(std::string("SELECT max(rowid) + 1 FROM ") + tabelle).at(0).at(0));
    };
    const auto Schichten = [](const std::string& name, int anzahl) {
        std::vector<SchichtaufbauZeile> schichten;
        for (int k = 1; k <= anzahl; ++k) {
            SchichtaufbauZeile s;
            s.Name = name + " Schicht " + std::to_string(k);
            s.Dicke = 0.02 * k;
            s.Lambda = 0.035 * k;
            s.Mu = 3.0 * k;
            schichten.push_back(s);
        }
        return schichten;
    };
    const long long weg = SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp("Gelöschte Decke"), Schichten("Gelöscht", 400));
    db.Execute("DELETE FROM [Deckeschicht] WHERE [Decke-ID] = ?", {weg});
    db.Execute("DELETE FROM [Decke] WHERE [Decke-ID] = ?", {weg});
    // The kind with fewer numbers catches up with the other.
    while (Naechste("Decke") < Naechste("Steildach"))
        SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp("Meine Füllung " + std::to_string(Naechste("Decke"))),
                            Schichten("Füllung", 2));
    while (Naechste("Steildach") < Naechste("Decke"))
        SpeichereBauteiltyp(db, Bauteilart::Steildach,
                            EigenerTyp("Mein Füllungsdach " + std::to_string(Naechste("Steildach"))),
                            Schichten("Füllungsdach", 3));
    for (int n = 1; n <= 60; ++n) {
        const std::string decke = "Weitere Decke " + std::to_string(n);
        SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp(decke), Schichten(decke, 2));
        const std::string dach = "Weiteres Dach " + std::to_string(n);
        SpeichereBauteiltyp(db, Bauteilart::Steildach, EigenerTyp(dach), Schichten(dach, 3));
    }
}

// So many more floor measures of the user's that their table has several
// leaves, none of them with the template's measures.
void SpeichereWeitereBodenmassnahmen(const fs::path& kopie)
{
    SqlDatabase db;
    db.Open(kopie);
    for (int n = 1; n <= 120; ++n)
        SpeichereMassnahme<XDBBodenSanSet>(db, "ID", "Weitere Bodendämmung " + std::to_string(n));
}

// What a copy of the table's cases holds beside the user's entries in
// every table.
enum class Zusatz { Nichts, WeitereWaende, WeitereDeckenUndDaecher, WeitereBodenmassnahmen };

// A copy's bytes as a damage changes them, pages of 4096 bytes.
class Beschaedigung {
public:
    Beschaedigung(std::string bytes, SqlDatabase& muster) : bytes(std::move(bytes)), m_muster(muster) {}

    static constexpr std::size_t Seite = 4096;

    void KopiereSeite(unsigned von, unsigned nach)
    {
        bytes.replace(Seite * (nach - 1), Seite, bytes.substr(Seite * (von - 1), Seite));
    }
    void TauscheSeiten(unsigned a, unsigned b)
    {
        const std::string erste = bytes.substr(Seite * (a - 1), Seite);
        KopiereSeite(b, a);
        bytes.replace(Seite * (b - 1), Seite, erste);
    }
    void SchreibeVier(std::size_t stelle, unsigned wert)
    {
        for (int i = 0; i < 4; ++i)
            bytes[stelle + static_cast<std::size_t>(i)] = static_cast<char>((wert >> (24 - 8 * i)) & 0xFF);
    }
    unsigned char Byte(std::size_t stelle) const { return static_cast<unsigned char>(bytes.at(stelle)); }
    // A whole number of the record's serial type `typ` (1 to 4 bytes) at `stelle`.
    void SchreibeZahl(std::size_t stelle, unsigned typ, long long wert)
    {
        const std::size_t breite = typ == 4 ? 4 : typ;
        EXPECT_TRUE(typ >= 1 && typ <= 4 && wert < (1LL << (8 * breite - 1))) << typ << " " << wert;
        for (std::size_t i = 0; i < breite; ++i)
            bytes[stelle + i] = static_cast<char>((wert >> (8 * (breite - 1 - i))) & 0xFF);
    }
    // A page's pointer to its first child (an inner page's first cell).
    std::size_t ErsterKindzeiger(unsigned seite) const
    {
        const std::size_t anfang = Seite * (seite - 1) + (seite == 1 ? 100 : 0);
        return Seite * (seite - 1) + ((std::size_t{Byte(anfang + 12)} << 8) | Byte(anfang + 13));
    }
    // An inner page's pointer to its child right of all its cells.
    static std::size_t RechterZeiger(unsigned seite) { return Seite * (seite - 1) + (seite == 1 ? 100 : 0) + 8; }

    Baumseiten Baum(const std::string& tabelle) { return SeitenDesBaums(m_muster, tabelle); }
    ZeilenLage Lage(const std::string& tabelle, long long nummer) { return LagenDerZeilen(m_muster, tabelle).at(nummer); }
    // A number the undamaged copy answers.
    long long Zahl(const std::string& sql) { return std::get<long long>(m_muster.Query(sql).at(0).at(0)); }
    // Every page of the trees (and their overflow pages) that the schema
    // names on its leaf `blatt`.
    std::set<unsigned> SeitenDerBaeumeAuf(unsigned blatt)
    {
        std::set<unsigned> seiten;
        for (const auto& [nummer, lage] : LagenDerZeilen(m_muster, "sqlite_schema")) {
            if (lage.blatt != blatt)
                continue;
            const auto name = m_muster.Query("SELECT name FROM sqlite_schema WHERE rowid = ?", {nummer}).at(0).at(0);
            for (const auto& z : m_muster.Query("SELECT pageno FROM dbstat WHERE name = ?", {name}))
                seiten.insert(static_cast<unsigned>(std::get<long long>(z[0])));
        }
        return seiten;
    }
    // The lowest and the highest number of a table's rows on one of its
    // leaves.
    std::pair<long long, long long> Nummern(const std::string& tabelle, unsigned blatt)
    {
        std::pair<long long, long long> bereich{0, 0};
        for (const auto& [nummer, lage] : LagenDerZeilen(m_muster, tabelle)) {
            if (lage.blatt != blatt)
                continue;
            bereich.first = bereich.first == 0 ? nummer : bereich.first;
            bereich.second = nummer;
        }
        return bereich;
    }
    // The key of the user's entry of that name.
    long long Schluessel(const std::string& tabelle, const std::string& spalte, const std::string& name)
    {
        return std::get<long long>(
            m_muster.Query("SELECT " + SqlName(spalte) + " FROM " + SqlName(tabelle) + " WHERE [Name] = ?", {name})
                .at(0)
                .at(0));
    }

    // A record on its leaf as the file holds it: where its head's kinds
    // and its values lie, where its number stands, and the place of the
    // pointer to its first overflow page (0 without one).
    struct Satz {
        std::vector<std::size_t> arten; // where each value's serial type stands
        std::vector<unsigned> typen;
        std::vector<std::size_t> werte; // where each value begins
        std::size_t nummer = 0;
        std::size_t zeiger = 0;
    };
    Satz LeseSatz(const ZeilenLage& lage) const
    {
        const std::size_t anfang = Seite * (lage.blatt - 1);
        const std::size_t zeiger = anfang + 8 + 2 * lage.zelle;
        std::size_t i = anfang + ((std::size_t{Byte(zeiger)} << 8) | Byte(zeiger + 1));
        const auto Varint = [&](std::size_t& k) {
            std::uint64_t wert = 0;
            for (int n = 0; n < 9; ++n) {
                const unsigned char b = Byte(k++);
                if (n == 8)
                    return (wert << 8) | b;
                wert = (wert << 7) | (b & 0x7F);
                if ((b & 0x80) == 0)
                    break;
            }
            return wert;
        };
        const std::uint64_t groesse = Varint(i);
        const std::size_t nummer = i;
        Varint(i); // the row's number
        // The bytes a table leaf keeps of a record, the rest overflowing.
        constexpr std::uint64_t u = Seite;
        constexpr std::uint64_t x = u - 35;
        constexpr std::uint64_t m = ((u - 12) * 32 / 255) - 23;
        const std::uint64_t k = m + ((groesse - m) % (u - 4));
        const std::uint64_t lokal = groesse <= x ? groesse : (k <= x ? k : m);
        Satz satz;
        satz.nummer = nummer;
        satz.zeiger = lokal < groesse ? i + static_cast<std::size_t>(lokal) : 0;
        std::size_t j = i;
        const std::size_t kopfEnde = i + static_cast<std::size_t>(Varint(j));
        std::size_t wert = kopfEnde;
        while (j < kopfEnde) {
            satz.arten.push_back(j);
            const auto typ = static_cast<unsigned>(Varint(j));
            satz.typen.push_back(typ);
            satz.werte.push_back(wert);
            static constexpr unsigned feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            wert += typ < 10 ? feste[typ] : (typ - 12) / 2;
        }
        return satz;
    }

    std::string bytes;

private:
    SqlDatabase& m_muster;
};

// What a damage costs: pages whose rows are gone (overwritten, no longer
// reached), pages whose rows are still there but cannot be shown to belong
// where they stand, and entries lost by a damage inside their records.
struct Folgen {
    std::set<unsigned> zerstoert;
    std::set<unsigned> fremd;
    std::set<std::string> verloren;
};

// Damaged copies made from a small copy with the user's entries in every
// table: a page of another table of the same columns copied over a root or
// a leaf, pages of two tables swapped, the page size in the head changed, an
// overflow pointer naming another row's page, a layer's build-up changed,
// two leaves of one table swapped, and changes inside a record's head. The
// fresh copy carries exactly the entries whose pages all stand where they
// belong, every one as the user stored it and every build-up with its own
// layers; none is carried as a row of another table; and the message counts
// those carried and, once each, those still in the file that were not.
TEST(Benutzerkopie, ADamagedCopyCarriesOnlyEntriesWhosePagesBelongWhereTheyStand)
{
    using B = Beschaedigung;
    struct Fall {
        const char* name;
        const char* datei;
        std::function<Folgen(B&)> beschaedige;
        // The start's check does not see the damage by itself; a stray
        // write behind the last page makes the copy count as damaged (it
        // costs no row).
        bool unbemerkt;
        bool teile; // the message says parts of the file could not be read
        Zusatz zusatz = Zusatz::Nichts; // what the copy holds besides
    };
    const auto Kessel1 = [](B& b) { return b.Lage("Heizkessel", b.Schluessel("Heizkessel", "HeizungID", "Mein Kessel 1")); };
    const auto Schicht = [](B& b, const std::string& name) {
        return b.Lage("Wandschicht", b.Schluessel("Wandschicht", "LfdNr", name));
    };
    const Fall faelle[] = {
        {"Seite der Böden über die Wurzel der Wände kopiert", BestandsdatenbankDatei,
         [](B& b) {
             const auto boden = b.Baum("Boden");
             const auto wand = b.Baum("Wand");
             EXPECT_TRUE(boden.wurzelIstBlatt && wand.wurzelIstBlatt);
             b.KopiereSeite(boden.wurzel, wand.wurzel);
             // The floors' page in its place keeps its rows.
             return Folgen{{wand.wurzel}, {}, {}};
         },
         true, true},
        {"Seite der Bodenschichten über das Blatt der eigenen Wandschichten kopiert", BestandsdatenbankDatei,
         [&](B& b) {
             const auto boden = b.Baum("Bodenschicht");
             EXPECT_TRUE(boden.wurzelIstBlatt);
             EXPECT_FALSE(b.Baum("Wandschicht").wurzelIstBlatt);
             const unsigned blatt = Schicht(b, "Wand 2 Schicht 3").blatt;
             b.KopiereSeite(boden.wurzel, blatt);
             return Folgen{{blatt}, {}, {}};
         },
         false, false},
        {"Seiten der Bodenschichten und der eigenen Wandschichten vertauscht", BestandsdatenbankDatei,
         [&](B& b) {
             const unsigned boden = b.Baum("Bodenschicht").wurzel;
             const unsigned blatt = Schicht(b, "Wand 2 Schicht 3").blatt;
             b.TauscheSeiten(boden, blatt);
             return Folgen{{}, {boden, blatt}, {}};
         },
         false, false},
        {"Wurzeln der Deckenschichten und der Flachdachschichten vertauscht", BestandsdatenbankDatei,
         [](B& b) {
             // Each tree is whole and in order; only the template's own rows
             // on the pages show whose they are.
             const auto decke = b.Baum("Deckeschicht");
             const auto flach = b.Baum("Flachdachschicht");
             EXPECT_TRUE(decke.wurzelIstBlatt);
             EXPECT_FALSE(flach.wurzelIstBlatt);
             b.TauscheSeiten(decke.wurzel, flach.wurzel);
             std::set<unsigned> fremd(flach.blaetter.begin(), flach.blaetter.end());
             fremd.insert({decke.wurzel, flach.wurzel});
             return Folgen{{}, fremd, {}};
         },
         true, false},
        {"Wurzeln der Flachdachschichten und der Steildachschichten vertauscht", BestandsdatenbankDatei,
         [](B& b) {
             // No index tells, and SQLite's check passes: the template's
             // rows, each in another table's tree, show the damage.
             const auto flach = b.Baum("Flachdachschicht");
             const auto steil = b.Baum("Steildachschicht");
             EXPECT_FALSE(flach.wurzelIstBlatt);
             EXPECT_TRUE(steil.wurzelIstBlatt);
             b.TauscheSeiten(flach.wurzel, steil.wurzel);
             std::set<unsigned> fremd(flach.blaetter.begin(), flach.blaetter.end());
             fremd.insert({flach.wurzel, steil.wurzel});
             return Folgen{{}, fremd, {}};
         },
         false, false},
        {"Wurzeln der Stoffe und der Verglasungen vertauscht", BestandsdatenbankDatei,
         [](B& b) {
             // The materials' leaves stand in the glazings' tree, one of
             // them with the user's materials alone: a subtree is one
             // table's, and the template's materials in it show whose.
             const auto stoffe = b.Baum("Schicht");
             const auto glas = b.Baum("Verglasung");
             EXPECT_FALSE(stoffe.wurzelIstBlatt);
             EXPECT_TRUE(glas.wurzelIstBlatt);
             b.TauscheSeiten(stoffe.wurzel, glas.wurzel);
             std::set<unsigned> fremd(stoffe.blaetter.begin(), stoffe.blaetter.end());
             fremd.insert({stoffe.wurzel, glas.wurzel});
             return Folgen{{}, fremd, {}};
         },
         true, true},
        {"Seitenzahl im Kopf um eine zu groß", BestandsdatenbankDatei,
         [](B& b) {
             // Every page reads: the two materials with the same long
             // description are carried too.
             b.SchreibeVier(28, static_cast<unsigned>(b.bytes.size() / B::Seite + 1));
             return Folgen{};
         },
         false, false},
        {"Seitengröße im Kopf 8192", BestandsdatenbankDatei,
         [](B& b) {
             b.bytes[16] = 0x20;
             b.bytes[17] = 0x00;
             return Folgen{};
         },
         false, false},
        {"Seitengröße im Kopf 1024", BestandsdatenbankDatei,
         [](B& b) {
             b.bytes[16] = 0x04;
             b.bytes[17] = 0x00;
             return Folgen{};
         },
         false, false},
        {"Überlaufzeiger einer Schicht nennt die Seite einer anderen", BestandsdatenbankDatei,
         [&](B& b) {
             const ZeilenLage erste = Schicht(b, "Wand 1 Schicht 1");
             const ZeilenLage zweite = Schicht(b, "Wand 2 Schicht 1");
             const B::Satz satz = b.LeseSatz(erste);
             EXPECT_NE(satz.zeiger, 0U);
             EXPECT_FALSE(zweite.ueberlauf.empty());
             b.SchreibeVier(satz.zeiger, zweite.ueberlauf.at(0));
             return Folgen{{}, {}, {"Wand|Mein Wand 1", "Wand|Mein Wand 2"}};
         },
         false, false},
        {"Besitzernummer einer Schicht geändert", BestandsdatenbankDatei,
         [&](B& b) {
             // The first wall's second layer names the second wall.
             const B::Satz satz = b.LeseSatz(Schicht(b, "Wand 1 Schicht 2"));
             EXPECT_EQ(satz.typen.at(1), 1U); // a number of one byte
             const long long zweite = b.Schluessel("Wand", "Wand-ID", "Mein Wand 2");
             EXPECT_LT(zweite, 128);
             b.bytes[satz.werte.at(1)] = static_cast<char>(zweite);
             return Folgen{{}, {}, {"Wand|Mein Wand 1", "Wand|Mein Wand 2"}};
         },
         true, false},
        {"zwei Blätter der Wandschichten vertauscht", BestandsdatenbankDatei,
         [](B& b) {
             const auto baum = b.Baum("Wandschicht");
             EXPECT_GE(baum.blaetter.size(), 2U);
             b.TauscheSeiten(baum.blaetter.front(), baum.blaetter.back());
             return Folgen{};
         },
         false, false},
        {"zwei Blätter der Kessel vertauscht", BestandsdatenbankDatei,
         [](B& b) {
             const auto baum = b.Baum("Heizkessel");
             EXPECT_GE(baum.blaetter.size(), 2U);
             b.TauscheSeiten(baum.blaetter.front(), baum.blaetter.back());
             return Folgen{};
         },
         false, false},
        {"Blatt der eigenen Materialien über die Verglasungen kopiert", BestandsdatenbankDatei,
         [](B& b) {
             const unsigned stoffe = b.Lage("Schicht", b.Schluessel("Schicht", "LfdNr", "Mein Lehm 1")).blatt;
             const auto glas = b.Baum("Verglasung");
             EXPECT_TRUE(glas.wurzelIstBlatt);
             b.KopiereSeite(stoffe, glas.wurzel);
             return Folgen{{glas.wurzel}, {}, {}};
         },
         true, true},
        // A child or right-most pointer that names another page leaves the
        // leaf it named before reached by nothing: its numbers fill the
        // place the pointer left, which no other page fills, and it keeps
        // its rows there. The page named instead keeps its own where it
        // stands in place.
        {"Zeiger der Flachdachschichten auf die Seite der Bodenschichten", BestandsdatenbankDatei,
         [](B& b) {
             // The flat roofs' first leaf holds the template's layers; the
             // floors' layers, reached from the flat roofs' tree too, are
             // shown theirs by their template rows.
             const auto flach = b.Baum("Flachdachschicht");
             const auto boden = b.Baum("Bodenschicht");
             EXPECT_FALSE(flach.wurzelIstBlatt);
             b.SchreibeVier(b.ErsterKindzeiger(flach.wurzel), boden.wurzel);
             return Folgen{};
         },
         false, false},
        {"Zeiger der Stoffe auf ihr eigenes letztes Blatt", BestandsdatenbankDatei,
         [](B& b) {
             // The materials' tree reaches its last leaf at two places; the
             // one whose keys hold its numbers keeps its rows, carried once,
             // and the middle leaf fills the other.
             const auto stoffe = b.Baum("Schicht");
             EXPECT_FALSE(stoffe.wurzelIstBlatt);
             EXPECT_EQ(stoffe.blaetter.size(), 3U);
             const std::size_t anfang = B::Seite * (stoffe.wurzel - 1);
             const std::size_t zelle = anfang + ((std::size_t{b.Byte(anfang + 14)} << 8) | b.Byte(anfang + 15));
             b.SchreibeVier(zelle, stoffe.blaetter.back());
             return Folgen{};
         },
         false, false},
        {"Zweiter Kindzeiger der Stoffe nennt ein ganzes Blatt der Wände, das Blatt der Stoffe genullt",
         BestandsdatenbankDatei,
         [](B& b) {
             // No leaf fills the place: the walls' last leaf, reached from
             // the materials' tree too, stands within the keys of both
             // places, and its records fit the materials' columns as well:
             // no place shows whose it is, and its walls are carried as
             // neither walls nor materials.
             const auto stoffe = b.Baum("Schicht");
             const auto waende = b.Baum("Wand");
             EXPECT_FALSE(stoffe.wurzelIstBlatt);
             EXPECT_EQ(stoffe.blaetter.size(), 3U);
             EXPECT_GE(waende.blaetter.size(), 2U);
             const auto wand = b.Nummern("Wand", waende.blaetter.back());
             EXPECT_GT(wand.first, b.Nummern("Schicht", stoffe.blaetter.front()).second);
             EXPECT_LE(wand.second, b.Nummern("Schicht", stoffe.blaetter.at(1)).second);
             const std::size_t anfang = B::Seite * (stoffe.wurzel - 1);
             const std::size_t zelle = anfang + ((std::size_t{b.Byte(anfang + 14)} << 8) | b.Byte(anfang + 15));
             b.SchreibeVier(zelle, waende.blaetter.back());
             b.bytes.replace(B::Seite * (stoffe.blaetter.at(1) - 1), B::Seite, std::string(B::Seite, '\0'));
             return Folgen{{stoffe.blaetter.at(1)}, {waende.blaetter.back()}, {}};
         },
         false, true, Zusatz::WeitereWaende},
        {"Zeiger ganz rechts der Steildachschichten nennt ein Blatt eigener Deckenschichten, ihr Blatt genullt",
         BestandsdatenbankDatei,
         [](B& b) {
             // The ceilings' leaf fits the last place of the pitched roofs'
             // tree as well as its own: no place shows whose it is, and its
             // layers are carried as neither kind's.
             const auto decke = b.Baum("Deckeschicht");
             const auto dach = b.Baum("Steildachschicht");
             EXPECT_FALSE(dach.wurzelIstBlatt);
             const unsigned blatt = b.Lage("Deckeschicht", b.Schluessel("Deckeschicht", "LfdNr", "Weitere Decke 30 Schicht 1")).blatt;
             EXPECT_NE(blatt, decke.blaetter.front());
             EXPECT_NE(blatt, decke.blaetter.back());
             EXPECT_GT(b.Zahl("SELECT min([LfdNr]) FROM [Deckeschicht] WHERE [Name] LIKE 'Weitere Decke%'"),
                       b.Zahl("SELECT max([LfdNr]) FROM [Steildachschicht]"));
             b.SchreibeVier(B::RechterZeiger(dach.wurzel), blatt);
             b.bytes.replace(B::Seite * (dach.blaetter.back() - 1), B::Seite, std::string(B::Seite, '\0'));
             return Folgen{{dach.blaetter.back()}, {blatt}, {}};
         },
         false, false, Zusatz::WeitereDeckenUndDaecher},
        {"Zeiger ganz rechts der Wände nennt die Wurzel der Böden", BestandsdatenbankDatei,
         [](B& b) {
             // The floors' root leaf, reached from the walls' tree too,
             // stands out of that place; the walls' last leaf fills it.
             const auto waende = b.Baum("Wand");
             const auto boden = b.Baum("Boden");
             EXPECT_FALSE(waende.wurzelIstBlatt);
             EXPECT_TRUE(boden.wurzelIstBlatt);
             b.SchreibeVier(B::RechterZeiger(waende.wurzel), boden.wurzel);
             return Folgen{};
         },
         false, false, Zusatz::WeitereWaende},
        {"Zeiger ganz rechts der Wände nennt die Wurzel der Stoffe", BestandsdatenbankDatei,
         [](B& b) {
             // The walls' tree comes first to the materials' root, an inner
             // page: the leaves below it are the materials' tree's still.
             const auto waende = b.Baum("Wand");
             const auto stoffe = b.Baum("Schicht");
             EXPECT_FALSE(waende.wurzelIstBlatt);
             EXPECT_FALSE(stoffe.wurzelIstBlatt);
             EXPECT_LT(b.Zahl("SELECT rowid FROM sqlite_schema WHERE name = 'Wand'"),
                       b.Zahl("SELECT rowid FROM sqlite_schema WHERE name = 'Schicht'"));
             b.SchreibeVier(B::RechterZeiger(waende.wurzel), stoffe.wurzel);
             return Folgen{};
         },
         false, false, Zusatz::WeitereWaende},
        {"Zeiger ganz rechts der Wände nennt das Blatt der eigenen Stoffe", BestandsdatenbankDatei,
         [](B& b) {
             const auto waende = b.Baum("Wand");
             EXPECT_FALSE(waende.wurzelIstBlatt);
             b.SchreibeVier(B::RechterZeiger(waende.wurzel),
                            b.Lage("Schicht", b.Schluessel("Schicht", "LfdNr", "Mein Lehm 1")).blatt);
             return Folgen{};
         },
         false, false, Zusatz::WeitereWaende},
        {"Kindzeiger des Schemas nennt eine Überlaufseite eines Stoffs", BestandsdatenbankDatei,
         [](B& b) {
             // The tables the schema's first leaf named are gone. The
             // material's chain, of a table the other leaf names, ends where
             // its record does: a tree that names one of its pages takes it
             // from no one.
             const auto schema = b.Baum("sqlite_schema");
             EXPECT_FALSE(schema.wurzelIstBlatt);
             EXPECT_GE(schema.blaetter.size(), 2U);
             EXPECT_NE(b.Lage("sqlite_schema", b.Zahl("SELECT rowid FROM sqlite_schema WHERE name = 'Schicht'")).blatt,
                       schema.blaetter.front());
             const ZeilenLage stoff = b.Lage("Schicht", b.Schluessel("Schicht", "LfdNr", "Mein Lehmputz"));
             EXPECT_FALSE(stoff.ueberlauf.empty());
             b.SchreibeVier(b.ErsterKindzeiger(schema.wurzel), stoff.ueberlauf.at(0));
             std::set<unsigned> weg = b.SeitenDerBaeumeAuf(schema.blaetter.front());
             weg.insert(schema.blaetter.front());
             return Folgen{weg, {}, {}};
         },
         false, true},
        {"Kindzeiger der Wände nennt eine Überlaufseite einer Schicht", BestandsdatenbankDatei,
         [&](B& b) {
             // The layer's chain ends where its record does: a tree that
             // names one of its pages takes it from no one.
             const auto waende = b.Baum("Wand");
             EXPECT_FALSE(waende.wurzelIstBlatt);
             const ZeilenLage schicht = Schicht(b, "Wand 1 Schicht 1");
             EXPECT_FALSE(schicht.ueberlauf.empty());
             b.SchreibeVier(b.ErsterKindzeiger(waende.wurzel), schicht.ueberlauf.at(0));
             return Folgen{};
         },
         false, false, Zusatz::WeitereWaende},
        {"Nummer der zweiten Wand auf die der ersten gekippt", BestandsdatenbankDatei,
         [](B& b) {
             // Two records claim the first wall's number; its two layers show
             // it is the first wall's, which has two, not the second's, which
             // names three.
             const long long erste = b.Schluessel("Wand", "Wand-ID", "Mein Wand 1");
             const long long zweite = b.Schluessel("Wand", "Wand-ID", "Mein Wand 2");
             EXPECT_EQ(zweite, erste + 1);
             EXPECT_LT(zweite, 128);
             const B::Satz satz = b.LeseSatz(b.Lage("Wand", zweite));
             b.bytes[satz.nummer] = static_cast<char>(erste);
             return Folgen{{}, {}, {"Wand|Mein Wand 2"}};
         },
         true, false},
        {"Nummer des zweiten Stoffs auf die des ersten gekippt", BestandsdatenbankDatei,
         [](B& b) {
             // No build-up shows which of the two is the first material.
             const long long erste = b.Schluessel("Schicht", "LfdNr", "Mein Lehm 1");
             const long long zweite = b.Schluessel("Schicht", "LfdNr", "Mein Lehm 2");
             EXPECT_LT(zweite, 128);
             const B::Satz satz = b.LeseSatz(b.Lage("Schicht", zweite));
             b.bytes[satz.nummer] = static_cast<char>(erste);
             return Folgen{{}, {}, {"Schicht|Mein Lehm 1", "Schicht|Mein Lehm 2"}};
         },
         true, false},
        {"Nummer einer Wand auf die einer Wand eines anderen Blatts gekippt", BestandsdatenbankDatei,
         [](B& b) {
             // The number now stands out of order on its leaf: the wall's
             // row costs only itself. Read under that number, it would
             // take the other wall's layers, as many as its own.
             const auto waende = b.Baum("Wand");
             EXPECT_GE(waende.blaetter.size(), 2U);
             std::map<long long, std::string> weitere;
             for (int n = 1; n <= 40; ++n) {
                 const std::string name = "Weitere Wand " + std::to_string(n);
                 weitere[b.Schluessel("Wand", "Wand-ID", name)] = name;
             }
             for (const auto& [nummer, name] : weitere) {
                 const ZeilenLage lage = b.Lage("Wand", nummer);
                 if (lage.blatt != waende.blaetter.front() || !weitere.contains(nummer + 1) ||
                     b.Lage("Wand", nummer + 1).blatt != lage.blatt)
                     continue;
                 for (int bit = 0; bit < 7; ++bit) {
                     const long long andere = nummer ^ (1LL << bit);
                     if (nummer >= 128 || !weitere.contains(andere) || b.Lage("Wand", andere).blatt == lage.blatt)
                         continue;
                     const B::Satz satz = b.LeseSatz(lage);
                     b.bytes[satz.nummer] = static_cast<char>(andere);
                     return Folgen{{}, {}, {"Wand|" + name}};
                 }
             }
             ADD_FAILURE() << "no wall whose number one flipped bit makes another leaf's";
             return Folgen{};
         },
         false, false, Zusatz::WeitereWaende},
        {"Nummer des letzten Stoffs eines Blatts von zweien unter die des ersten gekippt", BestandsdatenbankDatei,
         [](B& b) {
             // Either number of the two stands out of order by the other;
             // the keys of the leaf's place show the copy's is the one
             // that changed, and the first material's page stays in place.
             EXPECT_EQ(b.Lage("Schicht", b.Schluessel("Schicht", "LfdNr", "Mein Lehmputz")).blatt,
                       b.Baum("Schicht").blaetter.back());
             const long long kopie = b.Schluessel("Schicht", "LfdNr", "Mein Lehmputz (Kopie)");
             EXPECT_LT(kopie, 128);
             const B::Satz satz = b.LeseSatz(b.Lage("Schicht", kopie));
             b.bytes[satz.nummer] = static_cast<char>(kopie ^ 64);
             return Folgen{{}, {}, {"Schicht|Mein Lehmputz (Kopie)"}};
         },
         false, false},
        {"Nummer der letzten Wand auf eine freie gekippt", BestandsdatenbankDatei,
         [](B& b) {
             // SQLite's check passes the file; the wall's layers stay under
             // its old number, so its build-up is not whole.
             const long long zweite = b.Schluessel("Wand", "Wand-ID", "Mein Wand 2");
             EXPECT_LT(zweite + 4, 128);
             const B::Satz satz = b.LeseSatz(b.Lage("Wand", zweite));
             b.bytes[satz.nummer] = static_cast<char>(zweite + 4);
             return Folgen{{}, {}, {"Wand|Mein Wand 2"}};
         },
         false, false},
        {"Länge des Namens im Satzkopf gekürzt", BestandsdatenbankDatei,
         [&](B& b) {
             // Read as it says, the name would lose its last letter.
             const B::Satz satz = b.LeseSatz(Kessel1(b));
             EXPECT_EQ(satz.typen.at(2), 13U + 2 * 13);
             b.bytes[satz.arten.at(2)] = static_cast<char>(satz.typen.at(2) - 2);
             return Folgen{{}, {}, {"Heizkessel|Mein Kessel 1"}};
         },
         false, false},
        {"Name zum Blob geworden", BestandsdatenbankDatei,
         [&](B& b) {
             const B::Satz satz = b.LeseSatz(Kessel1(b));
             b.bytes[satz.arten.at(2)] = static_cast<char>(satz.typen.at(2) - 1);
             return Folgen{{}, {}, {"Heizkessel|Mein Kessel 1"}};
         },
         false, false},
        {"Text in einer Zahlenspalte", BestandsdatenbankDatei,
         [&](B& b) {
             // The efficiency's eight bytes read as a text of eight.
             const B::Satz satz = b.LeseSatz(Kessel1(b));
             EXPECT_EQ(satz.typen.at(8), 7U);
             b.bytes[satz.arten.at(8)] = static_cast<char>(13 + 2 * 8);
             return Folgen{{}, {}, {"Heizkessel|Mein Kessel 1"}};
         },
         false, false},
        {"Seite der Bodenmaßnahmen über die der Steildachmaßnahmen kopiert", SanierungsdatenbankDatei,
         [](B& b) {
             const auto boden = b.Baum("SanBoden");
             const auto dach = b.Baum("SanSteildach");
             EXPECT_TRUE(boden.wurzelIstBlatt && dach.wurzelIstBlatt);
             b.KopiereSeite(boden.wurzel, dach.wurzel);
             return Folgen{{dach.wurzel}, {}, {}};
         },
         true, true},
        {"Wurzeln der Boden- und der Wandmaßnahmen vertauscht", SanierungsdatenbankDatei,
         [](B& b) {
             const auto boden = b.Baum("SanBoden");
             const auto wand = b.Baum("SanWand");
             EXPECT_TRUE(boden.wurzelIstBlatt);
             EXPECT_FALSE(wand.wurzelIstBlatt);
             b.TauscheSeiten(boden.wurzel, wand.wurzel);
             std::set<unsigned> fremd(wand.blaetter.begin(), wand.blaetter.end());
             fremd.insert({boden.wurzel, wand.wurzel});
             return Folgen{{}, fremd, {}};
         },
         true, true},
        {"Blatt der eigenen Wandmaßnahmen mit der Seite der Deckenmaßnahmen vertauscht", SanierungsdatenbankDatei,
         [](B& b) {
             const unsigned wand = b.Lage("SanWand", b.Schluessel("SanWand", "ID", "Meine Dämmung")).blatt;
             const auto decke = b.Baum("SanDecke");
             EXPECT_FALSE(b.Baum("SanWand").wurzelIstBlatt);
             EXPECT_TRUE(decke.wurzelIstBlatt);
             b.TauscheSeiten(wand, decke.wurzel);
             return Folgen{{}, {wand, decke.wurzel}, {}};
         },
         false, true},
        {"Wurzel der Wandmaßnahmen mit dem Blatt der Steildachmaßnahmen vertauscht", SanierungsdatenbankDatei,
         [](B& b) {
             // The wall measures' subtree, one leaf of it with a measure of
             // the user's alone, stands in the pitched-roof measures' place.
             const auto wand = b.Baum("SanWand");
             const auto dach = b.Baum("SanSteildach");
             EXPECT_FALSE(wand.wurzelIstBlatt);
             EXPECT_TRUE(dach.wurzelIstBlatt);
             b.TauscheSeiten(wand.wurzel, dach.wurzel);
             std::set<unsigned> fremd(wand.blaetter.begin(), wand.blaetter.end());
             fremd.insert({wand.wurzel, dach.wurzel});
             return Folgen{{}, fremd, {}};
         },
         true, true},
        {"Zweite Überlaufseite einer Maßnahme über die erste ihrer Kopie kopiert", SanierungsdatenbankDatei,
         [](B& b) {
             // The copy's chain runs on into the original's last pages and
             // ends before the copy's record does: it is no record's and
             // takes no page from the original, whose pages are all whole.
             const ZeilenLage original =
                 b.Lage("SanWand", b.Schluessel("SanWand", "ID", "Meine beschriebene Dämmung"));
             const ZeilenLage kopie =
                 b.Lage("SanWand", b.Schluessel("SanWand", "ID", "Meine beschriebene Dämmung (Kopie)"));
             EXPECT_GE(original.ueberlauf.size(), 3U);
             EXPECT_EQ(kopie.ueberlauf.size(), original.ueberlauf.size());
             b.KopiereSeite(original.ueberlauf.at(1), kopie.ueberlauf.at(0));
             return Folgen{{kopie.ueberlauf.at(0)}, {}, {}};
         },
         false, true},
        {"Überlaufzeiger einer Maßnahme nennt die erste Seite einer längeren Kette", SanierungsdatenbankDatei,
         [](B& b) {
             // The window measure's description would end on the wall
             // measure's first page, whose chain goes on: that text is not
             // the window measure's.
             const ZeilenLage fenster = b.Lage("SanFenster", b.Schluessel("SanFenster", "FensterID", "Mein Fenster"));
             const ZeilenLage wand = b.Lage("SanWand", b.Schluessel("SanWand", "ID", "Meine beschriebene Dämmung"));
             EXPECT_EQ(fenster.ueberlauf.size(), 1U);
             EXPECT_GE(wand.ueberlauf.size(), 2U);
             const B::Satz satz = b.LeseSatz(fenster);
             EXPECT_NE(satz.zeiger, 0U);
             b.SchreibeVier(satz.zeiger, wand.ueberlauf.at(0));
             return Folgen{{}, {}, {"SanFenster|Mein Fenster"}};
         },
         false, false},
        {"Seitenzahl im Kopf um eine zu klein", SanierungsdatenbankDatei,
         [](B& b) {
             b.SchreibeVier(28, static_cast<unsigned>(b.bytes.size() / B::Seite - 1));
             return Folgen{};
         },
         false, false},
        // Rows that cannot be shown to belong never cost rows that can.
        {"Überlaufzeiger einer Schicht nennt das ganze Blatt der eigenen Stoffe", BestandsdatenbankDatei,
         [&](B& b) {
             // The layer's chain does not end where its record does: it
             // takes no page, and the materials' leaf keeps its rows.
             const B::Satz satz = b.LeseSatz(Schicht(b, "Wand 1 Schicht 1"));
             EXPECT_NE(satz.zeiger, 0U);
             b.SchreibeVier(satz.zeiger, b.Lage("Schicht", b.Schluessel("Schicht", "LfdNr", "Mein Lehm 1")).blatt);
             return Folgen{{}, {}, {"Wand|Mein Wand 1"}};
         },
         false, false},
        {"Kindzeiger der Stoffe nennt ein ganzes Blatt der Wände", BestandsdatenbankDatei,
         [](B& b) {
             // The walls' leaf stands in its own place within its parent's
             // keys: what else points at it costs it nothing. The materials'
             // first leaf, reached by nothing, fills the place it left.
             const auto stoffe = b.Baum("Schicht");
             const auto waende = b.Baum("Wand");
             EXPECT_FALSE(stoffe.wurzelIstBlatt);
             EXPECT_GE(waende.blaetter.size(), 2U);
             b.SchreibeVier(b.ErsterKindzeiger(stoffe.wurzel), waende.blaetter.back());
             return Folgen{};
         },
         false, false, Zusatz::WeitereWaende},
        {"Erstes Blatt der Bodenmaßnahmen mit dem der Wandmaßnahmen vertauscht", SanierungsdatenbankDatei,
         [](B& b) {
             // Each leaf of the other's template rows costs only the place
             // it took: the floor measures' other leaves are whole.
             const auto boden = b.Baum("SanBoden");
             const auto wand = b.Baum("SanWand");
             EXPECT_GE(boden.blaetter.size(), 3U);
             EXPECT_GE(wand.blaetter.size(), 2U);
             b.TauscheSeiten(boden.blaetter.front(), wand.blaetter.front());
             return Folgen{{}, {boden.blaetter.front(), wand.blaetter.front()}, {}};
         },
         false, true, Zusatz::WeitereBodenmassnahmen},
        {"Besitzernummer einer Schicht der Vorlage auf einen eigenen Boden gekippt", BestandsdatenbankDatei,
         [](B& b) {
             // A template's layer, whose number the template fixes, joins
             // no build-up of the user's: the floor keeps its own layers.
             const long long schicht = b.Zahl("SELECT max([LfdNr]) FROM [Bodenschicht] WHERE [Boden-ID] = "
                                              "(SELECT max([Boden-ID]) FROM [Boden] WHERE [Kategorie] <> 0)");
             const B::Satz satz = b.LeseSatz(b.Lage("Bodenschicht", schicht));
             EXPECT_EQ(satz.typen.at(1), 1U); // a number of one byte
             b.SchreibeZahl(satz.werte.at(1), satz.typen.at(1), b.Schluessel("Boden", "Boden-ID", "Mein Boden 2"));
             return Folgen{};
         },
         false, false},
        {"Besitzernummer und Satzkopf einer Schicht der Vorlage beschädigt", BestandsdatenbankDatei,
         [](B& b) {
             // The name a letter shorter in the head: the values behind it
             // read shifted, and the layer not whole. Under a number of the
             // template's layers it is no layer of the user's floor.
             const long long schicht = b.Zahl("SELECT max([LfdNr]) FROM [Bodenschicht] WHERE [Boden-ID] = "
                                              "(SELECT max([Boden-ID]) FROM [Boden] WHERE [Kategorie] <> 0)");
             const B::Satz satz = b.LeseSatz(b.Lage("Bodenschicht", schicht));
             EXPECT_EQ(satz.typen.at(1), 1U);
             EXPECT_GE(satz.typen.at(2), 15U);
             b.SchreibeZahl(satz.werte.at(1), satz.typen.at(1), b.Schluessel("Boden", "Boden-ID", "Mein Boden 2"));
             b.bytes[satz.arten.at(2)] = static_cast<char>(satz.typen.at(2) - 2);
             return Folgen{};
         },
         false, false},
        {"Blatt des Schemas über das andere kopiert", BestandsdatenbankDatei,
         [](B& b) {
             // The tables the first leaf names are named twice, with the
             // same roots: each has one tree. Those the second named are
             // gone.
             const auto schema = b.Baum("sqlite_schema");
             EXPECT_FALSE(schema.wurzelIstBlatt);
             EXPECT_GE(schema.blaetter.size(), 2U);
             b.KopiereSeite(schema.blaetter.front(), schema.blaetter.back());
             std::set<unsigned> weg = b.SeitenDerBaeumeAuf(schema.blaetter.back());
             weg.insert(schema.blaetter.back());
             return Folgen{weg, {}, {}};
         },
         false, true},
        {"Blatt eigener Deckenschichten über eines der Steildachschichten kopiert", BestandsdatenbankDatei,
         [](B& b) {
             // The ceilings' layers complete the ceilings' build-ups and no
             // pitched roof's (those have three): the source keeps them.
             const auto decke = b.Baum("Deckeschicht");
             const auto dach = b.Baum("Steildachschicht");
             const auto NurEigene = [&](const Baumseiten& baum, const std::string& tabelle, const std::string& name) {
                 const unsigned blatt = b.Lage(tabelle, b.Schluessel(tabelle, "LfdNr", name)).blatt;
                 EXPECT_NE(blatt, baum.blaetter.front());
                 EXPECT_NE(blatt, baum.blaetter.back());
                 return blatt;
             };
             const unsigned von = NurEigene(decke, "Deckeschicht", "Weitere Decke 30 Schicht 1");
             // The last leaf takes every number above its key.
             const unsigned nach = dach.blaetter.back();
             EXPECT_GT(b.Zahl("SELECT min([LfdNr]) FROM [Deckeschicht] WHERE [Name] LIKE 'Weitere Decke%'"),
                       b.Zahl("SELECT max([LfdNr]) FROM [Steildachschicht]"));
             b.KopiereSeite(von, nach);
             return Folgen{{nach}, {}, {}};
         },
         false, false, Zusatz::WeitereDeckenUndDaecher},
    };

    const std::pair<std::string, Zusatz> kopien[] = {{BestandsdatenbankDatei, Zusatz::Nichts},
                                                      {SanierungsdatenbankDatei, Zusatz::Nichts},
                                                      {BestandsdatenbankDatei, Zusatz::WeitereWaende},
                                                      {BestandsdatenbankDatei, Zusatz::WeitereDeckenUndDaecher},
                                                      {SanierungsdatenbankDatei, Zusatz::WeitereBodenmassnahmen}};
    for (const auto& [name, zusatz] : kopien) {
        SCOPED_TRACE(name + " mit Zusatz " + std::to_string(static_cast<int>(zusatz)));
        const fs::path root = test::ProcessTempDir() / "fremde_seiten";
        fs::remove_all(root);
        const Datenbankort ort{root / "programm", root / "benutzer"};
        fs::create_directories(ort.programmOrdner / "DB");
        fs::copy_file(Gebaut(name.c_str()), ort.programmOrdner / "DB" / name);
        const fs::path kopie = Datenbankdatei(ort, name).datei;
        ASSERT_EQ(kopie, ort.benutzerOrdner / "DB" / name);
        SpeichereInJederTabelle(kopie, name);
        if (zusatz == Zusatz::WeitereWaende)
            SpeichereWeitereWaende(kopie);
        else if (zusatz == Zusatz::WeitereDeckenUndDaecher)
            SpeichereWeitereDeckenUndDaecher(kopie);
        else if (zusatz == Zusatz::WeitereBodenmassnahmen)
            SpeichereWeitereBodenmassnahmen(kopie);
        const fs::path muster = root / "muster.db";
        fs::copy_file(kopie, muster);
        std::string ganz;
        {
            std::ifstream in(kopie, std::ios::binary);
            ganz.assign(std::istreambuf_iterator<char>(in), {});
        }
        const Datenbankbeziehungen& beziehungen = *BeziehungenDerDatei(name);
        SqlDatabase musterDb;
        musterDb.Open(muster, true);
        ASSERT_EQ(std::get<long long>(musterDb.Query("PRAGMA page_size").at(0).at(0)),
                  static_cast<long long>(Beschaedigung::Seite));
        std::map<std::string, EintragsLage> lagen;
        const auto gespeichert = EintraegeMitSchichten(musterDb, beziehungen, &lagen);
        // The template's own layers, which every fresh copy holds.
        std::map<std::string, long long> vorlagenschichten;
        {
            SqlDatabase vorlage;
            vorlage.Open(ort.programmOrdner / "DB" / name, true);
            for (const auto& t : beziehungen.benutzertabellen)
                for (const auto& a : t.abhaengige)
                    vorlagenschichten[a.tabelle] =
                        std::get<long long>(vorlage.Query("SELECT count(*) FROM " + SqlName(a.tabelle)).at(0).at(0));
        }

        for (const auto& fall : faelle) {
            if (fall.datei != name || fall.zusatz != zusatz)
                continue;
            SCOPED_TRACE(fall.name);
            for (const auto& e : fs::directory_iterator(kopie.parent_path()))
                if (e.path().filename().string().find(".beschaedigt-") != std::string::npos)
                    fs::remove(e.path());
            Beschaedigung b(ganz, musterDb);
            const Folgen folgen = fall.beschaedige(b);
            if (fall.unbemerkt)
                b.bytes += std::string(100, 'U');
            std::ofstream(kopie, std::ios::binary | std::ios::trunc) << b.bytes;

            const Datenbankwahl wahl = Datenbankdatei(ort, name);
            ASSERT_EQ(wahl.datei, kopie) << wahl.meldung;
            EXPECT_EQ(wahl.meldung.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (", 0), 0U)
                << wahl.meldung;

            // Carried: the entries whose pages all stand where they belong.
            std::set<std::string> erwartet;
            int unlesbar = 0;
            for (const auto& [wer, lage] : lagen) {
                bool ganzDa = !folgen.verloren.contains(wer);
                for (const unsigned seite : lage.seiten)
                    ganzDa = ganzDa && !folgen.zerstoert.contains(seite) && !folgen.fremd.contains(seite);
                if (ganzDa)
                    erwartet.insert(wer);
                else if (!folgen.zerstoert.contains(lage.blatt))
                    ++unlesbar; // its own row is still there: counted once
            }
            SqlDatabase db;
            db.Open(kopie, true);
            const auto uebernommen = EintraegeMitSchichten(db, beziehungen);
            std::set<std::string> namen;
            for (const auto& [wer, werte] : uebernommen) {
                namen.insert(wer);
                // As the user stored it, with its own layers.
                const auto it = gespeichert.find(wer);
                if (it == gespeichert.end())
                    ADD_FAILURE() << wer << " is no entry the user stored";
                else
                    EXPECT_TRUE(werte == it->second) << wer << " is not as the user stored it";
            }
            EXPECT_EQ(namen, erwartet);
            // No layer but the template's and those of the entries carried.
            for (const auto& t : beziehungen.benutzertabellen) {
                for (const auto& a : t.abhaengige) {
                    long long schichten = vorlagenschichten.at(a.tabelle);
                    for (const auto& [wer, werte] : uebernommen)
                        if (wer.starts_with(t.tabelle + "|"))
                            schichten += std::count(werte.begin(), werte.end(), '\n');
                    EXPECT_EQ(db.Query("SELECT count(*) FROM " + SqlName(a.tabelle)).at(0).at(0), SqlValue{schichten})
                        << a.tabelle;
                }
            }
            EXPECT_EQ(AnzahlNach(wahl.meldung, "Übernommen wurden? "), static_cast<int>(erwartet.size())) << wahl.meldung;
            EXPECT_EQ(AnzahlNach(wahl.meldung, "; "), unlesbar) << wahl.meldung;
            EXPECT_EQ(wahl.meldung.find("Teile der Datei ließen sich nicht lesen") != std::string::npos, fall.teile)
                << wahl.meldung;
        }
    }
}

// Floors and ceilings of the user's under the same numbers, one layer each,
// so that a leaf of one kind's layers completes the other kind's build-ups
// as well, and a leaf of one kind's build-ups is shown by the other kind's
// layers. With the roots of the two layer tables swapped, or those of the
// two build-up tables, the template's rows show each subtree the other's;
// the build-ups cannot tell the user's leaves apart, so none is carried as
// the other kind's.
TEST(Benutzerkopie, LeavesThatFitTheBuildUpsOfTwoKindsAreCarriedAsNeither)
{
    const fs::path root = test::ProcessTempDir() / "gleiche_aufbauten";
    fs::remove_all(root);
    const Datenbankort ort{root / "programm", root / "benutzer"};
    fs::create_directories(ort.programmOrdner / "DB");
    fs::copy_file(Gebaut(BestandsdatenbankDatei), ort.programmOrdner / "DB" / BestandsdatenbankDatei);
    const fs::path kopie = Datenbankdatei(ort, BestandsdatenbankDatei).datei;
    const auto Eine = [](const std::string& name) {
        SchichtaufbauZeile s;
        s.Name = name + " Schicht";
        s.Dicke = 0.02;
        s.Lambda = 0.04;
        s.Mu = 5.0;
        return std::vector<SchichtaufbauZeile>{s};
    };
    {
        SqlDatabase db;
        db.Open(kopie);
        // The ceilings' numbers catch up with the floors'.
        const auto Zahl = [&](const char* tabelle) {
            return std::get<long long>(db.Query(std::string("SELECT max(rowid) FROM ") + tabelle).at(0).at(0));
        };
        for (long long n = Zahl("Decke"); n < Zahl("Boden"); ++n)
            SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp("Meine Füllung " + std::to_string(n)),
                                Eine("Füllung"));
        for (int n = 1; n <= 80; ++n) {
            SpeichereBauteiltyp(db, Bauteilart::Boden, EigenerTyp("Mein Boden " + std::to_string(n)),
                                Eine("Boden " + std::to_string(n)));
            SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp("Meine Decke " + std::to_string(n)),
                                Eine("Decke " + std::to_string(n)));
        }
    }
    const fs::path muster = root / "muster.db";
    fs::copy_file(kopie, muster);
    const Datenbankbeziehungen& beziehungen = *BeziehungenDerDatei(BestandsdatenbankDatei);
    SqlDatabase musterDb;
    musterDb.Open(muster, true);
    const auto gespeichert = EintraegeMitSchichten(musterDb, beziehungen);
    std::string ganz;
    {
        std::ifstream in(kopie, std::ios::binary);
        ganz.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const auto& [boden, decke] : {std::pair{"Bodenschicht", "Deckeschicht"}, std::pair{"Boden", "Decke"}}) {
        SCOPED_TRACE(std::string("Wurzeln von ") + boden + " und " + decke + " vertauscht");
        for (const auto& e : fs::directory_iterator(kopie.parent_path()))
            if (e.path().filename().string().find(".beschaedigt-") != std::string::npos)
                fs::remove(e.path());
        Beschaedigung b(ganz, musterDb);
        const auto a = b.Baum(boden);
        const auto c = b.Baum(decke);
        ASSERT_FALSE(a.wurzelIstBlatt);
        ASSERT_FALSE(c.wurzelIstBlatt);
        ASSERT_GE(a.blaetter.size(), 2U);
        ASSERT_GE(c.blaetter.size(), 2U);
        b.TauscheSeiten(a.wurzel, c.wurzel);
        std::ofstream(kopie, std::ios::binary | std::ios::trunc) << b.bytes;

        const Datenbankwahl wahl = Datenbankdatei(ort, BestandsdatenbankDatei);
        ASSERT_EQ(wahl.datei, kopie) << wahl.meldung;
        SqlDatabase db;
        db.Open(kopie, true);
        for (const auto& [wer, werte] : EintraegeMitSchichten(db, beziehungen)) {
            const auto it = gespeichert.find(wer);
            if (it == gespeichert.end())
                ADD_FAILURE() << wer << " is no entry the user stored";
            else
                EXPECT_TRUE(werte == it->second) << wer << " is carried with layers not its own";
        }
    }
}

// A leaf of the user's entries copied over a leaf of another table of the
// same columns whose place its numbers fit: the floors' over the ceilings',
// the ceiling measures' over the wall measures'. SQLite's check passes the
// file, since no index covers these tables, every entry has its name and
// every build-up as many layers as it names (floors and ceilings of the same
// numbers, one layer each), and no row of the template changed. The start
// still finds the copy damaged by the two pages of the same bytes, and the
// recovery carries no entry as one of another table.
TEST(Benutzerkopie, ALeafCopiedOverAnotherTablesLeafIsDamageAtTheStart)
{
    const auto Eine = [](const std::string& name) {
        SchichtaufbauZeile s;
        s.Name = name;
        s.Dicke = 0.02;
        s.Lambda = 0.04;
        s.Mu = 5.0;
        return std::vector<SchichtaufbauZeile>{s};
    };
    struct Fall {
        const char* datei;
        const char* von;
        const char* nach;
        // Stores the user's entries of both tables, those of `von` with
        // longer texts, so a leaf of them falls within the place of a leaf
        // of `nach`.
        std::function<void(SqlDatabase&)> speichere;
    };
    const Fall faelle[] = {
        {BestandsdatenbankDatei, "Boden", "Decke",
         [&](SqlDatabase& db) {
             // The ceilings' numbers catch up with the floors', then both
             // go on under the same numbers.
             const auto Zahl = [&](const char* tabelle) {
                 return std::get<long long>(db.Query(std::string("SELECT max(rowid) FROM ") + tabelle).at(0).at(0));
             };
             for (long long n = Zahl("Decke"); n < Zahl("Boden"); ++n)
                 SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp("Meine Füllung " + std::to_string(n)),
                                     Eine("Füllung"));
             for (int n = 1; n <= 120; ++n) {
                 const std::string nr = std::to_string(n);
                 SpeichereBauteiltyp(db, Bauteilart::Boden,
                                     EigenerTyp("Mein Boden " + nr + ", schwimmender Estrich auf Trittschalldämmung"),
                                     Eine("Trittschalldämmung aus Holzfaser unter dem Estrich des Bodens " + nr));
                 SpeichereBauteiltyp(db, Bauteilart::Decke, EigenerTyp("Meine Decke " + nr), Eine("Decke " + nr));
             }
         }},
        {SanierungsdatenbankDatei, "SanDecke", "SanWand",
         [](SqlDatabase& db) {
             for (int n = 1; n <= 120; ++n) {
                 const std::string nr = std::to_string(n);
                 SpeichereMassnahme<XDBDeckeSanSet>(db, "ID", "Meine Deckendämmung " + nr,
                                                    "Zwischensparrendämmung aus Holzfaser, Nummer " + nr);
                 SpeichereMassnahme<XDBWandSanSet>(db, "ID", "Meine Dämmung " + nr);
             }
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string("Blatt von ") + fall.von + " über ein Blatt von " + fall.nach + " kopiert");
        const fs::path root = test::ProcessTempDir() / "kopiertes_blatt";
        fs::remove_all(root);
        const Datenbankort ort{root / "programm", root / "benutzer"};
        const fs::path vorlage = ort.programmOrdner / "DB" / fall.datei;
        fs::create_directories(vorlage.parent_path());
        fs::copy_file(Gebaut(fall.datei), vorlage);
        const fs::path kopie = Datenbankdatei(ort, fall.datei).datei;
        ASSERT_EQ(kopie, ort.benutzerOrdner / "DB" / fall.datei);
        {
            SqlDatabase db;
            db.Open(kopie);
            fall.speichere(db);
        }
        const fs::path muster = root / "muster.db";
        fs::copy_file(kopie, muster);
        const Datenbankbeziehungen& beziehungen = *BeziehungenDerDatei(fall.datei);
        SqlDatabase musterDb;
        musterDb.Open(muster, true);
        ASSERT_EQ(std::get<long long>(musterDb.Query("PRAGMA page_size").at(0).at(0)),
                  static_cast<long long>(Beschaedigung::Seite));
        const auto gespeichert = EintraegeMitSchichten(musterDb, beziehungen);
        SqlDatabase vorlageDb;
        vorlageDb.Open(vorlage, true);

        // Each leaf in the order of the tree: its page, its lowest and
        // highest number, and whether it holds the user's rows alone (above
        // the template's numbers).
        const auto Blaetter = [&](const std::string& tabelle) {
            const auto vorlagenzeilen = std::get<long long>(
                vorlageDb.Query("SELECT coalesce(max(rowid), 0) FROM " + SqlName(tabelle)).at(0).at(0));
            std::map<unsigned, std::pair<long long, long long>> bereiche;
            for (const auto& [nummer, lage] : LagenDerZeilen(musterDb, tabelle)) {
                auto [it, neu] = bereiche.try_emplace(lage.blatt, nummer, nummer);
                it->second.first = std::min(it->second.first, nummer);
                it->second.second = std::max(it->second.second, nummer);
            }
            std::vector<std::tuple<unsigned, long long, long long, bool>> blaetter;
            for (const unsigned blatt : SeitenDesBaums(musterDb, tabelle).blaetter) {
                const auto [kleinste, groesste] = bereiche.at(blatt);
                blaetter.emplace_back(blatt, kleinste, groesste, kleinste > vorlagenzeilen);
            }
            return blaetter;
        };
        // A leaf of `von` whose numbers lie above those of the leaf of `nach`
        // before the one it takes, and up to that one's last.
        const auto quelle = Blaetter(fall.von);
        const auto ziel = Blaetter(fall.nach);
        unsigned vonSeite = 0;
        unsigned nachSeite = 0;
        for (std::size_t k = 1; k < ziel.size() && vonSeite == 0; ++k) {
            const auto [seite, kleinste, groesste, eigene] = ziel[k];
            const long long unten = std::get<2>(ziel[k - 1]);
            const bool letztes = k + 1 == ziel.size();
            for (const auto& [q, qKleinste, qGroesste, qEigene] : quelle) {
                if (eigene && qEigene && qKleinste > unten && (letztes || qGroesste <= groesste)) {
                    vonSeite = q;
                    nachSeite = seite;
                    break;
                }
            }
        }
        ASSERT_NE(vonSeite, 0U) << "no leaf of " << fall.von << " fits the place of a leaf of " << fall.nach;
        std::string ganz;
        {
            std::ifstream in(kopie, std::ios::binary);
            ganz.assign(std::istreambuf_iterator<char>(in), {});
        }
        Beschaedigung b(ganz, musterDb);
        b.KopiereSeite(vonSeite, nachSeite);
        std::ofstream(kopie, std::ios::binary | std::ios::trunc) << b.bytes;
        {
            SqlDatabase db;
            db.Open(kopie, true);
            ASSERT_EQ(db.Query("PRAGMA integrity_check").at(0).at(0), SqlValue{std::string("ok")});
        }

        const Datenbankwahl wahl = Datenbankdatei(ort, fall.datei);
        ASSERT_EQ(wahl.datei, kopie) << wahl.meldung;
        EXPECT_EQ(wahl.meldung.rfind("Die Datenbank \u201E" + kopie.string() + "\u201C ist beschädigt (eine Seite der "
                                         "Tabelle [" + fall.von + "] gleicht Byte für Byte einer anderen Seite der Datei)",
                                     0),
                  0U)
            << wahl.meldung;
        SqlDatabase db;
        db.Open(kopie, true);
        for (const auto& [wer, werte] : EintraegeMitSchichten(db, beziehungen)) {
            const auto it = gespeichert.find(wer);
            if (it == gespeichert.end())
                ADD_FAILURE() << wer << " is no entry the user stored";
            else
                EXPECT_TRUE(werte == it->second) << wer << " is carried with layers not its own";
        }
    }
}

} // namespace
} // namespace zeva
