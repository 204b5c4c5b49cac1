// What the window, heating and calculation pages and the variant pane work
// out without a window: row texts and measures of windows, the heating
// tables and the automatic efficiency's conditions, the figures of the
// calculation page, the key figures and the marked groups of a variant.
#include "model/DatensatzTestHilfen.h"
#include "model/Kennzahlen.h"
#include "model/VariantenTestHaus.h"
#include "model/Zahlentext.h"
#include "renovation/ProgSan.h"
#include "renovation/Variantenrechnung.h"
#include "results/Ergebnisseiten.h"
#include "results/Sanierungsdetails.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace zeva {
namespace {

using test::FensterMassnahme;

DFenster Fenster(double flaeche, double uRahmen)
{
    DFenster f;
    f.Kurzname = "F1";
    f.NameGlas = "Isolierglas";
    f.Flaeche = flaeche;
    f.kWertGlas = 2.8;
    f.kWertRahmen = uRahmen;
    f.Rahmenanteil = 0.3;
    return f;
}

TEST(Variantenrechnung, WindowRowShowsTheMeasuresOverallUValueAndPrice)
{
    const DFenster f = Fenster(2, 2.0);
    DSFenster m = FensterMassnahme("WSV", 1.1, 0.6, 1.3, DSFenster::NeuerRahmenanteil);
    m.Preis = 600.004;
    const auto texte = Fensterzeilentexte(3, f, &m);
    EXPECT_EQ(texte[0], "  4");
    EXPECT_EQ(texte[1], "F1");
    EXPECT_EQ(texte[2], "Isolierglas");
    EXPECT_EQ(texte[3], "WSV");
    EXPECT_EQ(texte[4], "1,140") << "(1 - 0.2) * 1.1 + 0.2 * 1.3, three decimals as every U-value";
    EXPECT_EQ(texte[5], "600");
    EXPECT_EQ(Fensterzeilentexte(11, f, nullptr)[0], " 12");
    EXPECT_EQ(Fensterzeilentexte(11, f, nullptr)[3], "");
    // Whole euros, as the total counts it: 2,5 m² at 382,30 EUR/m².
    m.Preis = 955.75;
    EXPECT_EQ(Fensterzeilentexte(0, f, &m)[5], "956");
    m.Preis = -5;
    EXPECT_EQ(Fensterzeilentexte(0, f, &m)[5], "-5") << "with its sign";
    // An overall U-value with all the digits its shares give: the row shows
    // the program's three decimals, not 0,2499875.
    m.Rahmenanteil = 0.25;
    m.kWertGlas = 0.25;
    m.kWertRahmen = 0.24995;
    EXPECT_EQ(Fensterzeilentexte(0, f, &m)[4], "0,250");
    // An empty slot shows no figures, as a missing one.
    const DSFenster leer;
    EXPECT_EQ(Fensterzeilentexte(0, f, &leer), Fensterzeilentexte(0, f, nullptr));
    EXPECT_EQ(Fensterzeilentexte(0, f, &leer)[4], "");
}

TEST(Variantenrechnung, ChosenWindowRowKeepsFrameShareAndPictureAndTheFrameWhenKept)
{
    SanZeileFenster z;
    z.Name = "Kunststofffenster";
    z.Langtext = "Text";
    z.kWertGlas = 1.1;
    z.gWert = 0.6;
    z.kWertRahmen = 1.3;
    z.Lebensdauer = 40;
    z.KEA = 300;
    z.CO2 = 90;
    const DFenster f = Fenster(2, 2.4);
    for (bool austauschen : {true, false}) {
        SCOPED_TRACE(austauschen);
        DSFenster m;
        m.Rahmenanteil = 0.25;
        m.Bitmappfad = "bild.bmp";
        WendeFensterauswahlAn(m, z, 100, 250, f, austauschen);
        EXPECT_EQ(m.Name, "Kunststofffenster");
        EXPECT_EQ(m.Langtext, "Text");
        EXPECT_DOUBLE_EQ(m.kWertGlas, 1.1);
        EXPECT_DOUBLE_EQ(m.gWert, 0.6);
        EXPECT_DOUBLE_EQ(m.kWertRahmen, austauschen ? 1.3 : 2.4);
        EXPECT_DOUBLE_EQ(m.Lebensdauer, 40);
        EXPECT_DOUBLE_EQ(m.Preis, 600) << "250 EUR/m² on 2 m² and 100 EUR fixed";
        EXPECT_DOUBLE_EQ(m.Preisfix, 100);
        EXPECT_DOUBLE_EQ(m.PreisProQm, 250);
        EXPECT_DOUBLE_EQ(m.Kea, 300);
        EXPECT_DOUBLE_EQ(m.Co2, 90);
        EXPECT_DOUBLE_EQ(m.Rahmenanteil, 0.25);
        EXPECT_EQ(m.Bitmappfad, "bild.bmp");
    }
}

TEST(Variantenrechnung, HeatingTables)
{
    std::vector<double> verteilung;
    for (const Auswahlwert& a : Verteilungsarten())
        verteilung.push_back(a.prozent);
    EXPECT_EQ(verteilung, (std::vector<double>{100, 98, 96, 93}));
    EXPECT_STREQ(Verteilungsarten()[3].text, "Blockheizung (Wärmeerzeugung für mehrere Gebäude)");

    const std::map<int, std::size_t> anzahl{{0, 5}, {1, 1}, {2, 6}, {3, 4}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {-1, 0}};
    for (const auto& [brennstoff, n] : anzahl)
        EXPECT_EQ(Waermeerzeuger(brennstoff).size(), n) << brennstoff;
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffHolz, "offener Kamin", 50), 18);
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffGas, "Gasheizstrahler", 50), 73);
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffOel, "Ölofen mit Schornsteinanschluß", 0), 75);
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffStrom, "Speicherheizgerät", 0), 98);
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffHolz, "", 50), 0) << "an empty text";
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffHolz, "Eigenbau", 50), 50) << "not in the table";
    EXPECT_DOUBLE_EQ(WirkungsgradDesErzeugers(BrennstoffGas, "offener Kamin", 50), 50) << "another fuel's stove";
}

TEST(Variantenrechnung, AutomaticEfficiencyOnlyForAConsistentBoilerThatCoversTheDemand)
{
    const Kesselfelder k{20, 1500, 8, 1, 1, 96};
    EXPECT_TRUE(KesselnutzungsgradBerechenbar(k, 107999));
    EXPECT_FALSE(KesselnutzungsgradBerechenbar(k, 108000)) << "20 kW · 1500 h · 3.6 = 108 000 MJ";
    EXPECT_TRUE(DecktWaermebedarf(20, 1500, 108000));
    EXPECT_FALSE(DecktWaermebedarf(20, 1500, 108001));
    struct Fall {
        const char* was;
        Kesselfelder k;
    };
    const Fall faelle[] = {
        {"no losses", {20, 1500, 0, 0, 0, 96}},     {"distribution 1 %", {20, 1500, 8, 1, 1, 1}},
        {"a loss above 100", {20, 1500, 101, 1, 1, 96}}, {"a negative loss", {20, 1500, -1, 1, 1, 96}},
        {"power 0.1 kW", {0.1, 8760, 8, 1, 1, 96}},  {"more hours than a year", {20, 8761, 8, 1, 1, 96}},
    };
    for (const Fall& f : faelle)
        EXPECT_FALSE(KesselnutzungsgradBerechenbar(f.k, 1)) << f.was;
    EXPECT_TRUE(KesselnutzungsgradBerechenbar({20, 8760, 0, 0, 100, 1.5}, 1)) << "the edges are inside";
}

std::map<int, std::string> Texte(const Berechnungswerte& w, int verfahren)
{
    std::map<int, std::string> texte;
    for (const auto& [id, text] : Berechnungstexte(w, verfahren))
        texte[id] = text;
    return texte;
}

// A variant of 100 m² and 250 m³ that needs 100 of the existing 150 kWh/m²a
// at 0,06 instead of 0,07 EUR/kWh, for 10 000 EUR.
Berechnungswerte Beispielvariante()
{
    Berechnungswerte w;
    w.A = 100;
    w.V = 250;
    w.B0 = 150;
    w.P0 = 0.07;
    w.Bn = 100;
    w.Pn = 0.06;
    w.Gn = 10000;
    w.Q0 = 120;
    w.Qn = 80;
    return w;
}

TEST(Variantenrechnung, CalculationPageFigures)
{
    Berechnungswerte w = Beispielvariante();
    w.Jn = 500;
    w.Sowieso = 1234.5;
    // Energies to three digits, money in whole euros, rates with two
    // decimals, all grouped as every other page; before and after to the
    // place of the saving's three digits (150,0 and 100,0 save 50,0). The
    // specific figure is the heating costs saved, each state at its own
    // price (10,50 − 6,00 EUR/m²a on 100 m² = 450 EUR/a), per 1000 EUR of
    // 10 000 EUR: 45,00.
    const std::map<int, std::string> erwartet{
        {1220, "15.000"}, {1224, "150,0"}, {1225, "10.000"}, {1226, "100,0"}, {1221, "5.000"}, {1227, "50,0"},
        {1240, "1.050"},  {1242, "10,50"}, {1243, "600"},    {1244, "6,00"}, {1241, "450"},   {1245, "4,50"},
        {1222, "10.000"}, {1000, "1.235"}, {1247, "500"},    {1223, "45,00"},
    };
    EXPECT_EQ(Texte(w, 0), erwartet);
    EXPECT_EQ(Texte(w, 1), erwartet);

    // Method 2: the first group per area related to 0.4 · V, and the page
    // says so: the result page relates the same demand to A. No fuel and no
    // heating costs: the renovation costs without a saving per 1000 EUR.
    const std::map<int, std::string> wsvo{{1220, "12.000"}, {1224, "120,0"}, {1225, "8.000"},
                                          {1226, "80,0"},   {1221, "4.000"}, {1227, "40,0"},
                                          {1222, "10.000"}, {1000, "1.235"}, {1247, "500"},
                                          {1223, KeinVerhaeltnis}};
    EXPECT_EQ(Texte(w, 2), wsvo);
    EXPECT_TRUE(Texte(w, 3).empty());
    EXPECT_EQ(Bezugstext(w, 2), "bezogen auf A_N = 0,4 · V = 100,00 m²");
    Berechnungswerte haus = w;
    haus.V = 354;
    EXPECT_EQ(Bezugstext(haus, 2), "bezogen auf A_N = 0,4 · V = 141,60 m²");
    for (const int verfahren : {0, 1, 3})
        EXPECT_EQ(Bezugstext(w, verfahren), "") << "one area there";

    // A variant that needs more than the existing state saves less than
    // nothing: shown with its sign, never hidden.
    Berechnungswerte mehr = w;
    mehr.Bn = 200;
    EXPECT_EQ(Texte(mehr, 0)[1221], "-5.000");
    EXPECT_EQ(Texte(mehr, 0)[1227], "-50,0");
    EXPECT_EQ(Texte(mehr, 0)[1241], "-150") << "(0,07·150 − 0,06·200)·100";
    EXPECT_EQ(Texte(mehr, 0)[1245], "-1,50");
    // What cannot be shown: 1e10.
    Berechnungswerte gross = w;
    gross.Gn = 1e10;
    EXPECT_EQ(Texte(gross, 0)[1222], "###");
    EXPECT_EQ(Texte(gross, 0)[1223], "0,00");
    EXPECT_EQ(Berechnungstext(std::numeric_limits<double>::quiet_NaN()), "###");
    EXPECT_EQ(Berechnungstext(-9999999999.5, Feldart::Geld), "###") << "too large either way";
    EXPECT_EQ(Berechnungstext(-117.4, Feldart::Geld), "-117");
    EXPECT_EQ(Berechnungstext(9999999999.4), "###") << "3 significant digits make it 1e10";
    EXPECT_EQ(Berechnungstext(9999999999.4, Feldart::Geld), "9.999.999.999");
    EXPECT_EQ(Berechnungstext(9999999999.5, Feldart::Geld), "###");
    EXPECT_EQ(Berechnungstext(9999999999.996, Feldart::Satz), "###");
    EXPECT_EQ(Berechnungstext(123456), "123.000");
}

// Half a unit of the place the rows that subtract stand at: the fourth
// significant digit of the state before, two decimals at most.
double HalbeEinheitDerVierten(double vorher)
{
    const double stelle = vorher == 0 ? 0 : std::floor(std::log10(std::fabs(vorher))) - 3;
    return 0.5 * std::pow(10.0, std::max(stelle, -2.0));
}

// The rows of a column that the reader subtracts ("vorher", "nachher",
// "eingespart") stand at one place, the fourth digit of the existing state,
// and each is its own figure rounded there, none the difference of two
// rounded ones: 87.749 less 47.363 kWh/a saves 40.386, shown "87.750",
// "47.360" and "40.390", not "87.700" less "40.400" leaving "47.300". The
// existing state reads the same beside every variant. Money stands in whole
// euros and rates with their cents, as everywhere. Every figure of the
// page is checked against its own value, for several variants of one
// house.
TEST(Variantenrechnung, EachFigureOfThePageIsItsOwnValueRounded)
{
    Berechnungswerte w = Beispielvariante();
    w.B0 = 877.49, w.Bn = 473.63, w.P0 = 0.0712, w.Pn = 0.0693;
    w.Gn = 12345.6, w.Jn = 456.78, w.Sowieso = 1234.5;
    const std::map<int, std::string> t = Texte(w, BerechnungEnEV);
    EXPECT_EQ(t.at(1220), "87.750");
    EXPECT_EQ(t.at(1225), "47.360");
    EXPECT_EQ(t.at(1221), "40.390");
    EXPECT_EQ(t.at(1224), "877,5");
    EXPECT_EQ(t.at(1226), "473,6");
    EXPECT_EQ(t.at(1227), "403,9");
    const auto wert = [](const std::map<int, std::string>& texte, int id) {
        double x = 0;
        EXPECT_TRUE(LeseGezeigteZahl(texte.at(id), x)) << id << ": " << texte.at(id);
        return x;
    };
    // Variants of the same house: a large saving, one whose "after" would
    // be 5,6 off its own value as the difference of the two others shown
    // (87.750 − 40.380 = 47.370 for 47.364,4), a small saving, one that
    // needs more, one that saves nothing, another fuel.
    std::vector<Berechnungswerte> varianten;
    for (const auto& [bn, pn] : std::vector<std::pair<double, double>>{{473.63, 0.0693},
                                                                       {473.644, 0.0693},
                                                                       {871.234, 0.0712},
                                                                       {901.7, 0.0712},
                                                                       {877.49, 0.0712},
                                                                       {512.345, 0.1345}}) {
        Berechnungswerte v = w;
        v.Bn = bn, v.Pn = pn;
        varianten.push_back(v);
    }
    std::map<int, std::string> bestand;
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95}) {
        for (const Berechnungswerte& v : varianten) {
            SCOPED_TRACE(std::to_string(verfahren) + " " + std::to_string(v.Bn));
            const std::map<int, std::string> texte = Texte(v, verfahren);
            const bool wsvo = verfahren == BerechnungWSVO95;
            const double b0 = wsvo ? v.Q0 : v.B0, bn = wsvo ? v.Qn : v.Bn;
            const double je = wsvo ? v.A / (0.4 * v.V) : 1; // the ordinance's area
            // The energies, each within half a unit of the fourth digit of
            // the existing state.
            const std::tuple<int, double, double> energien[] = {
                {1220, b0 * v.A, b0 * v.A}, {1225, bn * v.A, b0 * v.A}, {1221, (b0 - bn) * v.A, b0 * v.A},
                {1224, b0 * je, b0 * je},   {1226, bn * je, b0 * je},   {1227, (b0 - bn) * je, b0 * je}};
            for (const auto& [id, x, bezug] : energien)
                EXPECT_NEAR(wert(texte, id), x, HalbeEinheitDerVierten(bezug) * (1 + 1e-9)) << id;
            // Money in whole euros, rates with their cents.
            std::vector<std::pair<int, double>> geld{{1222, v.Gn}, {1000, v.Sowieso}, {1247, v.Jn}};
            std::vector<std::pair<int, double>> saetze;
            if (!wsvo) {
                const double ersparnis = (v.P0 * v.B0 - v.Pn * v.Bn) * v.A;
                geld.insert(geld.end(), {{1240, v.P0 * v.B0 * v.A}, {1243, v.Pn * v.Bn * v.A}, {1241, ersparnis}});
                saetze = {{1242, v.P0 * v.B0}, {1244, v.Pn * v.Bn}, {1245, v.P0 * v.B0 - v.Pn * v.Bn},
                          {1223, ersparnis / (v.Gn * 0.001)}};
            } else {
                EXPECT_EQ(texte.at(1223), KeinVerhaeltnis) << "no heating costs to save";
                for (const int id : {1240, 1241, 1242, 1243, 1244, 1245})
                    EXPECT_FALSE(texte.contains(id)) << id;
            }
            for (const auto& [id, x] : geld)
                EXPECT_NEAR(wert(texte, id), x, 0.5 + 1e-9) << id;
            for (const auto& [id, x] : saetze)
                EXPECT_NEAR(wert(texte, id), x, 0.005 + 1e-9) << id;
            // The existing state reads alike beside every variant.
            for (const int id : {1220, 1224, 1240, 1242}) {
                if (!texte.contains(id))
                    continue;
                const auto [it, neu] = bestand.try_emplace(verfahren * 10000 + id, texte.at(id));
                EXPECT_EQ(texte.at(id), it->second) << id;
            }
        }
    }
}

// Every figure of the page that relates one value to another follows one
// rule: with nothing to relate it to (no costs, no volume) the field says
// there is no such figure, whatever the other value is; it never claims a
// figure too large to show.
TEST(Variantenrechnung, AFigureRelatedToNothingShowsThatThereIsNone)
{
    const Berechnungswerte w = Beispielvariante();
    struct Fall {
        const char* was;
        void (*aendere)(Berechnungswerte&);
        int verfahren;
        std::map<int, std::string> felder;
    };
    const Fall faelle[] = {
        {"a saving without costs", [](Berechnungswerte& x) { x.Gn = 0; }, 0,
         {{1222, "0"}, {1241, "450"}, {1223, KeinVerhaeltnis}}},
        {"no saving and no costs (0/0)", [](Berechnungswerte& x) { x.Gn = 0; x.Bn = x.B0; x.Pn = x.P0; }, 1,
         {{1222, "0"}, {1241, "0"}, {1223, KeinVerhaeltnis}}},
        {"more costs without renovation costs", [](Berechnungswerte& x) { x.Gn = 0; x.Bn = 200; }, 0,
         {{1241, "-150"}, {1223, KeinVerhaeltnis}}},
        {"costs and no saving", [](Berechnungswerte& x) { x.Bn = x.B0; x.Pn = x.P0; }, 0,
         {{1241, "0"}, {1223, "0,00"}}},
        {"WSVO´95 without volume", [](Berechnungswerte& x) { x.V = 0; }, 2,
         {{1220, "12.000"}, {1224, KeinVerhaeltnis}, {1226, KeinVerhaeltnis}, {1227, KeinVerhaeltnis}}},
        {"WSVO´95 without volume and demand", [](Berechnungswerte& x) { x.V = 0; x.Q0 = x.Qn = 0; }, 2,
         {{1220, "0"}, {1224, KeinVerhaeltnis}, {1226, KeinVerhaeltnis}, {1227, KeinVerhaeltnis}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Berechnungswerte x = w;
        f.aendere(x);
        const std::map<int, std::string> texte = Texte(x, f.verfahren);
        for (const auto& [id, text] : f.felder)
            EXPECT_EQ(texte.at(id), text) << id;
        for (const auto& [id, text] : texte)
            EXPECT_NE(text, "###") << id;
    }
    EXPECT_EQ(Verhaeltnistext(450, 10, Feldart::Satz), "45,00");
    EXPECT_EQ(Verhaeltnistext(std::numeric_limits<double>::quiet_NaN(), 10), "###") << "no number stays no number";
}

// The figures that used to come out differently on different paths, through
// every path of this program part that shows them: the calculation page by
// kind and "Bester Wert" of the optimiser, all made by Zahltext's rule.
TEST(Variantenrechnung, EveryFigureFollowsTheOneNumberRule)
{
    struct Fall {
        double wert;
        const char* energie; // three significant digits
        const char* geld;    // whole euros
        const char* satz;    // two decimals
    };
    const Fall faelle[] = {
        {0.625, "0,625", "1", "0,63"},
        {2.675, "2,68", "3", "2,68"},
        {12141.8732782369, "12.100", "12.142", "12.141,87"},
        {123.5, "124", "124", "123,50"},
        {27040, "27.000", "27.040", "27.040,00"},
        {946.45, "946", "946", "946,45"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(Berechnungstext(f.wert, Feldart::Energie), f.energie);
        EXPECT_EQ(Berechnungstext(f.wert, Feldart::Geld), f.geld);
        EXPECT_EQ(Berechnungstext(f.wert, Feldart::Satz), f.satz);
        EXPECT_EQ(Kennwerttext(f.wert), f.energie);
        EXPECT_EQ(Geldtext(f.wert), f.geld);
        EXPECT_EQ(Zahltext(f.wert, 2), f.satz);
        EXPECT_EQ(ProgSan::BestwertText(0, f.wert),
                  std::string("Bester Wert: ") + f.satz + " EUR/a Gewinn pro 1000 EUR Mehrkosten");
        EXPECT_EQ(ProgSan::BestwertText(1, f.wert), std::string("Bester Wert: ") + f.satz + " kWh/m²a Energieeinsparung");
        EXPECT_EQ(ProgSan::BestwertText(2, f.wert), std::string("Bester Wert: ") + f.geld + " EUR Mehrkosten");
    }
    EXPECT_EQ(ProgSan::BestwertText(3, 1), "");
}

class VariantenHaus : public testing::Test {
protected:
    void SetUp() override
    {
        test::ReferenzHausMitKessel(haus);
        optionen.Brennstoffkosten1 = 0.06; // gas
        optionen.Brennstoffkosten2 = 0.07; // oil
        haus.m_aHeizung[0].Brennstoff = BrennstoffOel;
        n = haus.NeueVariante(true, optionen);
    }
    Haus haus;
    DOptionen optionen;
    int n = 0;
};

TEST_F(VariantenHaus, KeyFiguresOfTheVariant)
{
    ASSERT_EQ(n, 1);
    haus.m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("WDVS", 0.3, DSBauteilOpaque::Aussen);
    haus.m_aWand[0].m_aSan[1].Preis = 8000;
    haus.m_aWand[0].m_aSan[1].Lebensdauer = 40;
    haus.m_aWand[0].m_aSan[1].Co2 = 20;
    haus.m_aWand[0].m_aSan[1].Kea = 50;
    haus.m_aHeizung[1].Brennstoff = BrennstoffGas;
    BerechneZustaende(haus, n, optionen);
    const DBedarf& d0 = haus.m_aBedarf[0];
    const DBedarf& d1 = haus.m_aBedarf[1];
    ASSERT_GT(d1.Gesamtkosten, 0);
    ASSERT_GT(d1.GetCo2Sanierung(), 0);
    const double a = haus.Energiebezugsflaeche;
    const auto k = SanKenndaten(haus, n, optionen);
    for (const auto& feld : k)
        ASSERT_TRUE(feld.has_value());
    EXPECT_DOUBLE_EQ(k[0]->first, d1.Gesamtkosten);
    EXPECT_DOUBLE_EQ(k[0]->second, d1.Gesamtkosten / a);
    EXPECT_DOUBLE_EQ(k[1]->first, d1.GetKeaSanierung());
    EXPECT_DOUBLE_EQ(k[1]->second, d1.GetKeaSanierung() / a);
    EXPECT_DOUBLE_EQ(k[2]->first, d1.GetCo2Sanierung() * 0.001);
    EXPECT_DOUBLE_EQ(k[2]->second, d1.GetCo2Sanierung() / a);
    const double einsparung = d0.Brennstoffenergiebedarf - d1.Brennstoffenergiebedarf;
    EXPECT_GT(einsparung, 0);
    // The energy saved as its details and the calculation page round it.
    EXPECT_NEAR(k[3]->first, einsparung * a, HalbeEinheitDerVierten(d0.Brennstoffenergiebedarf * a));
    EXPECT_NEAR(k[3]->second, einsparung, HalbeEinheitDerVierten(d0.Brennstoffenergiebedarf));
    const double kosten = 0.07 * d0.Brennstoffenergiebedarf - 0.06 * d1.Brennstoffenergiebedarf;
    EXPECT_DOUBLE_EQ(k[4]->first, kosten * a);
    EXPECT_DOUBLE_EQ(k[4]->second, kosten);

    // The pane's savings are the report's and the detail page's.
    EXPECT_DOUBLE_EQ(k[3]->first, Einsparungszeilen(Energieeinsparungen(haus, n), false).gesamt.wert);
    EXPECT_DOUBLE_EQ(k[4]->first, Heizkosteneinsparungen(haus, n, optionen)->gesamt);
    // And read on the calculation page as in the pane: the money alike, the
    // energy within half a unit of the page's place.
    const auto seite = Texte(LeseBerechnungswerte(haus, n, optionen), BerechnungEnEV);
    double eingespart = 0;
    ASSERT_TRUE(LeseGezeigteZahl(seite.at(1221), eingespart));
    EXPECT_NEAR(eingespart, k[3]->first, HalbeEinheitDerVierten(d0.Brennstoffenergiebedarf * a));
    EXPECT_EQ(seite.at(1241), Geldtext(k[4]->first));
    // Only the wall was insulated: its group carries the saving, the roof,
    // ceiling, window and floor groups save nothing, and what the measures
    // do together is a small part of the whole.
    const Gruppeneinsparungen gruppen = Energieeinsparungen(haus, n);
    EXPECT_GT(gruppen.gruppen[2], 0.5 * gruppen.gesamt) << "Wand";
    for (const std::size_t g : {0u, 1u, 3u, 4u})
        EXPECT_NEAR(gruppen.gruppen[g], 0, 1e-9 * gruppen.gesamt) << "group " << g;
    EXPECT_LT(std::fabs(gruppen.Wechselwirkung()), 0.5 * gruppen.gesamt);

    // The calculation page reads the same states with each state's price.
    const Berechnungswerte w = LeseBerechnungswerte(haus, n, optionen);
    EXPECT_DOUBLE_EQ(w.P0, 0.07);
    EXPECT_DOUBLE_EQ(w.Pn, 0.06);
    EXPECT_DOUBLE_EQ(w.B0, d0.Brennstoffenergiebedarf);
    EXPECT_DOUBLE_EQ(w.Bn, d1.Brennstoffenergiebedarf);
    EXPECT_DOUBLE_EQ(w.Gn, d1.Gesamtkosten);
    EXPECT_DOUBLE_EQ(w.Jn, d1.GesamtkostenProJahr);
    EXPECT_DOUBLE_EQ(w.Sowieso, haus.SowiesoKosten(optionen));
}

// A variant's costs are the exact sum of its rows, rounded once where they
// are shown: rows whose cents each round up do not add a euro apiece to the
// total. The saving per 1 000 EUR, the optimiser's ranking figure and the
// document work from the exact total; the detail page and the calculation
// page show it rounded once.
TEST_F(VariantenHaus, TheCostsAreTheExactSumOfTheRowsRoundedOnce)
{
    struct Fall {
        const char* was;
        double wand, decke, boden, fenster; // the measures' prices
        double summe;                       // their exact sum
        const char* gesamt;                 // rounded once
        const char* imDokument;             // how the document's number begins
    };
    const Fall faelle[] = {
        // Rounded row by row: 5.001 + 5.001 + 4.941 + 4.940 = 19.883.
        {"four rows with cents", 5000.6, 5000.6, 4940.6, 4939.62, 19881.42, "19.881", "19881.4"},
        // Rounded row by row: 6.666 + 6.666 + 6.667 = 19.999.
        {"three rows", 6665.5, 6665.9, 0, 6666.5, 19997.9, "19.998", "19997.9"},
    };
    haus.m_aDecke[0].m_aSan.SetSize(2);
    haus.m_aBoden[0].m_aSan.SetSize(2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const auto preis = [](auto m, double p) {
            m.Preis = p;
            m.Lebensdauer = 30;
            return m;
        };
        haus.m_aWand[0].m_aSan[1] = preis(test::OpakeMassnahme<DSWand>("WDVS", 0.3, DSBauteilOpaque::Aussen), f.wand);
        haus.m_aDecke[0].m_aSan[1] = preis(test::OpakeMassnahme<DSDecke>("Dämmung", 0.2, DSBauteilOpaque::Aussen), f.decke);
        haus.m_aBoden[0].m_aSan[1] = f.boden > 0
            ? preis(test::OpakeMassnahme<DSBoden>("Dämmung", 0.3, DSBauteilOpaque::Innen), f.boden) : DSBoden{};
        haus.m_aFenster[0].m_aSan[1] = preis(FensterMassnahme("WSV", 1.1, 0.6, 1.3, 0.3), f.fenster);
        BerechneZustaende(haus, n, optionen);
        const DBedarf& d1 = haus.m_aBedarf[static_cast<std::size_t>(n)];
        EXPECT_NEAR(d1.Gesamtkosten, f.summe, 1e-9);
        EXPECT_EQ(Geldtext(d1.Gesamtkosten), f.gesamt);

        // The calculation page: the total, and the saving per 1 000 EUR of it.
        const Berechnungswerte w = LeseBerechnungswerte(haus, n, optionen);
        const auto seite = Texte(w, BerechnungEnEV);
        EXPECT_EQ(seite.at(1222), f.gesamt);
        const double ersparnis = (w.P0 * w.B0 - w.Pn * w.Bn) * w.A;
        ASSERT_GT(ersparnis, 0);
        EXPECT_EQ(seite.at(1223), Zahltext(ersparnis / (f.summe * 0.001), 2));
        // The detail page of the costs: its total, as the chart receives it.
        std::array<double, 7> werte{};
        const std::string detail = sandetail::Seite(haus, optionen, 0, n, werte);
        EXPECT_NE(detail.find(std::string("<td class=\"sumValue\">") + f.gesamt + "</td>"), std::string::npos);
        double gezeigt = 0;
        ASSERT_TRUE(LeseGezeigteZahl(f.gesamt, gezeigt));
        EXPECT_EQ(werte[6], gezeigt);
        // The document keeps the exact total.
        DBedarf geschrieben(d1);
        const std::string xml = test::XmlVon(geschrieben);
        EXPECT_NE(xml.find("<Gesamtkosten>" + std::string(f.imDokument)), std::string::npos) << xml;
    }
}

// The annual balance has no fuel figure: a variant saves on the heat demand
// there, not nothing.
TEST_F(VariantenHaus, TheAnnualBalanceSavesOnTheHeatDemand)
{
    haus.m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("WDVS", 0.3, DSBauteilOpaque::Aussen);
    haus.Berechnungsverfahren = BerechnungWSVO95;
    BerechneZustaende(haus, n, optionen);
    const double a = haus.Energiebezugsflaeche;
    const double einsparung = haus.m_aBedarf[0].Waermebedarf - haus.m_aBedarf[1].Waermebedarf;
    ASSERT_GT(einsparung, 0);
    const auto k = SanKenndaten(haus, n, optionen);
    ASSERT_TRUE(k[3]);
    EXPECT_NEAR(k[3]->first, einsparung * a, HalbeEinheitDerVierten(haus.m_aBedarf[0].Waermebedarf * a));
    EXPECT_NEAR(k[3]->second, einsparung, HalbeEinheitDerVierten(haus.m_aBedarf[0].Waermebedarf));
    // No fuel, no heating costs: no saving of them, where the monthly
    // balances have one.
    EXPECT_FALSE(k[4]) << "no heating costs to save";
    EXPECT_FALSE(Heizkosteneinsparungen(haus, n, optionen));
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
        haus.Berechnungsverfahren = verfahren;
        BerechneZustaende(haus, n, optionen);
        EXPECT_TRUE(SanKenndaten(haus, n, optionen)[4]) << verfahren;
    }
}

// The energy a variant saves is one figure in every view: the renovation
// details, the calculation page and the report round it at the fourth digit
// of what the existing state needs, and the pane takes it rounded there, so
// that its three digits read as they do ("270" beside "270", not the "267"
// of its own rounding). The figure per m² stands where the calculation page
// has it under the monthly balances.
TEST_F(VariantenHaus, TheSavingReadsInThePaneAsInTheDetailsAndOnTheCalculationPage)
{
    // A thin layer on the wall: a saving of three digits (261 kWh/a under
    // WSVO´95) where the existing state needs five (15.235 kWh/a).
    haus.m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("Putz", 28, DSBauteilOpaque::Aussen);
    for (const int verfahren : {BerechnungWSVO95, BerechnungEnEV}) {
        SCOPED_TRACE(Verfahrensname(verfahren));
        haus.Berechnungsverfahren = verfahren;
        BerechneZustaende(haus, n, optionen);
        const Gruppeneinsparungen e = Energieeinsparungen(haus, n);
        const auto k = SanKenndaten(haus, n, optionen);
        ASSERT_TRUE(k[3]);
        const Einsparungstabelle tabelle = Einsparungszeilen(e, false);
        EXPECT_EQ(k[3]->first, tabelle.gesamt.wert) << "the details' total";
        const auto seite = Texte(LeseBerechnungswerte(haus, n, optionen), verfahren);
        EXPECT_EQ(seite.at(1221), tabelle.gesamt.text) << "the calculation page's";
        EXPECT_EQ(Kennwerttext(k[3]->first), Kennwerttext(tabelle.gesamt.wert));
        if (verfahren == BerechnungWSVO95) {
            EXPECT_NE(Kennwerttext(e.gesamt), Kennwerttext(tabelle.gesamt.wert)) << "a case where they would differ";
        }
        double proQm = 0;
        if (verfahren == BerechnungEnEV) {
            ASSERT_TRUE(LeseGezeigteZahl(seite.at(1227), proQm));
            EXPECT_EQ(k[3]->second, proQm) << "per m², as the calculation page";
        }
    }
}

TEST_F(VariantenHaus, MarkedGroupsAndTheirTabs)
{
    EXPECT_EQ(SanierteGruppen(haus, n), (std::array<bool, 6>{}));
    haus.m_aSteildach.Add(DSteildach());
    haus.m_aSteildach[0].m_aSan.SetSize(2);
    haus.m_aSteildach[0].m_aSan[1] = test::OpakeMassnahme<DSSteildach>("Dämmung", 0.2, DSBauteilOpaque::Innen);
    EXPECT_EQ(SanierteGruppen(haus, n), (std::array<bool, 6>{true, false, false, false, false, false}));
    haus.m_aHeizung[1].Preis = 5000;
    haus.m_aHeizung[1].Name = "Neu";
    EXPECT_TRUE(SanierteGruppen(haus, n)[MarkeHeizung]);
    haus.m_aHeizung[1] = haus.m_aHeizung[0];
    EXPECT_FALSE(SanierteGruppen(haus, n)[MarkeHeizung]) << "the heating of the existing state";
    EXPECT_EQ(TabDerGruppe(MarkeDach), 1);
    EXPECT_EQ(TabDerGruppe(MarkeDecke), 2);
    EXPECT_EQ(TabDerGruppe(MarkeWand), 3);
    EXPECT_EQ(TabDerGruppe(MarkeFenster), 5);
    EXPECT_EQ(TabDerGruppe(MarkeBoden), 4);
    EXPECT_EQ(TabDerGruppe(MarkeHeizung), 6);
}

} // namespace
} // namespace zeva
