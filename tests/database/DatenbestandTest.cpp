// The shipped data bases as the build makes them: they open, every record set
// runs its filters on them, and the authored rows keep the rules the dialogs,
// the wizard and the optimiser rely on.
#include "DatenbestandTestHilfen.h"

namespace zeva {
namespace {

using namespace datenbestand;

TEST_F(Bestand, EveryRecordSetRunsItsFiltersOnTheShippedFile)
{
    for (Bauteilart art : AlleBauteilarten) {
        auto typen = DBODBCBauteiltypSet::Erzeuge(art, &db);
        typen->Open();
        EXPECT_GT(typen->GetRecordCount(), 4u) << Tabellen(art).typen;
        typen->BJParam = typen->IDParam() = 1955;
        typen->m_strFilter = DBODBCBauteiltypSet::Jahresfilter;
        typen->Requery();
        EXPECT_FALSE(typen->IsEOF()) << Tabellen(art).typen;
        ASSERT_TRUE(typen->FindByName(typen->Name));

        auto lagen = DBODBCSchichtaufbauSet::Erzeuge(art, &db);
        lagen->IDParam() = typen->ID;
        lagen->m_strFilter = lagen->Schluesselfilter();
        lagen->m_strSort = DBODBCSchichtaufbauSet::Positionssortierung;
        lagen->Open();
        EXPECT_FALSE(lagen->IsEOF()) << Tabellen(art).typen;
    }

    DBODBCHeizkesselSet kessel(&db);
    kessel.Open();
    kessel.BrennstoffParam = 0;
    kessel.BJParam = kessel.HeizungIDParam = 1980;
    kessel.m_strFilter = std::string(DBODBCHeizkesselSet::Brennstofffilter) + DBODBCHeizkesselSet::Jahreszusatz;
    kessel.Requery();
    EXPECT_FALSE(kessel.IsEOF());

    DBODBCKategorieSet kategorien(&db);
    kategorien.Open();
    DBODBCSchichtSet schichten(&db);
    schichten.m_strFilter = DBODBCSchichtSet::Kategoriefilter;
    schichten.KatParam = 7;
    schichten.Open();
    EXPECT_FALSE(schichten.IsEOF());
    DBODBCVerglasungSet glas(&db);
    glas.Open();
    DBODBCRahmenSet rahmen(&db);
    rahmen.Open();
    DBODBCVersionsnummerSet version(&db);
    version.Open();
    EXPECT_EQ(version.GetRecordCount(), 1u);
}

TEST_F(Bestand, StoredUValueAndThicknessAreThoseOfTheLayers)
{
    int typen = 0;
    for (Bauteilart art : AlleBauteilarten) {
        auto set = DBODBCBauteiltypSet::Erzeuge(art, &db);
        set->Open();
        for (; !set->IsEOF(); set->MoveNext(), ++typen) {
            const auto zeilen = LeseSchichtaufbau(db, art, set->ID);
            std::vector<DSchicht> schichten;
            double summe = 0;
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                EXPECT_EQ(zeilen[i].Position, static_cast<int>(i) + 1) << set->Name;
                DSchicht s;
                s.Name = zeilen[i].Name;
                s.Dicke = zeilen[i].Dicke;
                s.Lambda = zeilen[i].Lambda;
                schichten.push_back(s);
                summe += zeilen[i].Dicke;
            }
            const SchichtUWert w = BerechneSchichtUWert(schichten, Tabellen(art).luftschichtFall);
            EXPECT_EQ(set->Schichtzahl, static_cast<int>(zeilen.size())) << set->Name;
            EXPECT_GT(set->Schichtzahl, 0) << set->Name;
            EXPECT_DOUBLE_EQ(set->kWert, w.UWert) << set->Name;
            EXPECT_NEAR(set->Dicke, summe, 1e-12) << set->Name;
            EXPECT_GT(set->kWert, 0.0) << set->Name;
            EXPECT_LT(set->kWert, 6.0) << set->Name;
        }
    }
    EXPECT_GT(typen, 40);
}

TEST_F(Bestand, CavityWallsHaveAnAirLayerForCoreFill)
{
    DBODBCWandSet set(&db);
    set.Open();
    int hohlwaende = 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        for (const auto& s : LeseSchichtaufbau(db, Bauteilart::Wand, set.ID))
            if (s.Name == DSchicht::NameLuftschicht) {
                ++hohlwaende;
                break;
            }
    }
    EXPECT_GE(hohlwaende, 2);
}

TEST_F(Bestand, TheWizardsDefaultNamesExistWithAUsableUValue)
{
    // A wizard page selects the first entry, in the list's case-insensitive
    // alphabetical order, that begins with its default name.
    struct Case {
        const char* tabelle;
        const char* spalte; // U-value column
        const char* vorgabe;
    };
    const Case cases[] = {
        {"Boden", "kWert", "Ortbeton, schw. Estrich"},
        {"Decke", "kWert", "Holzdecke, begehbar"},
        {"Flachdach", "kWert", "Warmdach"},
        {"Steildach", "kWert", "Sparrensteildach, ungedämmt"},
        {"Wand", "kWert", "Hohlblockmauerwerk 30 cm"},
        {"Verglasung", "k-Wert", "2-fach Isolierverglasung"},
        {"Rahmen", "k-Wert", "Holzrahmen"},
    };
    for (const auto& c : cases) {
        EXPECT_LE(Zeichen(c.vorgabe), 30u);

        // ASCII case folding is enough for the names involved.
        SqlRecordset alle(&db, c.tabelle);
        alle.Open();
        std::vector<std::pair<std::string, double>> treffer;
        const std::string vorgabe = c.vorgabe;
        auto klein = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
            return s;
        };
        for (; !alle.IsEOF(); alle.MoveNext()) {
            const std::string name = std::get<std::string>(alle.Value("Name"));
            if (klein(name).rfind(klein(vorgabe), 0) == 0)
                treffer.emplace_back(klein(name), std::get<double>(alle.Value(c.spalte)));
        }
        ASSERT_FALSE(treffer.empty()) << c.vorgabe;
        const auto erster = *std::min_element(treffer.begin(), treffer.end());
        EXPECT_GT(erster.second, 0.0) << erster.first;
        EXPECT_LT(erster.second, 6.0) << erster.first;
    }
}

TEST_F(Bestand, YearFilterFindsATypeOfEveryKindForEveryYear)
{
    for (Bauteilart art : AlleBauteilarten) {
        auto set = DBODBCBauteiltypSet::Erzeuge(art, &db);
        set->Open();
        // Coverage from the year ranges ...
        std::vector<std::pair<int, int>> bereiche;
        for (; !set->IsEOF(); set->MoveNext()) {
            EXPECT_LE(set->BaujahrAb, set->BaujahrBis) << set->Name;
            bereiche.emplace_back(set->BaujahrAb, set->BaujahrBis);
        }
        std::sort(bereiche.begin(), bereiche.end());
        int bis = 999;
        for (const auto& b : bereiche) {
            EXPECT_LE(b.first, bis + 1) << Tabellen(art).typen << ": no type for " << bis + 1;
            bis = std::max(bis, b.second);
        }
        EXPECT_GE(bis, 2100) << Tabellen(art).typen;
        // ... and through the dialog's filter at the edges.
        set->m_strFilter = DBODBCBauteiltypSet::Jahresfilter;
        for (int jahr : {1000, 1918, 1919, 1955, 1968, 1969, 1994, 1995, 2024, 2100}) {
            set->BJParam = set->IDParam() = jahr;
            set->Requery();
            EXPECT_FALSE(set->IsEOF()) << Tabellen(art).typen << " " << jahr;
        }
    }
}

TEST_F(Bestand, NamesAreUniqueShortAndCategorised)
{
    for (const char* tabelle : {"Boden", "Decke", "Flachdach", "Steildach", "Wand", "Schicht"}) {
        SqlRecordset set(&db, tabelle);
        set.Open();
        std::set<std::string> namen;
        for (; !set.IsEOF(); set.MoveNext()) {
            const std::string name = std::get<std::string>(set.Value("Name"));
            EXPECT_TRUE(namen.insert(name).second) << tabelle << ": " << name << " twice";
            EXPECT_LE(Zeichen(name), 30u) << name;
            EXPECT_NE(std::get<long long>(set.Value("Kategorie")), 0) << name;
            EXPECT_LE(Zeichen(std::get<std::string>(set.Value("Langtext"))), 255u) << name;
        }
    }

    DBODBCKategorieSet kategorien(&db);
    kategorien.Open();
    std::set<int> nummern;
    for (; !kategorien.IsEOF(); kategorien.MoveNext())
        nummern.insert(kategorien.Kennummer);
    kategorien.SetLookup("Bezeichnung", "Benutzerdefiniert");
    kategorien.Requery();
    ASSERT_FALSE(kategorien.IsEOF());
    EXPECT_EQ(kategorien.Kennummer, DBODBCKategorieSet::Benutzerdefiniert);

    DBODBCSchichtSet schichten(&db);
    schichten.Open();
    EXPECT_GE(schichten.GetRecordCount(), 40u);
    std::set<std::string> besondere;
    for (; !schichten.IsEOF(); schichten.MoveNext()) {
        EXPECT_TRUE(nummern.count(schichten.Kategorie)) << schichten.Name;
        EXPECT_GE(schichten.Mu, 1.0) << schichten.Name;
        if (IstLuftschichtName(schichten.Name))
            besondere.insert(schichten.Name);
    }
    EXPECT_EQ(besondere.size(), 2u);
}

TEST_F(Bestand, OnlyAirLayersAndRearVentilationHaveNoConductivity)
{
    const char* tabellen[] = {"Schicht", "Bodenschicht", "Deckeschicht", "Flachdachschicht", "Steildachschicht",
                              "Wandschicht"};
    for (const char* tabelle : tabellen) {
        SqlRecordset set(&db, tabelle);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const std::string name = std::get<std::string>(set.Value("Name"));
            const double lambda = std::get<double>(set.Value("Lambda"));
            if (IstLuftschichtName(name)) {
                EXPECT_EQ(lambda, 0.0) << tabelle << " " << name;
            } else {
                EXPECT_GT(lambda, 1e-8) << tabelle << " " << name;
            }
        }
    }
    // The flat-roof layers hold µ as a whole number.
    SqlRecordset flach(&db, "Flachdachschicht");
    flach.Open();
    for (; !flach.IsEOF(); flach.MoveNext())
        EXPECT_TRUE(std::holds_alternative<long long>(flach.Value("Mu")));
}

// The fuel units and CO2 factors are per kWh of the net calorific value, so
// the efficiencies must be too: a condensing boiler then exceeds 100 %, but
// none exceeds the gross over net ratio of its fuel (all the water vapour
// condensed and nothing lost).
TEST_F(Bestand, BoilerEfficienciesAreTheTabulaFactorsOnTheNetBasis)
{
    DBODBCHeizkesselSet kessel(&db);
    kessel.Open();
    int mitFaktor = 0;
    for (; !kessel.IsEOF(); kessel.MoveNext()) {
        if (kessel.Kesselnutzungsgrad < 1e-20)
            continue; // described by its losses, which the ordinance states on the net basis
        const double eg = GenannterAufwandsfaktor(kessel.Langtext);
        ASSERT_GT(eg, 0.0) << kessel.Name << ": " << kessel.Langtext;
        ++mitFaktor;
        EXPECT_DOUBLE_EQ(kessel.Kesselnutzungsgrad, NettoNutzungsgrad(eg, kessel.Brennstoff)) << kessel.Name;
        EXPECT_LE(kessel.Kesselnutzungsgrad, BrennwertJeHeizwert(kessel.Brennstoff)) << kessel.Name;
    }
    EXPECT_GT(mitFaktor, 20);
}

TEST_F(Bestand, GlazingsFramesAndBoilersHaveUsableValues)
{
    DBODBCVerglasungSet glas(&db);
    glas.Open();
    for (; !glas.IsEOF(); glas.MoveNext()) {
        EXPECT_GT(glas.kWert, 0.0) << glas.Name;
        EXPECT_LT(glas.kWert, 6.0) << glas.Name;
        EXPECT_GE(glas.gWert, 0.02) << glas.Name;
        EXPECT_LE(glas.gWert, 1.0) << glas.Name;
        EXPECT_NE(glas.Kategorie, 0.0) << glas.Name;
    }
    DBODBCRahmenSet rahmen(&db);
    rahmen.Open();
    for (; !rahmen.IsEOF(); rahmen.MoveNext()) {
        EXPECT_GT(rahmen.kWert, 0.0) << rahmen.Name;
        EXPECT_NE(rahmen.Kategorie, 0.0) << rahmen.Name;
    }

    DBODBCHeizkesselSet kessel(&db);
    kessel.Open();
    std::set<int> brennstoffe;
    for (; !kessel.IsEOF(); kessel.MoveNext()) {
        brennstoffe.insert(kessel.Brennstoff);
        EXPECT_NE(kessel.Kategorie, 0) << kessel.Name;
        EXPECT_GT(kessel.Kesselleistung, 0.0) << kessel.Name;
        EXPECT_LE(kessel.BaujahrAb, kessel.BaujahrBis) << kessel.Name;
        const double verluste = kessel.Abgasverlust + kessel.Strahlungsverlust + kessel.Bereitschaftsverlust;
        if (kessel.Kesselnutzungsgrad < 1e-20) {
            EXPECT_GT(verluste, 0.0) << kessel.Name;
            EXPECT_LT(verluste, 1.0) << kessel.Name;
        } else {
            EXPECT_EQ(verluste, 0.0) << kessel.Name;
            EXPECT_LE(kessel.Kesselnutzungsgrad, 1.2) << kessel.Name; // the heating page takes up to 120 %
        }
    }
    for (int b = BrennstoffGas; b <= BrennstoffSteinkohle; ++b)
        EXPECT_TRUE(brennstoffe.count(b)) << "fuel " << b;
    EXPECT_TRUE(std::all_of(brennstoffe.begin(), brennstoffe.end(), [](int b) { return b >= 0 && b <= 7; }));

    // The boiler list with the year filter finds something for every fuel.
    for (int b = BrennstoffGas; b <= BrennstoffSteinkohle; ++b) {
        for (int jahr : {1000, 1970, 1990, 2020, 2100}) {
            kessel.BrennstoffParam = b;
            kessel.BJParam = kessel.HeizungIDParam = jahr;
            // Piece by piece: GCC 12 warns falsely of an overflow in the
            // sum of two strings in an optimised build.
            kessel.m_strFilter = DBODBCHeizkesselSet::Brennstofffilter;
            kessel.m_strFilter += DBODBCHeizkesselSet::Jahreszusatz;
            kessel.Requery();
            EXPECT_FALSE(kessel.IsEOF()) << "fuel " << b << " year " << jahr;
        }
    }
}

// ---------------------------------------------------------------------------
// Renovation-measure data base

struct Lage {
    std::string name;
    int code = 0;
    double dicke = 0;
    double lambda = 0;
    double mu = 0;
};

double LiesZahl(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double x = 0;
    in >> x;
    return x;
}

std::vector<Lage> LiesSchichten(const std::string& text)
{
    std::vector<Lage> lagen;
    std::stringstream eintraege(text);
    std::string eintrag;
    while (std::getline(eintraege, eintrag, ';')) {
        std::vector<std::string> felder;
        std::stringstream f(eintrag);
        std::string feld;
        while (std::getline(f, feld, '/'))
            felder.push_back(feld);
        EXPECT_EQ(felder.size(), 5u) << eintrag;
        if (felder.size() != 5)
            continue;
        lagen.push_back({felder[0], static_cast<int>(LiesZahl(felder[1])), LiesZahl(felder[2]),
                         LiesZahl(felder[3]), LiesZahl(felder[4])});
    }
    return lagen;
}

// A value rounded to four significant digits, as the data stores U-values.
double VierStellen(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", wert);
    return std::stod(text);
}

template <class Set>
void PruefeOpakeMassnahmen(Set& set, const char* tabelle)
{
    set.Open();
    EXPECT_GE(set.GetRecordCount(), 6u) << tabelle;
    std::set<std::string> orte;
    for (; !set.IsEOF(); set.MoveNext()) {
        const std::string was = std::string(tabelle) + " " + set.Name;
        EXPECT_NE(set.Kategorie, 0) << was;
        EXPECT_EQ(set.Innen + set.Zwischen + set.Aussen, 1) << was;
        orte.insert(set.Innen ? "innen" : set.Zwischen ? "zwischen" : "aussen");
        EXPECT_LE(Zeichen(set.Langtext), 2048u) << was;
        EXPECT_LE(Zeichen(set.Schichten), 255u) << was;
        EXPECT_GT(set.Lebensdauer, 0.0) << was;
        EXPECT_GT(set.Zusatzkosten, 0.0) << was;
        EXPECT_GT(set.KEA, 0.0) << was;
        EXPECT_GT(set.CO2, 0.0) << was;

        const auto lagen = LiesSchichten(set.Schichten);
        ASSERT_FALSE(lagen.empty()) << was;
        double widerstand = 0;
        double dicke = 0;
        for (const auto& l : lagen) {
            EXPECT_GT(l.lambda, 0.0) << was;
            widerstand += l.dicke / l.lambda;
            dicke += l.dicke;
            if (set.Zwischen) {
                EXPECT_EQ(l.code, 0) << was; // a core fill adds no layer
            } else if (set.Innen) {
                EXPECT_GE(l.code, 11) << was;
            } else {
                EXPECT_LE(l.code, -1) << was;
            }
        }
        // The stored U-value is that of the layer text, rounded to four
        // significant digits (the text numbers carry 5).
        EXPECT_NEAR(set.Dicke, dicke, 1e-9) << was;
        EXPECT_EQ(set.kWert, VierStellen(set.kWert)) << was;
        EXPECT_NEAR(set.kWert * widerstand, 1.0, 5e-4) << was;
        if (set.Zwischen) {
            ASSERT_EQ(lagen.size(), 1u) << was;
            EXPECT_EQ(set.kWert, VierStellen(lagen[0].lambda / set.Dicke)) << was; // the fill's λ
        }
        // A fixed price is charged per component record; the cost study has
        // none for area measures.
        EXPECT_EQ(set.Sowiesokostenfix, 0.0) << was;
        EXPECT_EQ(set.Zusatzkostenfix, 0.0) << was;
        // The measure page reads µ as the number after the text's last blank.
        const std::string mu = set.Schichten.substr(set.Schichten.rfind(' ') + 1);
        EXPECT_EQ(mu.find_first_not_of("0123456789"), std::string::npos) << was;
    }
    EXPECT_EQ(orte.size(), 3u) << tabelle;
}

TEST_F(Sanierung, OpaqueMeasuresAgreeWithTheirLayerText)
{
    XDBBodenSanSet boden(&db);
    PruefeOpakeMassnahmen(boden, "SanBoden");
    XDBDeckeSanSet decke(&db);
    PruefeOpakeMassnahmen(decke, "SanDecke");
    XDBSteildachSanSet steildach(&db);
    PruefeOpakeMassnahmen(steildach, "SanSteildach");
    XDBWandSanSet wand(&db);
    PruefeOpakeMassnahmen(wand, "SanWand");
    XDBFlachdachSanSet flachdach(&db);
    PruefeOpakeMassnahmen(flachdach, "SanFlachdach");
}

// Two rows of a group that the optimiser cannot tell apart are one measure
// to it: it would propose both as different variants that differ only by
// the name. It sees where a measure may go, the U-value it gives (the
// proposals show it to three significant digits, and the savings then agree
// as far as they are shown), the prices, and for a core fill the thickness
// of the air layer it fills; the exact thickness of an added layer is no
// criterion of its own.
TEST_F(Sanierung, NoTwoMeasuresOfAGroupLookAlikeToTheOptimiser)
{
    struct Gruppe {
        const char* tabelle;
        std::vector<const char*> anwendung; // compared as they are
        std::vector<const char*> werte;     // compared to three significant digits
        std::vector<const char*> preise;    // compared to the cent
        bool fuellungMitDicke;
    };
    const std::vector<const char*> opakeAnwendung{"[Innen]", "[Zwischen]", "[Aussen]"};
    const std::vector<const char*> opakePreise{"[Sowiesokostenfix]", "[Sowiesokosten]", "[Zusatzkostenfix]",
                                               "[Zusatzkosten]"};
    std::vector<const char*> flachAnwendung = opakeAnwendung;
    flachAnwendung.push_back("[Warmdach]");
    const std::vector<Gruppe> gruppen{
        {"SanWand", opakeAnwendung, {"[kWert]"}, opakePreise, true},
        {"SanBoden", opakeAnwendung, {"[kWert]"}, opakePreise, true},
        {"SanDecke", opakeAnwendung, {"[kWert]"}, opakePreise, true},
        {"SanSteildach", opakeAnwendung, {"[kWert]"}, opakePreise, true},
        {"SanFlachdach", flachAnwendung, {"[kWert]"}, opakePreise, true},
        {"SanFenster", {"[Rahmenaustausch]"}, {"[kWertGlas]", "[gWert]", "[kWertRahmen]"}, opakePreise, false},
        {"SanHeizkessel", {"[Brennstoff]", "[Leistung ab]", "[Leistung bis]"}, {"[Kesselnutzungsgrad]"}, {"[Preis]"},
         false},
    };
    for (const Gruppe& g : gruppen) {
        std::string sql = "SELECT [Name]";
        for (const auto* liste : {&g.anwendung, &g.werte, &g.preise})
            for (const char* spalte : *liste)
                sql += std::string(", ") + spalte;
        if (g.fuellungMitDicke)
            sql += ", [Zwischen] * [Dicke]";
        sql += " FROM " + SqlName(g.tabelle);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        std::map<std::vector<double>, std::vector<std::string>> gleiche;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<double> schluessel;
            int spalte = 1;
            for (std::size_t i = 0; i < g.anwendung.size(); ++i)
                schluessel.push_back(sqlite3_column_double(stmt, spalte++));
            for (std::size_t i = 0; i < g.werte.size(); ++i)
                schluessel.push_back(RundeSignifikant(sqlite3_column_double(stmt, spalte++), 3));
            for (std::size_t i = 0; i < g.preise.size(); ++i)
                schluessel.push_back(std::round(100 * sqlite3_column_double(stmt, spalte++)));
            if (g.fuellungMitDicke)
                schluessel.push_back(std::round(1000 * sqlite3_column_double(stmt, spalte++)));
            gleiche[schluessel].push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        for (const auto& [schluessel, namen] : gleiche) {
            if (namen.size() < 2)
                continue;
            std::string liste;
            for (const auto& n : namen)
                liste += (liste.empty() ? "" : " / ") + n;
            ADD_FAILURE() << g.tabelle << ": " << liste;
        }
    }
}

// The facade rows name the IWU cost functions of 2015 as their source; the
// README beside the scripts states the function, and every such row must be
// what that function gives for its insulation thickness. The study's figures
// are pinned here too, so that a README and data that agree with each other
// but not with the study do not pass.
TEST_F(Sanierung, FacadeRowsFollowTheCostFunctionTheReadmeStates)
{
    std::ifstream readme(fs::path(ZEVA_DATA_DIR) / "DB" / "README.md");
    ASSERT_TRUE(readme) << ZEVA_DATA_DIR;
    std::string zeile;
    std::string tabellenzeile;
    while (std::getline(readme, zeile))
        if (zeile.rfind("| `[SanWand]` |", 0) == 0 && zeile.find("WDVS EPS") != std::string::npos)
            tabellenzeile = zeile;
    ASSERT_FALSE(tabellenzeile.empty()) << "no price row of the EPS facade systems in the README";

    // "... [IWU 2015]: 19.77 EUR/m² + 2.81 EUR/m² per cm ..." in the extra-cost
    // cell and "... full cost 96.88 EUR/m² + 2.81 EUR/m² per cm ..." beside it.
    const std::regex mehrkosten(R"(\[IWU 2015\][^|]*?([0-9]+\.[0-9]+) EUR/m² \+ ([0-9]+\.[0-9]+) EUR/m² per cm, the energy-related extra cost)");
    const std::regex vollkosten(R"(full cost ([0-9]+\.[0-9]+) EUR/m² \+ ([0-9]+\.[0-9]+) EUR/m² per cm)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(tabellenzeile, m, mehrkosten)) << tabellenzeile;
    const double grund = std::stod(m[1].str());
    const double jeCm = std::stod(m[2].str());
    ASSERT_TRUE(std::regex_search(tabellenzeile, m, vollkosten)) << tabellenzeile;
    const double vollGrund = std::stod(m[1].str());
    EXPECT_EQ(std::stod(m[2].str()), jeCm) << "the anyway cost does not depend on the thickness";
    // IWU 2015, external wall with a composite insulation system.
    EXPECT_EQ(grund, 19.77);
    EXPECT_EQ(jeCm, 2.81);
    EXPECT_EQ(vollGrund, 96.88);

    XDBWandSanSet wand(&db);
    wand.Open();
    int gefunden = 0;
    for (; !wand.IsEOF(); wand.MoveNext()) {
        if (wand.Name.rfind("WDVS EPS", 0) != 0)
            continue;
        ++gefunden;
        const auto lagen = LiesSchichten(wand.Schichten);
        ASSERT_FALSE(lagen.empty()) << wand.Name;
        const Lage& daemmung = lagen.back();
        EXPECT_DOUBLE_EQ(daemmung.lambda, 0.035) << wand.Name; // the function is for WLS 035
        const double cm = 100 * daemmung.dicke;
        EXPECT_NEAR(wand.Zusatzkosten, grund + jeCm * cm, 1e-9) << wand.Name;
        EXPECT_NEAR(wand.Sowiesokosten, vollGrund - grund, 1e-9) << wand.Name;
        EXPECT_NE(wand.Langtext.find("2015"), std::string::npos) << wand.Name;
    }
    EXPECT_GE(gefunden, 3);
}

TEST_F(Sanierung, OptimiserFiltersFindCandidatesOnTheShippedFile)
{
    std::vector<std::unique_ptr<XDBOpakSanSet>> sets;
    sets.push_back(std::make_unique<XDBBodenSanSet>(&db));
    sets.push_back(std::make_unique<XDBDeckeSanSet>(&db));
    sets.push_back(std::make_unique<XDBSteildachSanSet>(&db));
    sets.push_back(std::make_unique<XDBWandSanSet>(&db));
    for (auto& set : sets) {
        set->m_strFilter = XDBOpakSanSet::Platzierungsfilter;
        set->Open();
        EXPECT_TRUE(set->IsEOF()) << set->Table(); // all placements excluded
        for (int ort = 0; ort < 3; ++ort) {
            set->AussenParam = ort == 0;
            set->InnenParam = ort == 1;
            set->ZwischenParam = ort == 2;
            set->Requery();
            EXPECT_GE(set->GetRecordCount(), 1u) << set->Table() << " " << ort;
            for (; !set->IsEOF(); set->MoveNext())
                EXPECT_EQ(ort == 0 ? set->Aussen : ort == 1 ? set->Innen : set->Zwischen, 1) << set->Name;
        }
    }

    XDBFlachdachSanSet flach(&db);
    flach.m_strFilter = XDBFlachdachSanSet::Warmdachfilter;
    flach.Open();
    for (int warmdach : {0, 1}) {
        flach.WarmdachParam = warmdach;
        flach.Requery();
        EXPECT_GE(flach.GetRecordCount(), 2u) << warmdach;
    }
}

TEST_F(Sanierung, WindowMeasuresComeWithAndWithoutNewFrame)
{
    XDBFensterSanSet set(&db);
    for (const char* filter : {XDBFensterSanSet::MitRahmenFilter, XDBFensterSanSet::OhneRahmenFilter}) {
        set.m_strFilter = filter;
        if (set.IsOpen())
            set.Requery();
        else
            set.Open();
        EXPECT_GE(set.GetRecordCount(), 2u) << filter;
        for (; !set.IsEOF(); set.MoveNext()) {
            EXPECT_GT(set.kWertGlas, 0.0) << set.Name;
            EXPECT_GE(set.gWert, 0.02) << set.Name;
            EXPECT_LE(set.gWert, 1.0) << set.Name;
            if (set.Rahmenaustausch) {
                EXPECT_GT(set.kWertRahmen, 0.0) << set.Name;
            }
            EXPECT_GT(set.Lebensdauer, 0.0) << set.Name;
            EXPECT_NE(set.Kategorie, 0) << set.Name;
        }
    }
}

TEST_F(Sanierung, BoilerEfficienciesAreTheTabulaFactorsOnTheNetBasis)
{
    XDBHeizungSanSet set(&db);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        const double eg = GenannterAufwandsfaktor(set.Langtext);
        ASSERT_GT(eg, 0.0) << set.Name << ": " << set.Langtext;
        EXPECT_DOUBLE_EQ(set.Kesselnutzungsgrad, NettoNutzungsgrad(eg, set.Brennstoff)) << set.Name;
        EXPECT_LE(set.Kesselnutzungsgrad, BrennwertJeHeizwert(set.Brennstoff)) << set.Name;
    }
}

// What the heating record makes of a boiler from the data base: the fuel
// quantity of a year is the heat demand over the efficiency on the net
// basis, counted in the unit the fuel is sold in (with a loss-free
// distribution, so that the boiler alone counts).
TEST_F(Sanierung, FuelQuantityIsTheDemandOverTheNetEfficiencyInTheFuelsUnit)
{
    struct Fall {
        int brennstoff;
        const char* kessel;
        double eg;            // TABULA expenditure factor, gross basis
        double kWhJeEinheit;  // net calorific value of one unit of the fuel
    };
    const Fall faelle[] = {
        {BrennstoffGas, "Gas-Brennwertkessel 4-15 kW", 1.08, 10.4},            // m³
        {BrennstoffOel, "Öl-Brennwertkessel 4-20 kW", 1.08, 10.0},             // l
        {BrennstoffHolz, "Holzpelletkessel 4-15 kW", 1.37, 3.3},               // kg
        {BrennstoffStrom, "Elektro-Zentralspeicher 4-15 kW", 1.0, 1.0},        // kWh
        {BrennstoffSonstige, "Fernwärme-Übergabestation 4-35 kW", 1.02, 1.0},  // kWh
        {BrennstoffHackschnitzel, "Hackschnitzelkessel 4-35 kW", 1.37, 1.0},   // kWh
        {BrennstoffBraunkohle, "Braunkohlekessel 4-35 kW", 1.37, 1.0},         // kWh
        {BrennstoffSteinkohle, "Steinkohlekessel 4-35 kW", 1.37, 1.0},         // kWh
    };
    const double waermeKWh = 20000;
    for (const Fall& f : faelle) {
        XDBHeizungSanSet set(&db);
        set.Open();
        while (!set.IsEOF() && set.Name != f.kessel)
            set.MoveNext();
        ASSERT_FALSE(set.IsEOF()) << f.kessel;
        EXPECT_EQ(set.Brennstoff, f.brennstoff) << f.kessel;

        DHeizung h;
        h.Einzelheiz = 0;
        h.Verteilungsnutzungsgrad = 1.0;
        h.Bereitschaftszeit = 8760;
        h.SetzeSanierung(set.Zeile());
        h.BerechneEndenergie(waermeKWh * MJProKWh);
        const double menge = h.Endenergie / MJProKWh * h.Brennstoffeinheit();
        const double erwartet = waermeKWh / NettoNutzungsgrad(f.eg, f.brennstoff) / f.kWhJeEinheit;
        EXPECT_NEAR(menge, erwartet, 1e-9 * erwartet) << f.kessel;
    }
}

TEST_F(Sanierung, BoilerPowerBandsOfEachFuelJoinWithoutGap)
{
    XDBHeizungSanSet set(&db);
    set.Open();
    std::map<int, std::vector<std::pair<double, double>>> baender;
    for (; !set.IsEOF(); set.MoveNext()) {
        EXPECT_LT(set.LeistungAb, set.LeistungBis) << set.Name;
        EXPECT_GT(set.Kesselnutzungsgrad, 0.0) << set.Name;
        EXPECT_LE(set.Kesselnutzungsgrad, 1.2) << set.Name;
        EXPECT_GT(set.Preis, 0.0) << set.Name;
        EXPECT_GT(set.Lebensdauer, 0.0) << set.Name;
        EXPECT_NE(set.Kategorie, 0) << set.Name;
        baender[set.Brennstoff].emplace_back(set.LeistungAb, set.LeistungBis);
    }
    // Every fuel code of the heating page has its replacement boilers.
    for (int b = BrennstoffGas; b <= BrennstoffSteinkohle; ++b)
        EXPECT_TRUE(baender.count(b)) << "fuel " << b;
    for (auto& [brennstoff, liste] : baender) {
        std::sort(liste.begin(), liste.end());
        EXPECT_GT(liste.front().first, 0.0) << "fuel " << brennstoff;
        for (std::size_t i = 1; i < liste.size(); ++i)
            EXPECT_EQ(liste[i].first, liste[i - 1].second) << "fuel " << brennstoff << " band " << i;
    }

    // Every power inside a fuel's series finds a boiler through the filter.
    set.m_strFilter = XDBHeizungSanSet::Leistungsfilter;
    for (auto& [brennstoff, liste] : baender) {
        for (double p = liste.front().first; p <= liste.back().second; p += 0.5) {
            set.LeistungParam = set.LeistungParam2 = p;
            set.BrennstoffParam = brennstoff;
            set.Requery();
            EXPECT_FALSE(set.IsEOF()) << "fuel " << brennstoff << " " << p << " kW";
        }
    }
}

} // namespace
} // namespace zeva
